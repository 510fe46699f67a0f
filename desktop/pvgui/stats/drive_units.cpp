/*
 * Converts a drive length only when the two units differ: 150 metres come to 164.04 and are cut to
 * 164 yards.
 */
#include "drive_units.h"

#include <climits>

namespace {

constexpr double YARDS_PER_METER = 1.0936;
constexpr double METERS_PER_YARD = 0.9144;

int Truncate(double value) {
  // Held before the cast, since converting a double outside int's range is undefined.
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

int DriveLengthInStatsUnit(int length, bool roundInMeters, bool statsInYards) {
  if (roundInMeters && statsInYards) return Truncate(length * YARDS_PER_METER);
  if (!roundInMeters && !statsInYards) return Truncate(length * METERS_PER_YARD);
  return length;
}
