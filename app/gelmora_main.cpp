// Gelmora: the game wired to the machine through SDL, run until its window closes.
#include <csignal>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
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
#include "platform/raster_canvas.h"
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

int RunGame(const CommandLine& line) {
  const ScreenChoice screen = line.screen;
  SdlSession session;
  const std::string programFolder = ProgramFolder();
  const std::string dataFolder = DataFolder(programFolder);
  const auto pictures = LoadScreenPictures(dataFolder);
  RasterCanvas canvas;
  SdlWindow window(canvas, dataFolder, StyleFor(screen));
  SdlKeyboard keyboard;
  SdlPadPoll pad;
  PauseSwitch pause;
  MixerAudio audio(std::cerr);
  audio.SetMuted(line.mute);
  MixerSoundEffects sounds(audio, dataFolder, std::cerr);
  MixerMusic music(audio, dataFolder + "/sound/" + kMusicFile, std::cerr);
  const std::unique_ptr<Display> display = DisplayFor(screen, window);
  SdlDialogs dialogs;
  ClockSeedSource seeds;
  PadButtonMapOnDisk padMap(PadButtonMapPath(programFolder, UserFolders::FromEnvironment()));

  const std::optional<std::string> settingsPath = FindSettings();
  Settings settings = settingsPath ? ReadSettingsFile(*settingsPath, std::cerr) : Settings{};

  Game game(Platform{&canvas, pictures->screens, window, sounds, music, *display, dialogs, seeds, padMap, std::cerr});
  game.drawing.marks = settings.marks || line.marks;
  // From here on a crash or an exit() anywhere still gives the desktop its mode back.
  DisplayRestore restore(*display, display->CurrentSize());
  game.Start();
  RunMainLoop(window, pad, keyboard, pause, [&](const Controls& controls) {
    // M is the machine's alone: the sound falls silent or comes back, on any screen, paused or not.
    if (keyboard.TakeMuteToggle()) audio.SetMuted(!audio.muted());
    // K is the player's display preference: it flips the marks and is kept for the next start.
    if (keyboard.TakeMarksToggle()) {
      settings.marks = game.drawing.marks = !game.drawing.marks;
      if (settingsPath) WriteSettingsFile(*settingsPath, settings, std::cerr);
    }
    // Paused, no tick runs: the world and the sound hold still under the sign.
    switch (pause.Update(game.OnPlayField())) {
      case PauseChange::Paused:
        audio.Pause();
        game.ShowPaused();
        return;
      case PauseChange::StillPaused:
        return;
      case PauseChange::Resumed:
        audio.Resume();
        break;
      case PauseChange::None:
        break;
    }
    game.Tick(controls);
  });
  game.End();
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
  try {
    const int status = RunGame(line);
    DieOfEndingSignal();
    return status;
  } catch (const std::exception& error) {
    std::cerr << "Gelmora: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "Gelmora: an unknown error ended the game\n";
  }
  return 1;
}
