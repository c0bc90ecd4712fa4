#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "common/pad_button_map.h"

namespace {

// Splits the text into items at commas and line ends (CR, LF or CR LF). A line
// end closing the text starts no further item, so "1,2\r\n" holds two items.
std::vector<std::string_view> SplitItems(std::string_view text) {
  std::vector<std::string_view> items;
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != ',' && c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    items.push_back(text.substr(start, i - start));
    i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    start = i;
  }
  const bool closedByLineEnd = !text.empty() && (text.back() == '\r' || text.back() == '\n');
  if (!text.empty() && !closedByLineEnd) items.push_back(text.substr(start));
  return items;
}

// Hand-edited files may carry blanks around a number; they mean nothing.
std::string_view TrimBlanks(std::string_view item) {
  while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
  while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
  return item;
}

std::string DescribeItem(std::string_view source, int position, std::string_view item) {
  return std::string(source) + ": item " + std::to_string(position) + " (\"" + std::string(item) + "\", " +
         kPadButtonNames[position - 1] + ")";
}

}  // namespace

PadButtonMapResult ParsePadButtonMap(std::string_view text, std::string_view source) {
  const std::vector<std::string_view> items = SplitItems(text);
  if (items.size() < kPadButtonCount) {
    return {std::nullopt, std::string(source) + ": holds " + std::to_string(items.size()) +
                              " items, but a pad button map needs " + std::to_string(kPadButtonCount)};
  }

  PadButtonMap map;
  for (int i = 0; i < kPadButtonCount; ++i) {
    const std::string_view item = TrimBlanks(items[i]);
    if (item.empty()) continue;  // a button never captured reads 0

    int16_t value = 0;
    const auto [end, status] = std::from_chars(item.data(), item.data() + item.size(), value);
    if (status == std::errc::result_out_of_range) {
      return {std::nullopt, DescribeItem(source, i + 1, items[i]) + " does not fit in 16 bits"};
    }
    if (status != std::errc() || end != item.data() + item.size()) {
      return {std::nullopt, DescribeItem(source, i + 1, items[i]) + " is not a number"};
    }
    map.masks[i] = value;
  }
  return {map, {}};
}

PadButtonMapText ReadPadButtonMapText(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {PadButtonMapText::Status::Missing, path, {}, {}};
  if (!std::filesystem::is_regular_file(path, error)) return {PadButtonMapText::Status::Unreadable, path, {}, {}};
  std::ifstream file(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (!file.is_open() || file.bad()) return {PadButtonMapText::Status::Unreadable, path, {}, {}};
  return {PadButtonMapText::Status::Read, path, std::move(text), {}};
}

PadButtonMapResult ParsePadButtonMap(const PadButtonMapText& file) {
  switch (file.status) {
    case PadButtonMapText::Status::Read:
      return ParsePadButtonMap(file.text, file.source);
    case PadButtonMapText::Status::Missing:
      return {std::nullopt, "no pad button map found at " + file.source + "; Stepgrid makes one"};
    case PadButtonMapText::Status::Unreadable:
      break;
  }
  return {std::nullopt, file.source + ": the pad button map cannot be read" +
                            (file.problem.empty() ? "" : ": " + file.problem)};
}

PadButtonMapResult ReadPadButtonMapFile(const std::string& path) {
  return ParsePadButtonMap(ReadPadButtonMapText(path));
}
