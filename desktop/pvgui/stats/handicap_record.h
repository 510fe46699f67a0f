// A player's handicap record after the Rules of Handicapping: every round of the player
// with whether it counts (and why not), the counting rounds in date order with their
// adjusted gross scores and differentials, exceptional-score reductions, and the history
// of revisions with the low index and the soft and hard caps. Platform-free: built from
// rounds and courses handed in, so a test, a fuzz target or the dialog can build it.
//
// Not carried: the playing conditions calculation (it needs the scores of the whole
// field; differentials are taken without it), nine-hole rounds and rounds of 10 to 17
// holes (they need nine-hole ratings and the published expected-score values, which the
// course records do not hold). Such rounds are listed with their reason.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "records.h"
#include "stats/handicap_index.h"

// Why one of the player's rounds does not count; the string table holds the texts from
// IDS_HANDICAP_REASON + the value.
enum HandicapReason {
  HANDICAP_COUNTS = 0,
  HANDICAP_NO_COURSE = 1,         // the course cannot be read
  HANDICAP_NO_TEE = 2,            // the tee index is not one of the course's
  HANDICAP_NOT_RATED_WOMEN = 3,   // a woman on a tee without a women's rating and slope
  HANDICAP_NOT_RATED_MEN = 4,     // a man on a tee without a men's rating and slope
  HANDICAP_STRAY_RATING = 5,      // a rating outside RATING_MIN..MAX_TENTHS
  HANDICAP_STRAY_SLOPE = 6,       // a slope outside SLOPE_MIN..MAX
  HANDICAP_STRAY_PAR = 7,         // a hole par outside HOLE_PAR_MIN..MAX
  HANDICAP_NINE_HOLES = 8,        // exactly nine holes scored
  HANDICAP_PART_ROUND = 9,        // 10 to 17 holes scored
  HANDICAP_FEW_HOLES = 10,        // 1 to 8 holes scored
  HANDICAP_NO_SCORES = 11,        // the player is in the round but scored no hole
  HANDICAP_REASON_COUNT = 12
};

// One round of the player as the record sees it.
struct HandicapRound {
  int32_t roundId = 0;
  uint32_t startTime = 0;
  int32_t courseId = 0;
  int32_t teeIndex = 0;
  HandicapReason reason = HANDICAP_COUNTS;
  int holesScored = 0;
  int64_t gross = 0;              // strokes as played (every hole, when all 18 are scored)
  // Counting rounds only:
  int32_t adjustedGross = 0;
  int32_t ratingTenths = 0;
  int32_t slope = 0;
  int32_t differentialTenths = 0;   // as played
  int32_t reductionTenths = 0;      // exceptional-score reductions it carries, >= 0
  int32_t exceptionalTenths = 0;    // the reduction this round's own score set off: 0, 10, 20
  int hadIndex = 0;                 // an index was in force on the day
  int32_t indexInForceTenths = 0;
  int used = 0;                     // among the lowest of the current index
};

// The differential that counts toward the index: as played less its reductions.
inline int32_t CountedDifferential(const HandicapRound& r) { return r.differentialTenths - r.reductionTenths; }

enum HandicapCap { CAP_NONE = 0, CAP_SOFT = 1, CAP_HARD = 2 };

// One revision, made at the end of a day with a counting round, once 3 rounds count.
struct HandicapRevision {
  uint32_t day = 0;                 // startTime / SECONDS_PER_DAY of the day
  int roundsCounting = 0;           // counting rounds up to and including that day
  int used = 0;
  int32_t adjustmentTenths = 0;
  int32_t computedTenths = 0;       // before the caps (mean rounded, adjusted)
  int32_t indexTenths = 0;          // after the caps and the 54.0 limit
  int hasLow = 0;
  int32_t lowTenths = 0;            // low index of the 365-day window (hasLow)
  HandicapCap cap = CAP_NONE;
};

// The names the record's rows show, once per course.
struct HandicapCourseNames {
  std::string name;
  std::array<std::string, COURSE_MAX_TEES> tees;
};

struct HandicapRecord {
  int32_t playerId = 0;
  int32_t sex = 0;
  std::map<int32_t, HandicapCourseNames> courses;  // by courseId, of the courses read
  std::vector<HandicapRound> counting;      // oldest first
  std::vector<HandicapRound> notCounting;   // oldest first, with their reasons
  std::vector<HandicapRevision> revisions;  // oldest first
  int hasIndex = 0;
  // The current index is revisions.back().indexTenths when hasIndex.
};

// The values of the tee for the sex (0 men, 1 women), or the reason the round on it
// cannot count. Neither sex borrows the other's values.
HandicapReason TeeRatingFor(const CourseRecord& course, int tee, int32_t sex, TeeRating* out);

// What one round of the player gives before the history: which seat, how many holes,
// the tee's values. Rounds in which the player has no seat give 0. course may be null
// (it cannot be read).
struct HandicapRoundInput {
  HandicapRound round;
  std::array<int32_t, HOLE_COUNT> strokes{};
  const CourseRecord* course = nullptr;
};
int HandicapRoundInputOf(int32_t playerId, const RoundRecord& round, const CourseRecord* course,
                         HandicapRoundInput* out);

// The record from the player's rounds in any order (ties of start time keep the order
// given). Builds the history of rules 1 to 5; see handicap_record.cpp.
HandicapRecord BuildHandicapRecord(int32_t playerId, int32_t sex, std::vector<HandicapRoundInput> inputs);

// The course's and the tee's name of a round; empty when the course could not be read
// or the tee is not one of its five.
std::string_view CourseNameOf(const HandicapRecord& record, const HandicapRound& round);
std::string_view TeeNameOf(const HandicapRecord& record, const HandicapRound& round);

// The current index, 0 when there is none.
inline int32_t CurrentIndex(const HandicapRecord& r) {
  return r.hasIndex && !r.revisions.empty() ? r.revisions.back().indexTenths : 0;
}

// The index in force after the day (the last revision made on or before it), or 0 when
// there was none then.
int IndexAfterDay(const HandicapRecord& record, uint32_t day, int32_t* indexTenths);

// The counting rounds that make the current index: the most recent 20, newest first.
std::vector<const HandicapRound*> RecentCountingRounds(const HandicapRecord& record);

// Reads every round with the player in it through the library (from its list of the
// player's rounds; each course read once) and builds the record. A player not yet stored (id 0) has none.
HandicapRecord ReadHandicapRecord(int32_t playerId, int32_t sex);
