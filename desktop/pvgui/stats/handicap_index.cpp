#include "handicap_index.h"

#include <algorithm>
#include <map>

#include "lcwin.h"

namespace {
struct UsedCount {
  int lowest;
  int32_t adjustmentTenths;
};

// How many of the lowest differentials count for n rounds looked at (3..20).
UsedCount UsedFor(int n) {
  if (n <= 3) return {1, -20};
  if (n == 4) return {1, -10};
  if (n == 5) return {1, 0};
  if (n == 6) return {2, -10};
  if (n <= 8) return {2, 0};
  if (n <= 11) return {3, 0};
  if (n <= 14) return {4, 0};
  if (n <= 16) return {5, 0};
  if (n <= 18) return {6, 0};
  if (n == 19) return {7, 0};
  return {8, 0};
}

int PlayerSlot(const RoundRecord& round, int32_t playerId) {
  for (int slot = 0; slot < ROUND_MAX_PLAYERS; ++slot)
    if (round.players[slot].playerId == playerId) return slot;
  return -1;
}
}  // namespace

int64_t RoundHalfAway(int64_t n, int64_t d) {
  return n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d));
}

int32_t IndexCourseHandicap(int32_t indexTenths, int32_t slope, int32_t ratingTenths, int32_t par) {
  // In 1130ths of a stroke: index x slope / 113 in tenths, (rating - par) in tenths.
  const int64_t n = int64_t{indexTenths} * slope + 113 * (int64_t{ratingTenths} - 10 * int64_t{par});
  return static_cast<int32_t>(RoundHalfAway(n, 1130));
}

int32_t StrokesReceived(int32_t courseHandicap, int32_t strokeIndex) {
  if (courseHandicap >= 0) {
    return courseHandicap / HOLE_COUNT + (strokeIndex <= courseHandicap % HOLE_COUNT ? 1 : 0);
  }
  const int32_t back = -courseHandicap;
  return -(back / HOLE_COUNT + (strokeIndex > HOLE_COUNT - back % HOLE_COUNT ? 1 : 0));
}

int RoundDifferentialFor(const PlayerRecord& player, const RoundRecord& round,
                         const CourseRecord& course, RoundDifferential* out) {
  const int slot = PlayerSlot(round, player.recordId);
  if (slot < 0) return 0;
  const RoundPlayer& seat = round.players[slot];
  const int tee = seat.teeIndex;
  if (tee < 0 || tee >= COURSE_MAX_TEES) return 0;
  for (int h = 0; h < HOLE_COUNT; ++h)
    if (seat.strokes[h] <= 0) return 0;

  int32_t rating = course.rating[tee][0], slope = course.slope[tee][0];
  if (player.sex == 1 && course.rating[tee][1] != 0 && course.slope[tee][1] != 0) {
    rating = course.rating[tee][1];
    slope = course.slope[tee][1];
  }
  if (rating == 0 || slope <= 0) return 0;

  int32_t par = 0;
  for (int h = 0; h < HOLE_COUNT; ++h) par += course.holePar[tee][h];
  const bool hasIndex = player.handicapKind == HANDICAP_KIND_USGA_INDEX;
  const int32_t handicap =
      hasIndex ? IndexCourseHandicap(player.handicapValue, slope, rating, par) : 0;

  int64_t adjusted = 0;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    const int32_t holePar = course.holePar[tee][h];
    int32_t strokeIndex = course.holeHandicap[tee][h];
    if (strokeIndex < 1 || strokeIndex > HOLE_COUNT) strokeIndex = h + 1;
    // Net double bogey, or par + 5 without an index.
    const int64_t cap = hasIndex ? int64_t{holePar} + 2 + StrokesReceived(handicap, strokeIndex)
                                 : int64_t{holePar} + 5;
    adjusted += std::min<int64_t>(seat.strokes[h], cap);
  }
  if (out) {
    out->roundId = round.recordId;
    out->startTime = round.startTime;
    out->adjustedGross = static_cast<int32_t>(adjusted);
    // (113 / slope) x (score - rating), in tenths.
    out->differentialTenths =
        static_cast<int32_t>(RoundHalfAway(113 * (10 * adjusted - rating), slope));
  }
  return 1;
}

HandicapIndexResult HandicapIndexFromRounds(const std::vector<RoundDifferential>& rounds) {
  HandicapIndexResult result;
  result.roundsCounting = static_cast<int>(rounds.size());
  std::vector<RoundDifferential> recent(rounds.rbegin(), rounds.rend());
  std::stable_sort(recent.begin(), recent.end(),
                   [](const RoundDifferential& a, const RoundDifferential& b) {
                     return a.startTime > b.startTime;
                   });
  if (recent.size() > INDEX_WINDOW) recent.resize(INDEX_WINDOW);
  const int n = static_cast<int>(recent.size());
  result.roundsLookedAt = n;
  if (n < INDEX_MIN_ROUNDS) return result;

  std::vector<int32_t> differentials;
  for (const RoundDifferential& r : recent) differentials.push_back(r.differentialTenths);
  std::sort(differentials.begin(), differentials.end());
  const UsedCount used = UsedFor(n);
  int64_t sum = 0;
  for (int i = 0; i < used.lowest; ++i) sum += differentials[static_cast<size_t>(i)];
  const int64_t index = RoundHalfAway(sum, used.lowest) + used.adjustmentTenths;
  result.found = 1;
  result.indexTenths = static_cast<int32_t>(std::min<int64_t>(index, INDEX_MAX_TENTHS));
  result.roundsUsed = used.lowest;
  result.adjustmentTenths = used.adjustmentTenths;
  return result;
}

std::vector<RoundDifferential> CountingRoundsOf(const PlayerRecord& player) {
  std::vector<RoundDifferential> counting;
  if (player.recordId == 0) return counting;
  std::map<int32_t, CourseRecord> courses;  // each course read once
  std::map<int32_t, bool> readable;
  RoundRecord round{};
  for (int more = LcWinGetFirstRecord(RECORD_ROUND, &round); more;
       more = LcWinGetNextRecord(RECORD_ROUND, &round)) {
    if (PlayerSlot(round, player.recordId) < 0) continue;
    auto known = readable.find(round.courseId);
    if (known == readable.end()) {
      CourseRecord course{};
      const bool ok = LcWinGetRecordByID(RECORD_COURSE, &course, round.courseId) != 0;
      if (ok) courses[round.courseId] = course;
      known = readable.emplace(round.courseId, ok).first;
    }
    if (!known->second) continue;
    RoundDifferential differential{};
    if (RoundDifferentialFor(player, round, courses[round.courseId], &differential))
      counting.push_back(differential);
  }
  return counting;
}

HandicapIndexResult ComputeHandicapIndex(const PlayerRecord& player) {
  return HandicapIndexFromRounds(CountingRoundsOf(player));
}
