/*
 * Converts single map items between text and PadMapItem, and joins ten captured items into the
 * line the map file holds. ParsePadMapItem tries the hat prefix, then the axis prefix, then a
 * decimal mask. FormatPadMapItem writes hats and axes with the same prefixes and direction names,
 * so a parsed item formats back to its shortest spelling: "hat01.up" reads as hat 1 and is written
 * "hat1.up".
 */
#include <array>
#include <charconv>
#include <utility>

#include "common/pad_button_map.h"

namespace {

// Parsing and formatting share this table, so each hat direction reads and writes under one name.
constexpr std::array<std::pair<std::string_view, HatDirection>, 4> kHatDirectionNames = {{
    {"up", kHatUp},
    {"right", kHatRight},
    {"down", kHatDown},
    {"left", kHatLeft},
}};

constexpr std::string_view kHatPrefix = "hat";
constexpr std::string_view kAxisPrefix = "axis";

// A whole decimal number, nothing before or after it.
template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number value{};
  // from_chars stops at the first character that is not part of the number, so the end check
  // refuses trailing text such as "12x". A value that does not fit the type fails with
  // result_out_of_range.
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A hat or axis number: plain digits, at most kLargestPadInputIndex.
std::optional<uint8_t> InputIndex(std::string_view digits) {
  // Signs are refused before conversion because from_chars takes a leading minus. Leading zeros
  // pass, so "07" names index 7.
  if (digits.empty() || digits.front() == '-' || digits.front() == '+') return std::nullopt;
  const std::optional<int> index = WholeNumber<int>(digits);
  if (!index || *index > kLargestPadInputIndex) return std::nullopt;
  return static_cast<uint8_t>(*index);
}

std::optional<PadMapItem> ParseHat(std::string_view text) {
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::optional<uint8_t> hat = InputIndex(text.substr(0, dot));
  if (!hat) return std::nullopt;
  for (const auto& [name, direction] : kHatDirectionNames) {
    // The direction must be the whole rest of the text, so "0.upx" and "0.Up" name nothing.
    if (text.substr(dot + 1) == name) return PadMapItem::Hat(*hat, direction);
  }
  return std::nullopt;
}

std::optional<PadMapItem> ParseAxis(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // The sign is the last character and all before it must be the index: "1-" is axis 1, negative
  // side.
  const char sign = text.back();
  if (sign != '-' && sign != '+') return std::nullopt;
  const std::optional<uint8_t> axis = InputIndex(text.substr(0, text.size() - 1));
  if (!axis) return std::nullopt;
  return PadMapItem::Axis(*axis, sign == '-' ? kAxisNegative : kAxisPositive);
}

}  // namespace

std::string FormatPadMapItem(const PadMapItem& item) {
  switch (item.kind) {
    case PadMapItem::Kind::Buttons:
      break;
    case PadMapItem::Kind::Hat:
      for (const auto& [name, direction] : kHatDirectionNames) {
        if (item.way == direction) return std::string(kHatPrefix) + std::to_string(item.index) + "." + std::string(name);
      }
      break;
    case PadMapItem::Kind::Axis:
      return std::string(kAxisPrefix) + std::to_string(item.index) + (item.way == kAxisNegative ? "-" : "+");
  }
  // A buttons item is written as its decimal mask, with a minus sign when negative.
  return std::to_string(item.mask);
}

std::optional<PadMapItem> ParsePadMapItem(std::string_view text) {
  if (text.starts_with(kHatPrefix)) return ParseHat(text.substr(kHatPrefix.size()));
  if (text.starts_with(kAxisPrefix)) return ParseAxis(text.substr(kAxisPrefix.size()));
  const std::optional<int64_t> mask = WholeNumber<int64_t>(text);
  // Masks may be written signed or unsigned. "-1" and "4294967295" both give buttons word
  // 0xFFFFFFFF through ButtonsWord, though the two items compare unequal.
  if (!mask || *mask < INT32_MIN || *mask > UINT32_MAX) return std::nullopt;
  return PadMapItem::Buttons(*mask);
}

std::string FormatPadButtonMap(const std::array<CapturedItem, kPadButtonCount>& items) {
  std::string line;
  for (int i = 0; i < kPadButtonCount; ++i) {
    // Commas go only before items 2 to 10, so the line always holds nine commas, even when items
    // are empty.
    if (i > 0) line += ',';
    if (items[i]) {
      line += FormatPadMapItem(*items[i]);
    } else if (i == kPadButtonCount - 1) {
      line += '0';  // Start is always written as a number
    }
  }
  return line + "\r\n";
}
