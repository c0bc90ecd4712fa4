#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The pad button map: which joystick button mask is which of the pad's ten
// buttons, in the order of Stepgrid's diagram. Written by Stepgrid, read by the
// game at start-up, both from <program folder>/components/joystick/buttons.txt.
//
// File format: ten decimal items separated by commas (items may also be split
// by line ends), one line ended by CR LF when written. An empty item reads 0;
// only the first ten items count.

inline constexpr int kPadButtonCount = 10;
inline constexpr const char* kPadButtonMapRelativePath = "/components/joystick/buttons.txt";

// Names of the ten pad buttons in file order, for messages.
inline constexpr std::array<const char*, kPadButtonCount> kPadButtonNames = {
    "up", "up-right", "right", "down-right", "down", "down-left", "left", "up-left", "Select", "Start"};

struct PadButtonMap {
  std::array<int16_t, kPadButtonCount> masks{};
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

// One item of the written line: a mask, or nothing for a mask never captured.
using CapturedMask = std::optional<int32_t>;

// The line Stepgrid writes: the ten items joined by commas, ended by CR LF.
// Items 1 to 9 that were never captured are written as nothing; item 10 as 0.
std::string FormatPadButtonMap(const std::array<CapturedMask, kPadButtonCount>& masks);

// Writes the map file whole or not at all (WriteWholeFile, common/whole_file.h):
// the map keeps its permissions (a first one gets rw-r--r--). Returns an empty
// string on success, else a message that names the file and the reason, the old
// map left as it was.
std::string WritePadButtonMapFile(const std::string& path,
                                  const std::array<CapturedMask, kPadButtonCount>& masks);
