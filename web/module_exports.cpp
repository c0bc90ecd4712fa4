// The module's functions the page calls (web/site/gelmora.js): the files to
// load, the pictures handed in, the game started and ticked, the check run of
// a script, and the pad setup's captures. One game at a time.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/gelmora_version.h"
#include "common/pad_button_map.h"
#include "game/input/controller_layout.h"
#include "game/render/key_caps.h"
#include "game/render/screen_pictures.h"
#include "game/rules/game_state.h"
#include "game/rules/sound_effect.h"
#include "headless/busiest_tick.h"
#include "headless/headless_game.h"
#include "padsetup/captured_input.h"
#include "sim/script_line.h"
#include "sim/tick_report.h"
#include "web/browser_game.h"

#define GELMORA_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

PagePictures pictures;
// The text the page hands over (a map, a script) and the text handed back.
std::string text;
std::unique_ptr<BrowserGame> game;
std::array<CapturedItem, kPadButtonCount> setupItems;

// The busiest tick drawn on this module's canvas, for the page's benchmark.
struct BusiestTick {
  RasterCanvas canvas;
  ScreenPictures screens = ScreenPicturesOf(pictures);
  std::unique_ptr<HeadlessGame> game;
  GameState busiest{};
};
std::unique_ptr<BusiestTick> bench;

// The simulator's desktop, so that a check run's state is the simulator's.
constexpr DisplaySize kSimulatorDesktop{1024, 768};

// Runs `script` as gelmora-sim --state-hash does, each tick's "TICK HASH"
// line appended to `out`; the problem of a bad line, else empty.
std::string RunScript(std::string_view script, uint64_t firstSeed, std::string& out) {
  const auto run = std::make_unique<BrowserGame>(
      BrowserRun{firstSeed, std::string(kStraightPadMap), kSimulatorDesktop, false}, pictures);
  BrowserGame& check = *run;
  check.game.Start();
  int64_t tick = 0;
  int lineNumber = 0;
  while (!script.empty() && !check.Closed()) {
    const std::size_t end = script.find('\n');
    const std::string_view line = script.substr(0, end);
    script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
    ++lineNumber;
    const ScriptLine read = ParseScriptLine(line);
    if (!read.problem.empty()) return "script:" + std::to_string(lineNumber) + ": " + read.problem;
    for (int64_t left = read.step ? read.step->ticks : 0; left > 0 && !check.Closed(); --left) {
      check.game.Tick(read.step->controls);
      out += std::to_string(++tick) + ' ' + FormatStateHash(HashGameState(check.game.state)).data() + '\n';
    }
  }
  if (check.Closed()) check.game.End();
  return {};
}

}  // namespace

// The game's version as its window title shows it ("1.75").
GELMORA_EXPORT(version) const char* Version() { return kGelmoraVersionMajorMinor; }

// The name of pad button `button` (1 to 10), null past them.
GELMORA_EXPORT(pad_button_name) const char* PadButtonName(int button) {
  return button >= 1 && button <= kPadButtonCount ? kPadButtonNames[button - 1] : nullptr;
}

// The picture file of page picture `index` (kPagePictureCount of them), null for none.
GELMORA_EXPORT(picture_file) const char* PictureFile(int index) {
  if (index == kKeyGlyphsPicture) return kKeyGlyphsFile;
  if (index < 0 || index >= kScreenCount) return nullptr;
  return kScreenPictureFiles[index];
}

// The sound file of effect `index`; past the effects, the music's; then null.
GELMORA_EXPORT(sound_file) const char* SoundFile(int index) {
  if (index >= 0 && index < kSoundEffectCount) return kSoundEffectFiles[index];
  return index == kSoundEffectCount ? kMusicFile : nullptr;
}

// Room for page picture `index`, width x height pixels 0x00RRGGBB, for the page to fill.
GELMORA_EXPORT(picture_pixels) uint32_t* PicturePixels(int index, int width, int height) {
  const char* file = PictureFile(index);
  if (file == nullptr || width <= 0 || height <= 0) return nullptr;
  Picture& picture = pictures[index];
  picture.name = file;
  picture.width = width;
  picture.height = height;
  picture.pixels.assign(static_cast<std::size_t>(width) * height, 0);
  return picture.pixels.data();
}

// Room for `length` bytes of text from the page.
GELMORA_EXPORT(text_buffer) char* TextBuffer(std::size_t length) {
  text.assign(length, '\0');
  return text.data();
}
GELMORA_EXPORT(text) const char* Text() { return text.data(); }
GELMORA_EXPORT(text_length) std::size_t TextLength() { return text.size(); }

// Starts a game: its seeds from `firstSeed`, the pad button map from the text
// handed over (none when `hasMap` is 0). The game's reports are the text after.
GELMORA_EXPORT(start) void Start(uint64_t firstSeed, int hasMap, int desktopWidth, int desktopHeight) {
  std::optional<std::string> map;
  if (hasMap != 0) map = text;
  game.reset();
  game = std::make_unique<BrowserGame>(
      BrowserRun{firstSeed, map, {static_cast<int16_t>(desktopWidth), static_cast<int16_t>(desktopHeight)}, true},
      pictures);
  game->game.Start();
  text = game->TakeReports();
}

// What the page's players mark and see: the organisms' marks, and the letter
// a layout types on letter-block key `key` (in the order of kUsKeyLetters).
GELMORA_EXPORT(set_marks) void SetMarks(int marks) {
  if (game) game->game.drawing.marks = marks != 0;
}
GELMORA_EXPORT(set_key_letter) void SetKeyLetter(int key, uint32_t letter) {
  if (game && key >= 0 && key < kLetterKeyCount) game->game.drawing.keyLetters[key] = letter;
}

// One tick with the controls the page sampled: the keyboard's bits, the pad's
// inputs and a standard game controller's, through the controller layout.
GELMORA_EXPORT(tick)
void Tick(int held, uint32_t padButtons, int padAxes, int padHats, int controllerButtons, int leftX, int leftY) {
  if (!game) return;
  Controls controls;
  const ControllerInputs controller{static_cast<uint16_t>(controllerButtons), static_cast<int16_t>(leftX),
                                    static_cast<int16_t>(leftY)};
  controls.held = static_cast<uint16_t>(held | ControllerHeld(controller));
  controls.pad = PadInputs{padButtons, static_cast<uint16_t>(padAxes), static_cast<uint8_t>(padHats)};
  game->game.Tick(controls);
}

// The game paused: the last frame with the paused sign over it.
GELMORA_EXPORT(show_paused) void ShowPaused() {
  if (game) game->game.ShowPaused();
}

// Whether a level is on the play field, the only screen a hidden page pauses on.
GELMORA_EXPORT(on_play_field) int OnPlayField() { return game && game->game.OnPlayField() ? 1 : 0; }

// Runs the script handed over with seeds from `firstSeed` and the simulator's
// pad button map; the text after is its "TICK HASH" lines (0 returned), or the
// problem of a bad line (2 returned).
GELMORA_EXPORT(check) int Check(uint64_t firstSeed) {
  const std::string script = std::move(text);
  text.clear();
  std::string problem = RunScript(script, firstSeed, text);
  if (problem.empty()) return 0;
  text = std::move(problem);
  return 2;
}

// The pad setup begins: nothing is captured.
GELMORA_EXPORT(setup_begin) void SetupBegin() { setupItems = {}; }

// The pad setup: what the pad holds (the same inputs a tick takes) captured
// as pad button `button` (1 to 10), if it captures anything; 1 when it did.
GELMORA_EXPORT(setup_capture) int SetupCapture(int button, uint32_t padButtons, int padAxes, int padHats) {
  if (button < 1 || button > kPadButtonCount) return 0;
  const std::optional<PadMapItem> item =
      stepgrid::CapturedInput({padButtons, static_cast<uint16_t>(padAxes), static_cast<uint8_t>(padHats)});
  if (!item) return 0;
  setupItems[button - 1] = *item;
  return 1;
}

// The map's line as Stepgrid writes it, from the items captured; the text after.
GELMORA_EXPORT(setup_map) void SetupMap() { text = FormatPadButtonMap(setupItems); }

// The page's benchmark: the game at its busiest, drawn with the pictures
// handed over; each bench_tick runs that same tick again.
GELMORA_EXPORT(bench_prepare) void BenchPrepare() {
  bench = std::make_unique<BusiestTick>();
  HeadlessOptions options;
  options.canvas = &bench->canvas;
  options.pictures = &bench->screens;
  bench->game = std::make_unique<HeadlessGame>(options);
  MakeBusiest(*bench->game);
  bench->busiest = bench->game->state;
}

GELMORA_EXPORT(bench_tick) void BenchTick() {
  if (!bench) return;
  bench->game->state = bench->busiest;
  bench->game->sounds.played.clear();
  bench->game->Tick();
}
