#include "sim/simulation.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <utility>

#include "common/whole_file.h"
#include "game/world/numbers.h"
#include "platform/replay_files.h"
#include "sim/exit_status.h"
#include "sim/invariants.h"
#include "sim/tick_report.h"
#include "sim/usage_error.h"

namespace {

// Where in the run something happened: start-up (tick 0) or a tick.
struct Where {
  int64_t tick;
};

std::ostream& operator<<(std::ostream& out, Where where) {
  if (where.tick == 0) return out << "start-up";
  return out << "tick " << where.tick;
}

// Runs one piece of the game; a run-time error of the game is reported with
// `where` and gives false.
template <typename Action>
bool Guarded(Where where, std::ostream& errors, Action action) {
  try {
    action();
    return true;
  } catch (const RangeError& error) {
    errors << where << ": 16-bit range error: " << error.what() << '\n';
  } catch (const std::exception& error) {
    errors << where << ": run-time error: " << error.what() << '\n';
  }
  return false;
}

}  // namespace

Simulation::Simulation(const SimOptions& options, Script script, std::string padMapText, std::ostream& out)
    : Simulation(options, std::unique_ptr<ScriptReader>(), std::move(padMapText), out) {
  script_ = std::move(script);
}

Simulation::Simulation(const SimOptions& options, std::unique_ptr<ScriptReader> script, std::string padMapText,
                       std::ostream& out)
    : options_(options), reader_(std::move(script)), out_(out) {
  SeedSource* seeds = nullptr;
  if (options_.recordPath) {
    recordedSeeds_ = std::make_unique<FixedSeeds>(options_.seed);
    recorder_ = std::make_unique<ReplayRecorder>(*recordedSeeds_);
    seeds = recorder_.get();
  }
  MakeGame(std::move(padMapText), options_.mapPath.value_or(HeadlessOptions{}.padMapSource), seeds);
  if (options_.bot) bot_ = std::make_unique<Bot>();
}

Simulation::Simulation(const SimOptions& options, Replay replay, std::ostream& out)
    : options_(options), out_(out), player_(std::make_unique<ReplayPlayer>(std::move(replay))) {
  MakeGame(player_->MapText(), options_.replayPath.value_or("replay"), player_.get());
}

void Simulation::MakeGame(std::string padMapText, std::string padMapSource, SeedSource* seeds) {
  HeadlessOptions game;
  game.firstSeed = options_.seed;
  game.seedSource = seeds;
  game.padMapText = std::move(padMapText);
  game.padMapSource = std::move(padMapSource);
  game.draw = false;  // no frame is drawn unless it is written
  game.drawing.marks = options_.marks;
  if (options_.framesFolder) {
    game.draw = true;
    frames_ = std::make_unique<FrameWriter>(*options_.framesFolder, options_.frameEvery, RunningDataFolder());
    game.canvas = &frames_->canvas();
    game.pictures = &frames_->pictures();
  }
  game_ = std::make_unique<HeadlessGame>(game);
  if (options_.recordScriptPath) scriptRecording_ = std::make_unique<ScriptRecording>();
}

int Simulation::Start(std::ostream& errors) {
  const bool started = Guarded(Where{0}, errors, [&] { game_->Start(); });
  ForwardGameReports(errors);
  return started ? kExitDone : kExitGameFault;
}

int Simulation::Run(std::ostream& errors) {
  const int status = RunTicks(errors);
  ForwardGameReports(errors);
  // A run that ends in a fault is kept too: its replay shows the fault.
  if (!WriteRecording(errors)) return kExitUsage;
  return status;
}

bool Simulation::WriteRecording(std::ostream& errors) {
  if (recorder_) {
    const std::string problem = WriteReplayFile(*options_.recordPath, recorder_->Finish(game_->state));
    if (!problem.empty()) {
      errors << "gelmora-sim: cannot write the replay: " << problem << '\n';
      return false;
    }
  }
  if (scriptRecording_) {
    std::string problem;
    const std::string script = scriptRecording_->Text(problem);
    if (problem.empty()) problem = WriteWholeFile(*options_.recordScriptPath, script);
    if (!problem.empty()) {
      errors << "gelmora-sim: cannot write the script: " << problem << '\n';
      return false;
    }
  }
  return true;
}

// The game's own one-line reports for the player (a pad map it cannot read, say).
void Simulation::ForwardGameReports(std::ostream& errors) {
  errors << game_->errors.str();
  game_->errors.str("");
}

int Simulation::RunTicks(std::ostream& errors) {
  for (int64_t tick = 1; !options_.ticks || tick <= *options_.ticks; ++tick) {
    const Where where{tick};
    try {
      if (!HoldNextControls()) break;
    } catch (const UsageError& error) {
      errors << "gelmora-sim: " << error.what() << '\n';
      return kExitUsage;
    }
    if (!Guarded(where, errors, [&] { game_->Tick(); })) return kExitGameFault;
    if (recorder_) recorder_->RecordTick(game_->controls, game_->state);
    if (scriptRecording_) scriptRecording_->Add(game_->controls);
    if (!Print(tick)) {
      errors << where << ": " << OutputError() << '\n';
      return kExitUsage;
    }
    if (player_) {
      if (const std::optional<int64_t> departure = player_->Check(game_->state)) {
        errors << "gelmora-sim: replay departs at tick " << *departure << '\n';
        return kExitGameFault;
      }
    }
    if (frames_) {
      try {
        frames_->AfterTick(tick);
      } catch (const std::runtime_error& error) {
        errors << "gelmora-sim: " << where << ": " << error.what() << '\n';
        return kExitUsage;
      }
    }
    if (options_.check) {
      if (const Invariant* broken = FirstBrokenInvariant(game_->world)) {
        errors << where << ": broken invariant: " << broken->name << '\n';
        return kExitGameFault;
      }
    }
    if (bot_ && game_->CurrentScreen() == Screen::YouWin) {
      errors << "bot: won at " << where << '\n';
      return kExitDone;
    }
    if (game_->window.closed) {
      // Escape closed the window: the game shuts down and ends.
      return Guarded(where, errors, [&] { game_->End(); }) ? kExitDone : kExitGameFault;
    }
  }
  if (bot_) errors << "bot: no win yet, level " << game_->world.level << '\n';
  return kExitDone;
}

// Holds the bot's controls, or those of the script line in force, for the next
// tick; false when the script has ended and no tick count was given. Past its
// end nothing is held.
bool Simulation::HoldNextControls() {
  if (bot_) {
    game_->controls = bot_->NextControls(*game_);
    return true;
  }
  if (player_) {
    if (player_->AtEnd()) return false;
    game_->controls = player_->NextControls();
    return true;
  }
  // The next line is read only when the one in force has run out, so a run
  // of --ticks ticks reads no more of the script than those ticks hold.
  while (ticksLeftInStep_ == 0) {
    const std::optional<ScriptStep> next = NextStep();
    if (!next) break;
    step_ = *next;
    ticksLeftInStep_ = step_.ticks;
  }
  if (ticksLeftInStep_ == 0 && !options_.ticks) return false;

  game_->controls = ticksLeftInStep_ > 0 ? step_.controls : Controls{};
  if (ticksLeftInStep_ > 0) --ticksLeftInStep_;
  return true;
}

std::optional<ScriptStep> Simulation::NextStep() {
  if (scriptEnded_) return std::nullopt;  // a terminal is not asked again after its end
  if (reader_) {
    std::optional<ScriptStep> step = reader_->Next();
    scriptEnded_ = !step;
    return step;
  }
  if (nextStep_ < script_.size()) return script_[nextStep_++];
  return std::nullopt;
}

bool Simulation::Print(int64_t tick) {
  const GameState& state = game_->state;
  if (!options_.fields.empty()) {
    line_.clear();
    AppendTickJson({tick, ScreenName(state.screen), game_->sounds.played, options_.fields, state.world,
                    options_.stateHash ? std::optional(HashGameState(state)) : std::nullopt},
                   line_);
    out_ << line_;
  } else if (options_.stateHash) {
    out_ << tick << ' ' << FormatStateHash(HashGameState(state)).data() << '\n';
  }
  game_->sounds.played.clear();
  return static_cast<bool>(out_);
}

std::string OutputError() {
  // The stream's failed write leaves its reason in errno; a full disk and a
  // reader that went away are the usual ones.
  return std::string("cannot write the output: ") + std::strerror(errno);
}
