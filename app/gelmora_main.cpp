// Gelmora: the game wired to the machine through SDL, run until its window closes.
#include <csignal>
#include <ctime>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "game/replay/replay.h"
#include "game/shell/game.h"
#include "platform/clock_seed_source.h"
#include "platform/display_restore.h"
#include "platform/ending_signals.h"
#include "platform/game_files.h"
#include "platform/main_loop.h"
#include "platform/mixer_audio.h"
#include "platform/mixer_music.h"
#include "platform/mixer_sound_effects.h"
#include "platform/pad_button_map_on_disk.h"
#include "platform/pause_switch.h"
#include "platform/picture_files.h"
#include "platform/program_folder.h"
#include "platform/replay_files.h"
#include "platform/raster_canvas.h"
#include "platform/sdl_controller.h"
#include "platform/sdl_dialogs.h"
#include "platform/sdl_display.h"
#include "platform/sdl_keyboard.h"
#include "platform/sdl_pad_poll.h"
#include "platform/sdl_session.h"
#include "platform/sdl_window.h"
#include "platform/settings_file.h"
#include "platform/standard_descriptors.h"

namespace {

constexpr int kExitUsage = 2;

WindowStyle StyleFor(ScreenChoice screen) {
  switch (screen) {
    case ScreenChoice::SwitchedMode:
      return WindowStyle::Borderless;
    case ScreenChoice::Window:
      return WindowStyle::Framed;
    case ScreenChoice::Scaled:
      return WindowStyle::Scaled;
  }
  return WindowStyle::Borderless;
}

// Only the switched mode touches the display; a window or the scaled picture
// leaves the desktop as it is, and the game is told every switch went through.
std::unique_ptr<Display> DisplayFor(ScreenChoice screen, const SdlWindow& window) {
  if (screen == ScreenChoice::SwitchedMode) return std::make_unique<SdlDisplay>(window.handle());
  return std::make_unique<SdlDesktopDisplay>(window.handle());
}

// The player's settings file, or none when there is no home to keep it in (said
// once; the game plays on without remembering).
std::optional<std::string> FindSettings() {
  std::optional<std::string> path = SettingsPath(UserFolders::FromEnvironment());
  if (!path) std::cerr << "Gelmora: the settings are not kept: " << kNoHomeFolder << '\n';
  return path;
}

// The map a recording was played with, for the game that shows it.
class RecordedMap : public PadButtonMapSource {
 public:
  RecordedMap(std::string text, std::string source) : text_(std::move(text)), source_(std::move(source)) {}
  PadButtonMapText Read() override { return {PadButtonMapText::Status::Read, source_, text_, {}}; }

 private:
  std::string text_;
  std::string source_;
};

// Every game played is kept in the player's folder of recordings, and where
// --record asks; a place that cannot be written is said in one line.
void KeepRecording(const Replay& replay, std::time_t started, const CommandLine& line) {
  if (const std::optional<std::string> folder = ReplayFolder(UserFolders::FromEnvironment())) {
    KeepReplay(*folder, started, replay, std::cerr);
  } else {
    std::cerr << "Gelmora: the game is not recorded: " << kNoHomeFolder << '\n';
  }
  if (!line.recordPath) return;
  const std::string problem = WriteReplayFile(*line.recordPath, replay);
  if (!problem.empty()) std::cerr << "Gelmora: cannot write the replay: " << problem << '\n';
}

// Whether the game's tick runs now: not while play is paused. Pausing silences
// the sound and shows the sign over the last frame; playing on brings the sound back.
bool PlayGoesOn(PauseSwitch& pause, MixerAudio& audio, Game& game) {
  switch (pause.Update(game.OnPlayField())) {
    case PauseChange::Paused:
      audio.Pause();
      game.ShowPaused();
      return false;
    case PauseChange::StillPaused:
      return false;
    case PauseChange::Resumed:
      audio.Resume();
      return true;
    case PauseChange::None:
      break;
  }
  return true;
}

int RunGame(const CommandLine& line, std::optional<Replay> watched) {
  const ScreenChoice screen = line.screen;
  const std::time_t started = std::time(nullptr);
  SdlSession session;
  const std::string programFolder = ProgramFolder();
  const std::string dataFolder = DataFolder(programFolder);
  const auto pictures = LoadScreenPictures(dataFolder);
  RasterCanvas canvas;
  SdlWindow window(canvas, dataFolder, StyleFor(screen));
  SdlKeyboard keyboard;
  SdlPadPoll pad;
  SdlController controller;
  PauseSwitch pause;
  MixerAudio audio(std::cerr);
  audio.SetMuted(line.mute);
  MixerSoundEffects sounds(audio, dataFolder, std::cerr);
  MixerMusic music(audio, dataFolder + "/sound/" + kMusicFile, std::cerr);
  const std::unique_ptr<Display> display = DisplayFor(screen, window);
  SdlDialogs dialogs;
  ClockSeedSource clock;
  PadButtonMapOnDisk padMap(PadButtonMapPath(programFolder, UserFolders::FromEnvironment()));
  // A game played is recorded; a recording shown plays its own seeds and map.
  ReplayRecorder recorder(clock);
  std::optional<ReplayPlayer> player;
  std::optional<RecordedMap> recordedMap;
  if (watched) {
    player.emplace(std::move(*watched));
    recordedMap.emplace(player->MapText(), *line.replayPath);
  }
  SeedSource& seeds = player ? static_cast<SeedSource&>(*player) : recorder;
  PadButtonMapSource& map = player ? static_cast<PadButtonMapSource&>(*recordedMap) : padMap;

  const std::optional<std::string> settingsPath = FindSettings();
  Settings settings = settingsPath ? ReadSettingsFile(*settingsPath, std::cerr) : Settings{};

  Game game(Platform{&canvas, pictures->screens, window, sounds, music, *display, dialogs, seeds, map, std::cerr,
                     pad.PluggedIn() ? pad.Shape() : kFullPadShape});
  game.drawing.marks = settings.marks || line.marks;
  game.drawing.keyLetters = SdlKeyboard::LayoutLetters();
  // From here on a crash or an exit() anywhere still gives the desktop its mode back.
  DisplayRestore restore(*display, display->CurrentSize());
  game.Start();
  std::optional<int64_t> departure;
  // A game played: paused, no tick runs, the world and the sound hold still
  // under the sign; every tick played is recorded.
  const auto play = [&](const Controls& controls) {
    if (!PlayGoesOn(pause, audio, game)) return;
    game.Tick(controls);
    recorder.RecordTick(controls, game.state);
  };
  // A recording shown, a film that never pauses: the player's Escape leaves
  // it, and it ends with its last tick or where it departs from its hashes.
  const auto watch = [&](const Controls& controls) {
    if (controls.Holds(Control::Quit) || player->AtEnd()) {
      window.Close();
      return;
    }
    game.Tick(player->NextControls());
    departure = player->Check(game.state);
    if (departure) window.Close();
  };
  try {
    RunMainLoop(window, pad, controller, keyboard, pause, [&](const Controls& controls) {
      // M is the machine's alone: the sound falls silent or comes back, on any screen, paused or not.
      if (keyboard.TakeMuteToggle()) audio.SetMuted(!audio.muted());
      // K is the player's display preference: it flips the marks and is kept for the next start.
      if (keyboard.TakeMarksToggle()) {
        settings.marks = game.drawing.marks = !game.drawing.marks;
        if (settingsPath) WriteSettingsFile(*settingsPath, settings, std::cerr);
      }
      // The how-to-play screen names the keys as the player's layout has them, after a switch of layout too.
      if (keyboard.TakeLayoutChange()) game.drawing.keyLetters = SdlKeyboard::LayoutLetters();
      if (player) {
        watch(controls);
      } else {
        play(controls);
      }
    });
    game.End();
  } catch (...) {
    // A game that ends in a fault is kept too: its replay shows the fault.
    if (!player) KeepRecording(recorder.Finish(game.state), started, line);
    throw;
  }
  if (!player) KeepRecording(recorder.Finish(game.state), started, line);
  if (departure) {
    std::cerr << "Gelmora: replay departs at tick " << *departure << " from " << *line.replayPath << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

// Every way out passes here: an error has already given the display back (the
// SDL session unwinds) when it is reported. A signal that ended the game ends
// the process once the game has shut down.
int main(int argc, char** argv) {
  OpenClosedStandardDescriptors();
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const CommandLine line = ParseCommandLine(arguments);
  if (!line.error.empty()) {
    std::cerr << "Gelmora: " << line.error << '\n';
    return kExitUsage;
  }
  if (line.help) {
    std::cout << kGelmoraHelp;
    return 0;
  }
  // A closed stderr must not end the game at its next message.
  std::signal(SIGPIPE, SIG_IGN);
  // A recording to show is read before any window opens.
  std::optional<Replay> watched;
  if (line.replayPath) {
    ReplayFile file = ReadReplayFile(*line.replayPath);
    if (!file.replay) {
      std::cerr << "Gelmora: cannot play the replay " << file.problem << '\n';
      return kExitUsage;
    }
    watched = std::move(file.replay);
  }
  try {
    const int status = RunGame(line, std::move(watched));
    DieOfEndingSignal();
    return status;
  } catch (const std::exception& error) {
    std::cerr << "Gelmora: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "Gelmora: an unknown error ended the game\n";
  }
  return 1;
}
