/*
 * Converts the game's wide arithmetic back to 16-bit stores, and reports any value that would not
 * fit rather than letting it wrap or truncate.
 */
#include "game/world/numbers.h"

#include <cmath>
#include <limits>

int16_t Narrow16(long long value) {
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
    ReportRangeError("16-bit range error: " + std::to_string(value) + " does not fit in a 16-bit integer");
  }
  return static_cast<int16_t>(value);
}

double RoundHalfEven(double value) {
  // Explicit rather than std::nearbyint, so no library's rounding mode matters.
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff < 0.5) return floor;
  if (diff > 0.5) return floor + 1.0;
  // An exact half goes to the even neighbour. For 2.5 the floor is 2 and fmod gives 0, so the
  // result is 2; for -2.5 the floor is -3 and fmod gives -1, so the result is -2.
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

int16_t Round16(double value) {
  if (!std::isfinite(value)) {
    ReportRangeError("16-bit range error: a non-finite value does not fit in a 16-bit integer");
  }
  const double rounded = RoundHalfEven(value);
  // Checked on the rounded value, so 32767.4 still fits.
  if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max()) {
    ReportRangeError("16-bit range error: " + std::to_string(value) + " does not fit in a 16-bit integer");
  }
  return static_cast<int16_t>(rounded);
}
