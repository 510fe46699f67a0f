// A handicap index computed from the player's own rounds, after the world handicap
// system: adjusted gross scores capped at net double bogey, score differentials, and
// the index from the lowest differentials of the most recent 20 counting rounds.
// Platform-free; all arithmetic in whole numbers of tenths, so every build agrees.
//
// Not carried: the playing conditions calculation, the soft and hard caps against the
// low index of the last year, exceptional score reductions, and nine-hole rounds (only
// complete 18-hole rounds count).
#pragma once

#include <cstdint>
#include <vector>

#include "records.h"

constexpr int INDEX_WINDOW = 20;         // most recent counting rounds looked at
constexpr int INDEX_MIN_ROUNDS = 3;      // fewer give no index
constexpr int32_t INDEX_MAX_TENTHS = 540;

// n / d rounded to the nearest whole number, halves away from zero; d > 0.
int64_t RoundHalfAway(int64_t n, int64_t d);

// Course handicap of an index (tenths) on a tee: index x slope / 113 + (rating - par),
// rounded to the nearest whole number. Rating in tenths, par in strokes.
int32_t IndexCourseHandicap(int32_t indexTenths, int32_t slope, int32_t ratingTenths, int32_t par);

// Strokes received on the hole of stroke index 1..18 (others are taken as the hole's
// place, 1 to 18, by the caller): one on every hole from 18 up, a second from 36 up;
// a plus handicap gives strokes back from stroke index 18 down.
int32_t StrokesReceived(int32_t courseHandicap, int32_t strokeIndex);

// What one round gives for the player, when it counts.
struct RoundDifferential {
  int32_t roundId;
  uint32_t startTime;
  int32_t adjustedGross;        // strokes
  int32_t differentialTenths;
};

// The round's adjusted gross score and differential for the player on the course, or
// 0 when the round does not count: the player in no slot, a hole without a stroke, a
// tee index outside the course, no rating or slope for the player's sex (the women's
// values for sex 1 when both are set, else the men's). A player whose handicapKind is
// the USGA index receives strokes from it; any other player caps each hole at par + 5.
int RoundDifferentialFor(const PlayerRecord& player, const RoundRecord& round,
                         const CourseRecord& course, RoundDifferential* out);

struct HandicapIndexResult {
  int found = 0;                 // nonzero when there is an index
  int32_t indexTenths = 0;
  int roundsCounting = 0;        // counting rounds in all
  int roundsLookedAt = 0;        // of them the most recent, up to 20
  int roundsUsed = 0;            // lowest differentials averaged
  int32_t adjustmentTenths = 0;  // -20, -10 or 0
};

// The index from counting rounds in any order: the most recent 20 by start time
// (a later place in the list wins a tie), the lowest of them by the table of counts,
// their mean rounded to the nearest tenth, the adjustment, at most 54.0.
HandicapIndexResult HandicapIndexFromRounds(const std::vector<RoundDifferential>& rounds);

// Every round of the database the player counts in, read through the library, and the
// index from them.
std::vector<RoundDifferential> CountingRoundsOf(const PlayerRecord& player);
HandicapIndexResult ComputeHandicapIndex(const PlayerRecord& player);
