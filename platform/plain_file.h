#pragma once
#include <cstddef>
#include <string>

// A file of the game's components read whole. Opened without blocking and read
// from that one descriptor, so a named pipe or a device in a picture's or the
// music's place is refused by its type instead of hanging the start.
struct PlainFile {
  std::string bytes;
  std::string problem;  // empty when read; else why not, for "<path>: <problem>"
};

// Reads the file at `path` when it is a plain file of at most `largest` bytes.
PlainFile ReadPlainFile(const std::string& path, size_t largest);
