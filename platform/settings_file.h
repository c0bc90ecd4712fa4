#pragma once
#include <ostream>
#include <string>
#include <string_view>

// The player's display preferences, remembered from one start to the next.
struct Settings {
  bool marks = false;  // each organism carries the mark of its kind
  friend bool operator==(const Settings&, const Settings&) = default;
};

// The settings file: one `key=value` a line, `marks=on` or `marks=off`. Blank
// lines and lines beginning with # are passed over, keys the game does not
// know are left for the version that does.
std::string FormatSettings(const Settings& settings);

// What a settings file's text says, or why it cannot be trusted.
struct ParsedSettings {
  Settings settings;    // the defaults when damaged
  std::string problem;  // empty when the text is sound
};
ParsedSettings ParseSettings(std::string_view text);

// Reads the settings file at `path`. A missing one gives the defaults quietly;
// an unreadable or damaged one gives the defaults and one line on `errors`
// naming the file and the problem.
Settings ReadSettingsFile(const std::string& path, std::ostream& errors);

// Writes the settings file whole or not at all; a failure is one line on
// `errors` and the game plays on. Returns whether it was written.
bool WriteSettingsFile(const std::string& path, const Settings& settings, std::ostream& errors);
