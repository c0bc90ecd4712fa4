/*
 * Builds the simulator's per-tick output as one JSON object on one line. AppendTickJson writes the
 * keys in a fixed order, AppendKey puts the comma and quoted name before every key after "tick",
 * and AppendJsonString quotes each string value. The hash passes through FormatStateHash, which
 * prints into a fixed 17-byte array rather than a string.
 */
#include "sim/tick_report.h"

#include <cstdio>

namespace {

void AppendJsonString(std::string_view text, std::string& out) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

void AppendKey(const char* name, std::string& out) {
  // The leading comma is safe because "tick" is always written first.
  out += ',';
  AppendJsonString(name, out);
  out += ':';
}

}  // namespace

void AppendTickJson(const TickReport& report, std::string& out) {
  out += "{\"tick\":";
  out += std::to_string(report.tick);
  AppendKey("screen", out);
  AppendJsonString(report.screen, out);
  AppendKey("sounds", out);
  out += '[';
  for (std::size_t i = 0; i < report.sounds.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonString(SoundEffectFile(report.sounds[i]), out);
  }
  out += ']';
  for (const WorldField* field : report.fields) {
    AppendKey(field->name, out);
    AppendFieldJson(*field, report.world, out);
  }
  if (report.stateHash) {
    AppendKey("hash", out);
    AppendJsonString(FormatStateHash(*report.stateHash).data(), out);
  }
  out += "}\n";
}

std::array<char, 17> FormatStateHash(uint64_t hash) {
  std::array<char, 17> text;
  std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(hash));
  return text;
}
