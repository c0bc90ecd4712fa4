#pragma once
#include <string>

// The folder of the running program, where its components/ folder lies, without
// a trailing slash. Read from /proc/self/exe; throws std::runtime_error naming
// the problem when that link cannot be read.
std::string ProgramFolder();
