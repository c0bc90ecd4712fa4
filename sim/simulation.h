#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "headless/headless_canvas.h"
#include "headless/headless_game.h"
#include "game/replay/replay.h"
#include "sim/bot.h"
#include "sim/exit_status.h"
#include "sim/frame_writer.h"
#include "sim/options.h"
#include "sim/script.h"
#include "sim/script_recording.h"

// One run of the headless game: the script's controls
// held tick by tick, the requested lines printed, the invariants checked.
// Why the output stream failed, just after it did.
std::string OutputError();

class Simulation {
 public:
  // `padMapText`: the text of the pad button map file the game loads. Throws
  // UsageError when the frames cannot be written.
  Simulation(const SimOptions& options, Script script, std::string padMapText, std::ostream& out);
  // The same with the script read line by line as the ticks need it (none: no script).
  Simulation(const SimOptions& options, std::unique_ptr<ScriptReader> script, std::string padMapText,
             std::ostream& out);
  // A recording played back: its seeds, its map and its controls.
  Simulation(const SimOptions& options, Replay replay, std::ostream& out);

  // Start-up: the title shows. Returns an ExitStatus; a failure of the game is
  // reported to `errors`.
  int Start(std::ostream& errors);
  // Runs the ticks until the script ends, --ticks ticks have run, Escape ends
  // the game or the bot wins. Returns an ExitStatus; a broken invariant, a
  // run-time error of the game or a frame not written is reported to `errors`.
  int Run(std::ostream& errors);

  HeadlessGame& game() { return *game_; }

 private:
  // The game with the options' drawing and the map, on `seeds` (none: the
  // options' seed counting up).
  void MakeGame(std::string padMapText, std::string padMapSource, SeedSource* seeds);
  // Writes --record's replay and --record-script's script, if any; false when
  // one cannot be written.
  bool WriteRecording(std::ostream& errors);
  int RunTicks(std::ostream& errors);
  void ForwardGameReports(std::ostream& errors);
  bool HoldNextControls();
  // The script's next step, nullopt at its end; throws UsageError on a bad line.
  std::optional<ScriptStep> NextStep();
  // Prints the tick's line, if any; false when the output cannot be written.
  bool Print(int64_t tick);

  SimOptions options_;
  Script script_;                         // a script given whole, or ...
  std::size_t nextStep_ = 0;              // ... the next of its steps
  std::unique_ptr<ScriptReader> reader_;  // a script read as the ticks need it
  bool scriptEnded_ = false;
  ScriptStep step_;  // the script line in force
  int64_t ticksLeftInStep_ = 0;
  std::ostream& out_;
  std::string line_;                     // reused for every printed line
  std::unique_ptr<FrameWriter> frames_;  // --frames; draws for the game, so outlives it
  std::unique_ptr<HeadlessGame> game_;
  std::unique_ptr<Bot> bot_;  // --bot
  std::unique_ptr<FixedSeeds> recordedSeeds_;  // --record: the seeds the recorder passes on
  std::unique_ptr<ReplayRecorder> recorder_;    // --record
  std::unique_ptr<ReplayPlayer> player_;        // --replay
  std::unique_ptr<ScriptRecording> scriptRecording_;  // --record-script
};
