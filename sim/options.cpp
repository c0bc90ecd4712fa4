/*
 * Turns the simulator's command-line words into a SimOptions in one pass, then checks how the
 * options combine. An option that takes a value reads the next argument through a lambda that
 * moves the shared loop index past it. Numbers are checked by NumberArgument and field names by
 * FieldList. Every problem throws UsageError naming the argument. --help skips the combination
 * checks, but an unknown or valueless argument still throws first, since the whole loop runs
 * before them. kSimHelp is the text shown for --help.
 */
#include "sim/options.h"

#include <algorithm>

#include "sim/number_text.h"
#include "sim/usage_error.h"

// The defaults it states (seed 1, every 1) are SimOptions' own initialisers, so a change to one
// needs the same change to the other.
const char* const kSimHelp = R"(gelmora-sim: the game run headless on stand-in devices, scripted and seeded.

Usage: gelmora-sim [options]

  --seed N          re-seeds yield N, N+1, N+2, ... (default 1)
  --script FILE     controls to hold, "-" for standard input; each line is
                    COUNT CONTROL...: hold the controls for COUNT ticks (none
                    listed: nothing held). Controls: start, select, esc, kp1 to
                    kp4 and kp6 to kp9 (the eight directions, named by their
                    number-pad keys); the pad (32 buttons, 2 hats, 8 axes, read
                    through the map): pad=MASK (its buttons word, decimal),
                    hatN=DIR (N 0 or 1; DIR centred, up, upright, right,
                    downright, down, downleft, left or upleft), axisN=V (N 0 to
                    7, V -32768 to 32767); a game controller beside it, played
                    with its layout and no map: gp=BUTTON+BUTTON... (a, b, x,
                    y, back, start, dpup, dpdown, dpleft, dpright),
                    gp.leftx=V, gp.lefty=V. "#" starts a comment. The
                    script is read a line at a time as the ticks need it, so
                    it may be endless (a pipe); a line is at most 4096 bytes.
  --map FILE        pad button map to load (default 1,2,4,8,16,32,64,128,256,512)
  --ticks T         stop after T ticks (default: at the end of the script)
  --fields A,B,...  after each tick print a JSON line with tick, screen, sounds
                    and the named world fields; "all" names every field
  --frames DIR      write the canvas as DIR/frame-NNNNNN.png (each written
                    whole under a new name, then renamed into place) ...
  --every K         ... every K ticks (default 1)
  --marks           the frames show each organism's mark of its kind, as
                    Gelmora --marks does; the run itself is the same
  --check           after each tick check the invariants; the first broken one
                    ends the run with status 1
  --state-hash      print a hash of the whole world after each tick ("TICK HASH",
                    or a "hash" member of the --fields line)
  --bot             the built-in player holds the controls: it plays until it
                    wins (or --ticks), starting again any level it loses
  --replay FILE     play a recording back (the game's own, or --record's): its
                    seeds, its pad button map and its controls, every stored
                    state hash checked; excludes --seed, --script, --map, --bot
  --record FILE     write the run (scripted or the bot's) as a replay to FILE
  --record-script FILE  write the controls of the run as a script to FILE
                    (equal ticks in a row make one line): with the seed the
                    run began with, the script plays it again (--bot
                    --record-script keeps the bot's game as a script)
  --help            this text

Escape in a script ends the run as it ends the game. Status: 0 done, 1 a broken
invariant or a run-time error of the game, or a replay that departs from its
recording ("replay departs at tick N"), 2 a bad argument, file, replay or script
line (found when the run reaches it) or an output, frame or recording that cannot
be written.
)";

namespace {

// The whole text must be a decimal of type Number that is at least `least`. With least 1, "--every
// 0" fails, and so do "--every 1x" and a value too big for Number, all with the same message. For
// the unsigned seed, a leading "-" is refused as well.
template <typename Number>
Number NumberArgument(std::string_view option, std::string_view text, Number least) {
  const std::optional<Number> value = ParseDecimal<Number>(text);
  if (!value || *value < least) {
    throw UsageError(std::string(option) + " needs a whole number of at least " + std::to_string(least) + ", not '" +
                     std::string(text) + "'");
  }
  return *value;
}

// "all" counts only when it is the whole value; inside a list such as "all,x", "all" is looked up
// as an ordinary field name.
std::vector<const WorldField*> FieldList(std::string_view list) {
  std::vector<const WorldField*> fields;
  if (list == "all") {
    for (const WorldField& field : WorldFields()) fields.push_back(&field);
    return fields;
  }
  // Splits at commas. The last name runs to the end because substr(0, npos) takes the rest: "a,b"
  // yields "a", then "b", then returns.
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    const WorldField* field = FindWorldField(name);
    if (field == nullptr) throw UsageError("--fields: unknown field '" + std::string(name) + "'");
    // Fields are compared by pointer, so a name that is found twice is refused rather than printed
    // twice.
    if (std::ranges::find(fields, field) != fields.end()) {
      throw UsageError("--fields: field '" + std::string(name) + "' listed twice");
    }
    fields.push_back(field);
    if (comma == std::string_view::npos) return fields;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace

SimOptions ParseOptions(std::span<const std::string_view> arguments) {
  SimOptions options;
  // The defaults cannot show whether an option was given (--seed 1 equals the default), so these
  // flags record it for the checks after the loop.
  bool everyGiven = false;
  bool seedGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    // Takes whatever word comes next, even one that starts with "--": "--script --bot" reads
    // "--bot" as the script path. When the option is the last argument it throws instead.
    const auto value = [&]() -> std::string_view {
      if (i + 1 == arguments.size()) throw UsageError(std::string(option) + " needs a value");
      return arguments[++i];
    };
    if (option == "--help") {
      options.help = true;
    } else if (option == "--seed") {
      options.seed = NumberArgument<uint64_t>(option, value(), 0);
      seedGiven = true;
    } else if (option == "--script") {
      options.scriptPath = std::string(value());
    } else if (option == "--map") {
      options.mapPath = std::string(value());
    } else if (option == "--ticks") {
      // Zero is allowed. --ticks 0 still sets ticks, which passes the "nothing to run" check
      // below.
      options.ticks = NumberArgument<int64_t>(option, value(), 0);
    } else if (option == "--fields") {
      options.fields = FieldList(value());
    } else if (option == "--frames") {
      options.framesFolder = std::string(value());
    } else if (option == "--every") {
      options.frameEvery = NumberArgument<int64_t>(option, value(), 1);
      everyGiven = true;
    } else if (option == "--check") {
      options.check = true;
    } else if (option == "--state-hash") {
      options.stateHash = true;
    } else if (option == "--bot") {
      options.bot = true;
    } else if (option == "--marks") {
      options.marks = true;
    } else if (option == "--replay") {
      options.replayPath = std::string(value());
    } else if (option == "--record") {
      options.recordPath = std::string(value());
    } else if (option == "--record-script") {
      options.recordScriptPath = std::string(value());
    } else {
      throw UsageError("unknown argument '" + std::string(option) + "' (see --help)");
    }
  }
  // Returned before the checks, so --help works whatever else is given.
  if (options.help) return options;
  if (everyGiven && !options.framesFolder) throw UsageError("--every needs --frames");
  // A replay supplies its own seeds, map and controls. --fields, --frames, --check and
  // --record-script still combine with it, and the "nothing to run" check is skipped.
  if (options.replayPath) {
    if (seedGiven || options.scriptPath || options.mapPath || options.bot || options.recordPath) {
      throw UsageError("--replay plays the recording's own seeds, map and controls: it excludes --seed, --script, "
                       "--map, --bot and --record");
    }
    return options;
  }
  if (options.bot && options.scriptPath) throw UsageError("--bot and --script exclude each other");
  // Without a script, a tick count or the bot, nothing would end or drive the run, so this is
  // refused.
  if (!options.scriptPath && !options.ticks && !options.bot) {
    throw UsageError("nothing to run: give --script, --ticks, --bot or --replay");
  }
  return options;
}
