// The arithmetic of a handicap index after the Rules of Handicapping: rounding, course
// handicaps, strokes received, a round's adjusted gross score and score differential,
// and the index from a list of differentials by the table of counts. The record that
// strings rounds into a history (caps, exceptional scores) is in handicap_record.h.
// Platform-free; all arithmetic in whole numbers of tenths, held in range, so every
// build agrees and no stray value can overflow it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "records.h"

constexpr int INDEX_WINDOW = 20;         // most recent counting rounds looked at
constexpr int INDEX_MIN_ROUNDS = 3;      // fewer give no index
constexpr int32_t INDEX_MAX_TENTHS = 540;
// No index below this: a plus index of 54.0 is already far past any golfer, and it keeps
// a sum of stray differentials from wrapping.
constexpr int32_t INDEX_MIN_TENTHS = -540;

// What a tee must carry for a round on it to count; anything outside is a stray value
// of a damaged or handheld record. The slope range is the published one.
constexpr int32_t RATING_MIN_TENTHS = 400;
constexpr int32_t RATING_MAX_TENTHS = 900;
constexpr int32_t SLOPE_MIN = 55;
constexpr int32_t SLOPE_MAX = 155;
constexpr int32_t HOLE_PAR_MIN = 3;
constexpr int32_t HOLE_PAR_MAX = 7;

// n / d rounded to the nearest whole number, halves away from zero; 0 when d <= 0. Safe
// for every n: nothing is doubled.
int64_t RoundHalfAway(int64_t n, int64_t d);

// Course handicap of an index (tenths) on a tee: index x slope / 113 + (rating - par),
// rounded to the nearest whole number. Rating in tenths, par in strokes. Held within
// +-10,000 strokes.
int32_t IndexCourseHandicap(int32_t indexTenths, int32_t slope, int32_t ratingTenths, int32_t par);

// Strokes received on the hole of stroke index 1..18 (others are taken as the hole's
// place, 1 to 18, by the caller): one on every hole from 18 up, a second from 36 up;
// a plus handicap gives strokes back from stroke index 18 down.
int32_t StrokesReceived(int32_t courseHandicap, int32_t strokeIndex);

// The rated values of one tee for one sex, all checked to be in range.
struct TeeRating {
  int32_t ratingTenths;
  int32_t slope;
  int32_t par;  // sum of the hole pars
  std::array<int32_t, HOLE_COUNT> holePar;
  std::array<int32_t, HOLE_COUNT> strokeIndex;  // 1..18; a stray one is the hole's place
};

// Adjusted gross score of 18 hole scores (each > 0) on the tee: each hole
// counts at most net double bogey, par + 2 + the strokes the course handicap of the
// index in force gives on it; before the player has an index (hasIndex 0), par + 5.
int32_t AdjustedGrossScore(const std::array<int32_t, HOLE_COUNT>& strokes, const TeeRating& tee,
                           int hasIndex, int32_t indexTenths);

// Score differential: (113 / slope) x (adjusted gross - course rating), in
// tenths, halves away from zero.
int32_t ScoreDifferential(int32_t adjustedGross, const TeeRating& tee);

// The table of counts: how many of the lowest differentials count for n looked at (3..20),
// and the adjustment for 3, 4 and 6 rounds.
struct IndexTableRow {
  int lowest;
  int32_t adjustmentTenths;  // -20, -10 or 0
};
IndexTableRow IndexTableFor(int lookedAt);

struct IndexFromDifferentials {
  int found = 0;                // nonzero from 3 differentials on
  int lookedAt = 0;             // min(count, 20)
  int used = 0;                 // lowest averaged
  int32_t adjustmentTenths = 0;
  int32_t indexTenths = 0;      // mean rounded to a tenth plus the adjustment; no limit
};

// The index of the most recent differentials, newest last: the last 20 are looked at,
// the lowest of them by the table averaged and rounded to a tenth, halves away from
// zero, then adjusted; not yet held to the 54.0 limit, and never below INDEX_MIN_TENTHS,
// so no stray differential wraps it.
IndexFromDifferentials IndexOfDifferentials(const int32_t* newestLast, size_t count);
inline IndexFromDifferentials IndexOfDifferentials(const std::vector<int32_t>& newestLast) {
  return IndexOfDifferentials(newestLast.data(), newestLast.size());
}

// The index as given out: within INDEX_MIN_TENTHS..INDEX_MAX_TENTHS (the 54.0 limit).
int32_t IndexWithinLimits(int64_t tenths);
