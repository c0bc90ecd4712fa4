#pragma once
#include <string>
#include <string_view>

// Writes a small file of the player's whole or not at all: the text goes to a
// new file of a unique name beside `path` (created afresh, never through a
// link), is flushed to disk, and the file is renamed over `path`; nothing else
// in the folder is touched. A file replaced keeps its permissions (a first one
// gets rw-r--r--); the folder is created when missing. Returns an empty string
// on success, else one line that names the file and the reason, the old file
// left as it was.
std::string WriteWholeFile(const std::string& path, std::string_view text);

// The same for the many files a run makes (the simulator's frames): `bytes` go
// to a new file of a unique name in the folder of `path`, which must exist, and
// it is renamed over `path` (a link there replaced, never written through),
// without waiting for the disk. Returns the system's reason on failure ("No
// space left on device"), nothing left behind; empty on success.
std::string ReplaceFile(const std::string& path, std::string_view bytes);
