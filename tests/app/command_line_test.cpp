/*
 * Table-driven tests of ParseCommandLine. Each case gives the arguments and either the expected
 * screen, help, marks and mute values or a fragment the error must contain. A second test checks
 * that --record and --replay take the next argument as their file, whatever it looks like, and
 * that a missing file or both options together are refused.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// marks and mute default to false, so the cases that omit them also check that neither flag was
// set.
struct Case {
  std::vector<std::string_view> arguments;
  ScreenChoice screen;
  bool help;
  std::string_view errorNames;  // empty: no error
  bool marks = false;
  bool mute = false;
};

TEST(CommandLine, ChoosesTheScreenOrSaysWhatIsWrong) {
  const Case cases[] = {
      {{}, ScreenChoice::SwitchedMode, false, ""},
      {{"--window"}, ScreenChoice::Window, false, ""},
      {{"-w"}, ScreenChoice::Window, false, ""},
      {{"-w", "--window"}, ScreenChoice::Window, false, ""},
      {{"--scaled"}, ScreenChoice::Scaled, false, ""},
      {{"--help"}, ScreenChoice::SwitchedMode, true, ""},
      {{"--scaled", "--help"}, ScreenChoice::Scaled, true, ""},
      {{"--marks"}, ScreenChoice::SwitchedMode, false, "", true},
      {{"-w", "--marks"}, ScreenChoice::Window, false, "", true},
      {{"--marks", "--scaled", "--marks"}, ScreenChoice::Scaled, false, "", true},
      {{"--mute"}, ScreenChoice::SwitchedMode, false, "", false, true},
      {{"--mute", "--marks", "-w"}, ScreenChoice::Window, false, "", true, true},
      {{"--muted"}, ScreenChoice::SwitchedMode, false, "'--muted'"},
      {{"--mark"}, ScreenChoice::SwitchedMode, false, "'--mark'"},
      {{"--fullscreen"}, ScreenChoice::SwitchedMode, false, "'--fullscreen'"},
      {{"--window", "-x"}, ScreenChoice::SwitchedMode, false, "'-x'"},
      {{"window"}, ScreenChoice::SwitchedMode, false, "'window'"},
      {{"--window", "--scaled"}, ScreenChoice::SwitchedMode, false, "--window and --scaled"},
      {{"--scaled", "-w"}, ScreenChoice::SwitchedMode, false, "--window and --scaled"},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Each argument is followed by a space and the list is prefixed with the program name, so a
    // failing case is named by the command line that produced it.
    for (std::string_view argument : c.arguments) shown += std::string(argument) + ' ';
    SCOPED_TRACE("gelmora " + shown);
    const CommandLine line = ParseCommandLine(c.arguments);
    // When an error is expected, only the error text is checked; screen, help and the flags are
    // not compared.
    if (c.errorNames.empty()) {
      EXPECT_EQ(line.error, "");
      EXPECT_EQ(line.screen, c.screen);
      EXPECT_EQ(line.help, c.help);
      EXPECT_EQ(line.marks, c.marks);
      EXPECT_EQ(line.mute, c.mute);
    } else {
      // The error need only contain the named argument or pair, e.g. "--window and --scaled" for
      // either order of the two, and must fit on one line.
      EXPECT_NE(line.error.find(c.errorNames), std::string::npos) << line.error;
      EXPECT_EQ(line.error.find('\n'), std::string::npos) << "one line";
    }
  }
}

// A replay file follows its option; a game shown records nothing.
TEST(CommandLine, TakesTheReplayFiles) {
  // -w comes before --record here, so the check on the screen also shows that an earlier option is
  // still read.
  const std::vector<std::string_view> record = {"-w", "--record", "run.gelmora-replay"};
  EXPECT_EQ(ParseCommandLine(record).recordPath, "run.gelmora-replay");
  EXPECT_EQ(ParseCommandLine(record).screen, ScreenChoice::Window);
  const std::vector<std::string_view> replay = {"--replay", "--window"};
  EXPECT_EQ(ParseCommandLine(replay).replayPath, "--window") << "the word after --replay is its file";
  struct Bad {
    std::vector<std::string_view> arguments;
    std::string_view error;
  };
  const Bad bad[] = {
      {{"--record"}, "--record needs a file"},
      {{"-w", "--replay"}, "--replay needs a file"},
      {{"--record", "a", "--replay", "b"}, "--record and --replay cannot be used together"},
  };
  // Each message is searched for as a fragment, and the expected text is printed if it is absent.
  for (const Bad& b : bad) EXPECT_NE(ParseCommandLine(b.arguments).error.find(b.error), std::string::npos) << b.error;
}

}  // namespace
