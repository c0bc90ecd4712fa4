#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

// The game's numbers are 16-bit where the world state says so. Arithmetic is
// done wide (int or double) and narrowed on store through these helpers. A value
// that does not fit is a bug in the game, never a player's doing: it is reported
// through ReportRangeError, and the program's top level gives the display back
// and reports it.

class RangeError : public std::range_error {
 public:
  explicit RangeError(const std::string& what) : std::range_error(what) {}
};

// Reports a value that does not fit and does not return. Each build gives its
// own: natively it throws RangeError (range_error.cpp), which the program's top
// level catches; the browser build, which has no exceptions, stops the game
// through its page (web/range_error.cpp).
[[noreturn]] void ReportRangeError(const std::string& what);

// Narrows a wide integer to 16 bits; reports a range error when it does not fit.
int16_t Narrow16(long long value);

// Rounds to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4), then
// narrows to 16 bits; reports a range error when the result does not fit.
int16_t Round16(double value);

// Rounds to the nearest integer, halves to even, without narrowing.
double RoundHalfEven(double value);
