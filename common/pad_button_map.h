#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/pad_inputs.h"

// The pad button map: which input of the pad is which of the pad's ten
// buttons, in the order of Stepgrid's diagram. Written by Stepgrid, read by the
// game at start-up, both from <program folder>/components/joystick/buttons.txt.
//
// File format: ten items separated by commas (items may also be split by line
// ends), one line ended by CR LF when written; only the first ten items count.
// An item is one of
//   a decimal buttons mask, bit n-1 for button n, from -2147483648 to
//     4294967295 (a negative mask is the buttons word widened with its sign);
//     an empty item reads 0, a button never captured;
//   hatH.DIR   hat H (from 0) pointing DIR: up, right, down or left;
//   axisA- or axisA+   axis A (from 0) past half its range that way.

inline constexpr int kPadButtonCount = 10;
inline constexpr const char* kPadButtonMapRelativePath = "/components/joystick/buttons.txt";

// Names of the ten pad buttons in file order, for messages.
inline constexpr std::array<const char*, kPadButtonCount> kPadButtonNames = {
    "up", "up-right", "right", "down-right", "down", "down-left", "left", "up-left", "Select", "Start"};

// One item of the map: the pad input that stands for one of the ten buttons.
struct PadMapItem {
  enum class Kind : uint8_t { Buttons, Hat, Axis };
  Kind kind = Kind::Buttons;
  uint8_t index = 0;  // Hat, Axis: which one, from 0
  uint8_t way = 0;    // Hat: a HatDirection; Axis: an AxisSide
  int64_t mask = 0;   // Buttons: the mask as written; 0 is a button never captured

  static constexpr PadMapItem Buttons(int64_t mask) { return {Kind::Buttons, 0, 0, mask}; }
  static constexpr PadMapItem Hat(uint8_t hat, HatDirection direction) { return {Kind::Hat, hat, direction, 0}; }
  static constexpr PadMapItem Axis(uint8_t axis, AxisSide side) { return {Kind::Axis, axis, side, 0}; }
  friend bool operator==(const PadMapItem&, const PadMapItem&) = default;
};

// Largest hat or axis number an item may name.
inline constexpr int kLargestPadInputIndex = 99;

// The buttons word a buttons item stands for: its mask in 32 bits, a negative
// one widened with its sign.
constexpr uint32_t ButtonsWord(const PadMapItem& item) { return static_cast<uint32_t>(item.mask); }

// Whether the pad's inputs hold the item: a hat or an axis item while the hat
// points that way (a diagonal holds both neighbours) or the axis is past half
// its range that way; a buttons item only while the whole buttons word is its
// mask, that button held and no other. A mask of 0 holds nothing, or an idle
// pad would hold it.
constexpr bool PadHolds(const PadInputs& pad, const PadMapItem& item) {
  switch (item.kind) {
    case PadMapItem::Kind::Buttons:
      return item.mask != 0 && pad.buttons == ButtonsWord(item);
    case PadMapItem::Kind::Hat:
      return item.index < kPadHatsRead && (pad.Hat(item.index) & item.way) != 0;
    case PadMapItem::Kind::Axis:
      return item.index < kPadAxesRead && (pad.Axis(item.index) & item.way) != 0;
  }
  return false;
}

// The item as the map file writes it: "12", "hat0.up", "axis1-".
std::string FormatPadMapItem(const PadMapItem& item);

// The item a map file's text names, without blanks; nullopt when it names none.
std::optional<PadMapItem> ParsePadMapItem(std::string_view text);

struct PadButtonMap {
  std::array<PadMapItem, kPadButtonCount> items{};
  friend bool operator==(const PadButtonMap&, const PadButtonMap&) = default;
};

struct PadButtonMapResult {
  std::optional<PadButtonMap> map;  // set on success
  std::string error;                // set on failure: names the file and the problem
};

// Parses the text of a map file. `source` names the file in error messages.
PadButtonMapResult ParsePadButtonMap(std::string_view text, std::string_view source);

// A map file's text as it was found: read whole, missing, or there but unreadable.
struct PadButtonMapText {
  enum class Status { Read, Missing, Unreadable };
  Status status = Status::Missing;
  std::string source;   // where it was looked for: the path, for messages
  std::string text;     // Read: the whole text
  std::string problem;  // Unreadable: why, when the system says
};

// Reads the map file at `path`.
PadButtonMapText ReadPadButtonMapText(const std::string& path);

// Parses a map file as it was found; a missing or unreadable one is a failure
// whose message names the file.
PadButtonMapResult ParsePadButtonMap(const PadButtonMapText& file);

// Reads and parses the map file at `path`.
PadButtonMapResult ReadPadButtonMapFile(const std::string& path);

// One item of the written line: the captured input, or nothing for a button
// never captured.
using CapturedItem = std::optional<PadMapItem>;

// The line Stepgrid writes: the ten items joined by commas, ended by CR LF.
// Items 1 to 9 that were never captured are written as nothing; item 10 as 0.
std::string FormatPadButtonMap(const std::array<CapturedItem, kPadButtonCount>& items);

// Writes the map file whole or not at all (WriteWholeFile, common/whole_file.h):
// the map keeps its permissions (a first one gets rw-r--r--). Returns an empty
// string on success, else a message that names the file and the reason, the old
// map left as it was.
std::string WritePadButtonMapFile(const std::string& path,
                                  const std::array<CapturedItem, kPadButtonCount>& items);
