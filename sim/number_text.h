#pragma once
#include <charconv>
#include <optional>
#include <string_view>

// The whole of `text` as a decimal number of type Number: no sign for unsigned
// types, no spaces, nothing left over; nullopt otherwise (also when it does not fit).
template <typename Number>
std::optional<Number> ParseDecimal(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
