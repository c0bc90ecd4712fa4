#pragma once
#include <string>

// A sound effect's file, checked before it is loaded: a RIFF wave file of at
// most 5 MB whose header says it lasts at most 10 s. Returns what is wrong with
// it in a few words, or "" when nothing is. Reads no more than the headers.
std::string SoundEffectProblem(const std::string& path);
