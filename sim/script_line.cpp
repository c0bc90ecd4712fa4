#include "sim/script_line.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "common/printable.h"
#include "game/input/controller_layout.h"
#include "sim/number_text.h"

namespace {

// The controls a script can hold, the directions named by their number-pad
// keys (the pad has no 5).
constexpr std::array<std::pair<std::string_view, Control>, 11> kScriptControls = {{
    {"start", Control::Start},
    {"select", Control::Select},
    {"esc", Control::Quit},
    {"kp1", Control::DownLeft},
    {"kp2", Control::Down},
    {"kp3", Control::DownRight},
    {"kp4", Control::Left},
    {"kp6", Control::Right},
    {"kp7", Control::UpLeft},
    {"kp8", Control::Up},
    {"kp9", Control::UpRight},
}};

// A hat's positions by name, as SDL names them: its directions held.
constexpr std::array<std::pair<std::string_view, uint8_t>, 9> kHatPositions = {{
    {"centred", 0},
    {"up", kHatUp},
    {"upright", kHatUp | kHatRight},
    {"right", kHatRight},
    {"downright", kHatDown | kHatRight},
    {"down", kHatDown},
    {"downleft", kHatDown | kHatLeft},
    {"left", kHatLeft},
    {"upleft", kHatUp | kHatLeft},
}};

// A game controller's buttons by SDL's names.
constexpr std::array<std::pair<std::string_view, ControllerButton>, 10> kControllerButtons = {{
    {"a", kControllerA},
    {"b", kControllerB},
    {"x", kControllerX},
    {"y", kControllerY},
    {"back", kControllerBack},
    {"start", kControllerStart},
    {"dpup", kControllerDpadUp},
    {"dpdown", kControllerDpadDown},
    {"dpleft", kControllerDpadLeft},
    {"dpright", kControllerDpadRight},
}};

constexpr const char* kControlWords = "controls: start, select, esc, kp1-kp9, pad=, hatN=, axisN=, gp=, gp.leftx=, gp.lefty=";

// The script's bytes in a message: short, and never a terminal's control sequence.
// (Built up in place: g++ 12 at -O3 warns, wrongly, of an overlapping copy in "'" + text.)
std::string Quoted(std::string_view word) {
  std::string quoted = "'";
  quoted += PrintableExcerpt(word);
  quoted += '\'';
  return quoted;
}

// A word NAME=VALUE split at its first "=".
struct Assignment {
  std::string_view name;
  std::string_view value;
};

std::optional<Assignment> SplitAssignment(std::string_view word) {
  const std::size_t equals = word.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return Assignment{word.substr(0, equals), word.substr(equals + 1)};
}

// The number after `prefix` in `name` ("hat1" -> 1), below `count`.
std::optional<int> IndexAfter(std::string_view name, std::string_view prefix, int count) {
  if (!name.starts_with(prefix)) return std::nullopt;
  const std::optional<int> index = ParseDecimal<int>(name.substr(prefix.size()));
  if (!index || *index < 0 || *index >= count) return std::nullopt;
  return index;
}

// The controls of one script line as they are given: the keyboard's, the
// simulated pad's (32 buttons, 2 hats, 8 axes) and a game controller's beside
// it. Each input may be given once a line.
class LineControls {
 public:
  // Adds one control word; returns an error text, empty when fine.
  std::string Add(std::string_view word) {
    for (const auto& [name, control] : kScriptControls) {
      if (word == name) {
        controls_.Hold(control);
        return {};
      }
    }
    const std::optional<Assignment> assignment = SplitAssignment(word);
    if (!assignment) return "bad control " + Quoted(word) + " (" + kControlWords + ")";
    const auto [name, value] = *assignment;
    if (name == "pad") return Once(name, SetButtons(word, value));
    if (name == "gp") return Once(name, SetControllerButtons(word, value));
    if (name == "gp.leftx") return Once(name, SetStick(word, value, controller_.leftX));
    if (name == "gp.lefty") return Once(name, SetStick(word, value, controller_.leftY));
    if (name.starts_with("hat")) {
      const std::optional<int> hat = IndexAfter(name, "hat", kPadHatsRead);
      if (!hat) return "bad hat in " + Quoted(word) + " (the pad has hat0 and hat1)";
      return Once(name, SetHat(word, *hat, value));
    }
    if (name.starts_with("axis")) {
      const std::optional<int> axis = IndexAfter(name, "axis", kPadAxesRead);
      if (!axis) return "bad axis in " + Quoted(word) + " (the pad has axis0 to axis7)";
      return Once(name, SetAxis(word, *axis, value));
    }
    return "bad control " + Quoted(word) + " (" + kControlWords + ")";
  }

  // The line's controls, the game controller's through its layout.
  Controls Result() const {
    Controls controls = controls_;
    controls.held = static_cast<uint16_t>(controls.held | ControllerHeld(controller_));
    return controls;
  }

 private:
  std::string SetButtons(std::string_view word, std::string_view value) {
    const std::optional<uint32_t> mask = ParseDecimal<uint32_t>(value);
    if (!mask) return "bad pad buttons word in " + Quoted(word) + " (a decimal from 0 to 4294967295)";
    controls_.pad.buttons = *mask;
    return {};
  }

  std::string SetHat(std::string_view word, int hat, std::string_view value) {
    for (const auto& [name, directions] : kHatPositions) {
      if (value == name) {
        controls_.pad.HoldHat(hat, directions);
        return {};
      }
    }
    return "bad hat position in " + Quoted(word) +
           " (centred, up, upright, right, downright, down, downleft, left, upleft)";
  }

  std::string SetAxis(std::string_view word, int axis, std::string_view value) {
    int16_t position = 0;
    std::string problem = SetStick(word, value, position);
    if (problem.empty()) controls_.pad.HoldAxis(axis, AxisSides(position));
    return problem;
  }

  static std::string SetStick(std::string_view word, std::string_view value, int16_t& position) {
    const std::optional<int16_t> number = ParseDecimal<int16_t>(value);
    if (!number) return "bad axis position in " + Quoted(word) + " (a whole number from -32768 to 32767)";
    position = *number;
    return {};
  }

  std::string SetControllerButtons(std::string_view word, std::string_view names) {
    for (;;) {
      const std::size_t plus = names.find('+');
      const std::string_view name = names.substr(0, plus);
      const auto* button = std::find_if(kControllerButtons.begin(), kControllerButtons.end(),
                                        [name](const auto& entry) { return entry.first == name; });
      if (button == kControllerButtons.end()) {
        return "bad controller button in " + Quoted(word) +
               " (a, b, x, y, back, start, dpup, dpdown, dpleft, dpright, joined by +)";
      }
      controller_.buttons = static_cast<uint16_t>(controller_.buttons | button->second);
      if (plus == std::string_view::npos) return {};
      names.remove_prefix(plus + 1);
    }
  }

  // The problem of setting `name`, or that it was given before on the line.
  std::string Once(std::string_view name, std::string problem) {
    if (!problem.empty()) return problem;
    for (const std::string_view given : given_) {
      if (given == name) return std::string(name) + "= given twice";
    }
    given_.push_back(name);
    return {};
  }

  Controls controls_;
  ControllerInputs controller_;
  std::vector<std::string_view> given_;  // the NAME= inputs set so far
};

// The white space that parts the words of a line (the classic locale's).
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Takes the next word off the front of `text`; empty when none is left.
std::string_view NextWord(std::string_view& text) {
  std::size_t start = 0;
  while (start < text.size() && IsSpace(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && !IsSpace(text[end])) ++end;
  const std::string_view word = text.substr(start, end - start);
  text.remove_prefix(end);
  return word;
}

}  // namespace

ScriptLine ParseScriptLine(std::string_view line) {
  std::string_view words = line.substr(0, line.find('#'));
  std::string_view word = NextWord(words);
  if (word.empty()) return {};
  const std::optional<int64_t> ticks = ParseDecimal<int64_t>(word);
  if (!ticks || *ticks < 0) {
    return {std::nullopt, "the line must start with a tick count (a whole number), not " + Quoted(word)};
  }
  LineControls controls;
  while (!(word = NextWord(words)).empty()) {
    std::string problem = controls.Add(word);
    if (!problem.empty()) return {std::nullopt, std::move(problem)};
  }
  return {ScriptStep{*ticks, controls.Result()}, {}};
}

std::optional<std::string> FormatScriptLine(const ScriptStep& step) {
  if (step.controls.held >> kControlCount != 0) return std::nullopt;  // bits of no control
  std::string line = std::to_string(step.ticks);
  for (const auto& [name, control] : kScriptControls) {
    if (step.controls.Holds(control)) line += ' ' + std::string(name);
  }
  const PadInputs& pad = step.controls.pad;
  if (pad.buttons != 0) line += " pad=" + std::to_string(pad.buttons);
  for (int hat = 0; hat < kPadHatsRead; ++hat) {
    if (pad.Hat(hat) == 0) continue;
    const auto* position = std::find_if(kHatPositions.begin(), kHatPositions.end(),
                                        [&](const auto& entry) { return entry.second == pad.Hat(hat); });
    if (position == kHatPositions.end()) return std::nullopt;
    line += " hat" + std::to_string(hat) + '=' + std::string(position->first);
  }
  for (int axis = 0; axis < kPadAxesRead; ++axis) {
    switch (pad.Axis(axis)) {
      case 0:
        break;
      case kAxisNegative:
        line += " axis" + std::to_string(axis) + "=-32768";
        break;
      case kAxisPositive:
        line += " axis" + std::to_string(axis) + "=32767";
        break;
      default:
        return std::nullopt;
    }
  }
  return line;
}
