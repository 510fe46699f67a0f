#include "drive_units.h"

#include <climits>

namespace {

constexpr double kYardsPerMeter = 1.0936;
constexpr double kMetersPerYard = 0.9144;

int Truncate(double value) {
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

int DriveLengthInStatsUnit(int length, bool roundInMeters, bool statsInYards) {
  if (roundInMeters && statsInYards) return Truncate(length * kYardsPerMeter);
  if (!roundInMeters && !statsInYards) return Truncate(length * kMetersPerYard);
  return length;
}
