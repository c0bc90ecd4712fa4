#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// A file's own bytes made safe to print in a one-line message: at most `limit`
// bytes of `text`, each control, DEL or non-ASCII byte written as \xNN and a
// backslash as \\, with "..." after a cut. A file can then neither rewrite the
// terminal of whoever reads the message nor flood it.
std::string PrintableExcerpt(std::string_view text, std::size_t limit = 24);
