/*
 * Checks the script format: each line is a tick count followed by control words, held for that
 * many ticks. ParseScript reads a whole stream, ParseScriptLine reads one line, and
 * FormatScriptLine writes a step back as a line. ScriptReader hands out steps one line at a time.
 * Faults throw UsageError whose message starts with the script's name and line number.
 */
#include "sim/script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "sim/usage_error.h"
#include "tests/support/pad_inputs.h"

namespace {

using ::testing::HasSubstr;

// The name "run.txt" is only the label that error messages put before the line number, as in
// "run.txt:2:".
Script Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseScript(in, "run.txt");
}

TEST(SimScript, LinesHoldTheirControlsForTheirTicks) {
  // Comments after `#`, blank lines, leading spaces and a CRLF line end are all accepted. A bare
  // count holds nothing, and a step of zero ticks is kept as a step rather than dropped.
  const Script script = Parse(
      "# wait on the title\n"
      "20\n"
      "\n"
      "  1 start   # begin\n"
      "40 kp9 kp3\n"
      "3 select esc kp1 kp2 kp4 kp6 kp7 kp8\n"
      "0 pad=4294967295\r\n"
      "5 pad=0 kp6\n");
  const auto held = [](std::initializer_list<Control> controls, uint32_t pad = 0) {
    // The first value is the held-control bits, which start empty, and the second is the raw pad
    // buttons word.
    Controls held{0, pad};
    for (const Control control : controls) held.Hold(control);
    return held;
  };
  const Script expected = {
      {20, {}},
      {1, held({Control::Start})},
      {40, held({Control::UpRight, Control::DownRight})},
      {3, held({Control::Select, Control::Quit, Control::DownLeft, Control::Down, Control::Left, Control::Right,
                Control::UpLeft, Control::Up})},
      {0, held({}, 4294967295u)},
      {5, held({Control::Right})},
  };
  EXPECT_EQ(script, expected);
}

// The pad's hats and axes are held as the map reads them (an axis past half its
// range); a game controller's buttons and stick are held through its layout.
TEST(SimScript, PadAndControllerWordsHoldWhatTheDevicesWould) {
  // An axis index of -1 means no axis is held, so only the two hats are set.
  const auto pad = [](uint8_t hat0, uint8_t hat1, int axis, uint8_t side) {
    Controls controls;
    controls.pad.HoldHat(0, hat0);
    controls.pad.HoldHat(1, hat1);
    if (axis >= 0) controls.pad.HoldAxis(axis, side);
    return controls;
  };
  const auto keys = [](std::initializer_list<Control> held) {
    Controls controls;
    for (const Control control : held) controls.Hold(control);
    return controls;
  };
  const struct {
    const char* line;
    Controls controls;
  } cases[] = {
      {"1 hat0=up", pad(kHatUp, 0, -1, 0)},
      {"1 hat1=downleft hat0=centred", pad(0, kHatDown | kHatLeft, -1, 0)},
      {"1 hat0=upright", pad(kHatUp | kHatRight, 0, -1, 0)},
      {"1 axis7=-32768", pad(0, 0, 7, kAxisNegative)},
      {"1 axis0=16384", pad(0, 0, 0, kAxisPositive)},
      {"1 axis0=16383", pad(0, 0, -1, 0)},
      {"1 gp=dpup", keys({Control::Up})},
      {"1 gp=a+dpright", keys({Control::UpRight, Control::DownRight})},
      {"1 gp=start+back", keys({Control::Start, Control::Select})},
      {"1 gp.leftx=-32768 gp.lefty=32767", keys({Control::DownLeft})},
      {"1 gp=a gp.lefty=-20000 kp6", keys({Control::UpRight, Control::UpLeft, Control::Right})},
  };
  for (const auto& c : cases) {
    // Each case is parsed as a one-line script, so a case line needs only its own newline.
    const Script script = Parse(std::string(c.line) + "\n");
    ASSERT_EQ(script.size(), 1u) << c.line;
    EXPECT_EQ(script[0].controls, c.controls) << c.line;
  }
}

// A step written as a script line reads back as the same step; controls that
// no word says are not written at all.
TEST(SimScript, AWrittenLineReadsBackAsItsStep) {
  const auto keys = [](std::initializer_list<Control> held, PadInputs pad = {}) {
    Controls controls{0, pad};
    for (const Control control : held) controls.Hold(control);
    return controls;
  };
  const ScriptStep written[] = {
      {0, {}},
      {40, keys({Control::Start, Control::Select, Control::Quit})},
      {3, keys({Control::Up, Control::UpRight, Control::Right, Control::DownRight, Control::Down, Control::DownLeft,
                Control::Left, Control::UpLeft})},
      {1, keys({}, Buttons(4294967295u))},
      {7, keys({Control::Right}, Hat(0, kHatUp | kHatLeft) | Hat(1, kHatDown))},
      {2, keys({}, Axis(0, kAxisNegative) | Axis(7, kAxisPositive) | Buttons(5))},
  };
  for (const ScriptStep& step : written) {
    const std::optional<std::string> line = FormatScriptLine(step);
    ASSERT_TRUE(line) << step.ticks;
    const ScriptLine read = ParseScriptLine(*line);
    // An empty problem string is how ParseScriptLine reports a line that parsed.
    EXPECT_EQ(read.problem, "") << *line;
    EXPECT_EQ(read.step, step) << *line;
  }
  // These are an axis held to both sides, a hat held both up and down, and a held bit (1 << 12)
  // that no word names. None of them has a spelling, so FormatScriptLine returns nothing instead
  // of writing a line that would read back differently.
  const Controls unsayable[] = {keys({}, Axis(3, kAxisNegative | kAxisPositive)), keys({}, Hat(1, kHatUp | kHatDown)),
                                Controls{1 << 12, {}}};
  for (const Controls& controls : unsayable) EXPECT_FALSE(FormatScriptLine({1, controls})) << controls.held;
}

// A script holding only comments and blank lines parses to zero steps, not to an error.
TEST(SimScript, AnEmptyScriptHasNoSteps) { EXPECT_TRUE(Parse("# nothing\n\n").empty()); }

TEST(SimScript, BadLinesAreNamedByNumber) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"1 start\n2 kp5\n", "run.txt:2: bad control 'kp5'"},
      {"start\n", "run.txt:1: the line must start with a tick count (a whole number), not 'start'"},
      {"-1\n", "run.txt:1: the line must start"},
      {"1.5 kp6\n", "run.txt:1: the line must start"},
      {"99999999999999999999\n", "run.txt:1: the line must start"},
      {"\n\n3 Start\n", "run.txt:3: bad control 'Start'"},
      {"1 kp6,kp4\n", "run.txt:1: bad control 'kp6,kp4'"},
      {"1 pad=\n", "run.txt:1: bad pad buttons word in 'pad='"},
      {"1 pad=-1\n", "run.txt:1: bad pad buttons word"},
      {"1 pad=4294967296\n", "run.txt:1: bad pad buttons word"},
      {"1 pad=0x10\n", "run.txt:1: bad pad buttons word"},
      {"1 pad=1 pad=2\n", "run.txt:1: pad= given twice"},
      {"1 hat2=up\n", "run.txt:1: bad hat in 'hat2=up' (the pad has hat0 and hat1)"},
      {"1 hat=up\n", "run.txt:1: bad hat in 'hat=up'"},
      {"1 hat0=north\n", "run.txt:1: bad hat position in 'hat0=north'"},
      {"1 hat0=up hat0=down\n", "run.txt:1: hat0= given twice"},
      {"1 axis8=0\n", "run.txt:1: bad axis in 'axis8=0' (the pad has axis0 to axis7)"},
      {"1 axis0=32768\n", "run.txt:1: bad axis position in 'axis0=32768'"},
      {"1 axis0=\n", "run.txt:1: bad axis position"},
      {"1 gp=a+z\n", "run.txt:1: bad controller button in 'gp=a+z'"},
      {"1 gp=a+\n", "run.txt:1: bad controller button"},
      {"1 gp=\n", "run.txt:1: bad controller button"},
      {"1 gp.leftx=1 gp.leftx=2\n", "run.txt:1: gp.leftx= given twice"},
      {"1 gp.rightx=1\n", "run.txt:1: bad control 'gp.rightx=1'"},
  };
  for (const auto& bad : cases) {
    try {
      Parse(bad.text);
      ADD_FAILURE() << "accepted: " << bad.text;
    } catch (const UsageError& error) {
      EXPECT_THAT(error.what(), HasSubstr(bad.message)) << bad.text;
    }
  }
}

// A script's bytes reach the message only as a short printable excerpt: no
// terminal control sequence, no NUL, no flood.
TEST(SimScript, BadLinesQuoteTheScriptShortAndPrintable) {
  // 4000 bytes is far more than a message may quote; the expected text shows the word cut to its
  // first 24 characters plus "...".
  const std::string longWord(4000, 'x');
  const struct {
    const char* what;
    std::string text;
    std::string message;
  } cases[] = {
      {"title and clear", "1 \x1b]0;owned\x07\x1b[2J\n", "run.txt:1: bad control '\\x1b]0;owned\\x07\\x1b[2J'"},
      {"NULs", std::string("1 kp6\0\0\n", 8), "run.txt:1: bad control 'kp6\\x00\\x00'"},
      {"count", "\x1b[2J 1\n", "run.txt:1: the line must start with a tick count (a whole number), not '\\x1b[2J'"},
      {"pad word", "1 pad=\xff\n", "run.txt:1: bad pad buttons word in 'pad=\\xff'"},
      {"long word", "1 " + longWord + "\n", "run.txt:1: bad control '" + std::string(24, 'x') + "...'"},
      {"line too long", "1\n" + std::string(kMaxScriptLineBytes + 1, ' ') + "\n",
       "run.txt:2: the line is longer than 4096 bytes"},
  };
  for (const auto& bad : cases) {
    try {
      Parse(bad.text);
      ADD_FAILURE() << "accepted: " << bad.what;
    } catch (const UsageError& error) {
      const std::string message = error.what();
      EXPECT_THAT(message, HasSubstr(bad.message)) << bad.what;
      EXPECT_LT(message.size(), 200u) << bad.what;
      // Every character of the message must be printable ASCII, from space (0x20) to tilde (0x7e).
      for (const char c : message) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << bad.what;
    }
  }
  // The longest line allowed reads as any other.
  EXPECT_EQ(Parse("2" + std::string(kMaxScriptLineBytes - 1, ' ') + "\n").size(), 1u);
}

// The run asks for a step when the one in force runs out: each asks for one
// line more of the script and no further.
TEST(SimScript, TheReaderReadsOneLineAtATime) {
  // Bytes before the first step: "# wait\n" is 7, "\n" is 1 and "3 kp6\n" is 6, which is 14 in
  // all, matching the tellg check below.
  std::istringstream in("# wait\n\n3 kp6\n1 start\n");
  ScriptReader reader(in, "run.txt");
  const std::optional<ScriptStep> first = reader.Next();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->ticks, 3);
  EXPECT_EQ(in.tellg(), 14);  // the comment, the blank line and "3 kp6", nothing of the line after
  const std::optional<ScriptStep> second = reader.Next();
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->controls.Holds(Control::Start));
  // After the last line, Next reports the end with nullopt rather than throwing.
  EXPECT_EQ(reader.Next(), std::nullopt);
}

}  // namespace
