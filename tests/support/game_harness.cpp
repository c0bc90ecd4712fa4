/*
 * Builds the whole game on fakes in a fresh temporary program folder and deletes that folder on
 * destruction. Members initialize in declaration order, so the folder exists before Form1 receives
 * its path. The canvas and pictures can be the caller's own. CurrentScreen names the screen by
 * comparing the canvas's current picture, by address, with those same pictures.
 */
#include "tests/support/game_harness.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

std::string MakeProgramFolder(const HarnessOptions& options) {
  std::string pattern = (std::filesystem::temp_directory_path() / "gelmora-harness-XXXXXX").string();
  // mkdtemp rewrites the X's in place, so pattern ends up holding the real folder name.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder in " + pattern);
  if (options.padMapText) {
    // Without padMapText no map file is laid down at all.
    std::filesystem::create_directories(pattern + "/components/joystick");
    // Written in binary so the map's line ending reaches the file unchanged.
    std::ofstream(pattern + "/components/joystick/buttons.txt", std::ios::binary) << *options.padMapText;
  }
  return pattern;
}

}  // namespace

const char* ScreenName(Screen screen) {
  switch (screen) {
    case Screen::Title: return "title";
    case Screen::HowToPlay: return "howto";
    case Screen::Play: return "play";
    case Screen::LevelComplete: return "complete";
    case Screen::YouWin: return "win";
    case Screen::GameOver: return "gameover";
    case Screen::None: break;
  }
  // None, and any value outside the enum, print as none.
  return "none";
}

GameHarness::GameHarness(const HarnessOptions& options)
    : seeds(options.firstSeed),
      programFolder(MakeProgramFolder(options)),
      form(Platform{CanvasInUse(options), PicturesInUse(options), window, pad, keyboard, sounds, music, display, dialogs,
                    seeds, errors, programFolder}),
      world(form.world),
      shownCanvas_(CanvasInUse(options)),
      shownPictures_(PicturesInUse(options)) {}

Canvas& GameHarness::CanvasInUse(const HarnessOptions& options) {
  return options.canvas ? *options.canvas : canvas;
}

const ScreenPictures& GameHarness::PicturesInUse(const HarnessOptions& options) const {
  return options.pictures ? *options.pictures : pictures.screens();
}

GameHarness::~GameHarness() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(programFolder, ignored);
}

void GameHarness::Start() {
  // Loading must come before activation, which brings up the title.
  form.Load();
  form.Activate();
}

void GameHarness::Tick(int count) {
  for (int i = 0; i < count; ++i) form.TimerTick();
}

Screen GameHarness::CurrentScreen() const {
  const ScreenPictures& p = shownPictures_;
  const Picture* shown = shownCanvas_.GetPicture();
  // The pictures are matched by identity, image1 for the title through image6 for how-to-play; any
  // other picture, or none, gives None.
  if (shown == p.image1) return Screen::Title;
  if (shown == p.image6) return Screen::HowToPlay;
  if (shown == p.image2) return Screen::Play;
  if (shown == p.image5) return Screen::LevelComplete;
  if (shown == p.image4) return Screen::YouWin;
  if (shown == p.image3) return Screen::GameOver;
  return Screen::None;
}
