// The record over random histories: courses with tees rated for men, women, both or
// neither and now and then a stray value, players of either sex, rounds on random days
// (some days several). Whatever the history: the index never exceeds 54.0, never the
// low index + 5.0 once 20 rounds count, the low index is the lowest revision of the
// year before, and no round counts on a tee without the player's ratings.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <map>
#include <random>
#include <vector>

#include "core/util.h"
#include "stats/handicap_record.h"

namespace {
constexpr int32_t kPlayer = 4;

class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}
  int Range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
  bool Chance(int percent) { return Range(0, 99) < percent; }

 private:
  std::mt19937 engine_;
};

CourseRecord RandomCourse(Random& rng) {
  CourseRecord c;
  std::memset(&c, 0, sizeof c);
  for (int t = 0; t < COURSE_MAX_TEES; ++t) {
    for (int h = 0; h < HOLE_COUNT; ++h) {
      c.holePar[t][h] = rng.Range(3, 5);
      c.holeHandicap[t][h] = rng.Range(0, 19);  // now and then a stray stroke index
    }
    for (int s = 0; s < 2; ++s) {
      if (rng.Chance(30)) continue;  // not rated for this sex
      c.rating[t][s] = rng.Range(600, 790);
      c.slope[t][s] = rng.Range(90, 155);
      if (rng.Chance(3)) c.slope[t][s] = rng.Range(-5, 400);
      if (rng.Chance(3)) c.rating[t][s] = rng.Range(-100000, 100000);
    }
    if (rng.Chance(2)) c.holePar[t][rng.Range(0, 17)] = rng.Range(-9, 200000000);
  }
  return c;
}

// The lowest index of the revisions dated from 364 days before the last day with a
// counting round before the revision's day up to that day, read off the record.
bool ExpectedLow(const HandicapRecord& record, const HandicapRevision& revision, int32_t* low) {
  uint32_t lastDay = 0;
  bool any = false;
  for (const HandicapRound& r : record.counting) {
    const uint32_t day = r.startTime / SECONDS_PER_DAY;
    if (day < revision.day && (!any || day > lastDay)) lastDay = day, any = true;
  }
  if (!any) return false;
  bool found = false;
  for (const HandicapRevision& r : record.revisions) {
    if (r.day > lastDay || r.day + 364 < lastDay) continue;
    if (!found || r.indexTenths < *low) *low = r.indexTenths;
    found = true;
  }
  return found;
}
}  // namespace

TEST(HandicapRecordProperty, CapsLimitAndTeesHoldOverRandomHistories) {
  int cappedSeen = 0, exceptionalSeen = 0, leftOutForSex = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    Random rng(seed);
    std::deque<CourseRecord> courses;
    for (int i = 0; i < 6; ++i) courses.push_back(RandomCourse(rng));
    const int32_t sex = rng.Range(0, 1);
    const int skill = rng.Range(-2, 30);  // strokes over par on a typical day
    std::vector<HandicapRoundInput> rounds;
    std::map<int32_t, std::pair<const CourseRecord*, int>> played;  // round id: course, tee
    uint32_t day = 40000;
    const int count = rng.Range(5, 140);
    for (int i = 0; i < count; ++i) {
      day += rng.Chance(20) ? 0 : static_cast<uint32_t>(rng.Range(1, rng.Chance(5) ? 500 : 30));
      RoundRecord round;
      std::memset(&round, 0, sizeof round);
      round.recordId = i + 1;
      round.startTime = day * SECONDS_PER_DAY + static_cast<uint32_t>(rng.Range(0, 86399));
      round.players[0].playerId = kPlayer;
      round.players[0].teeIndex = rng.Range(0, COURSE_MAX_TEES - 1);
      const int form = skill + rng.Range(-8, 12);
      for (int h = 0; h < HOLE_COUNT; ++h)
        round.players[0].strokes[h] = rng.Chance(1) ? 0 : std::max(1, 4 + rng.Range(-1, 1) + (rng.Range(0, 17) < form ? 1 : 0) +
                                                                             (rng.Chance(4) ? rng.Range(2, 9) : 0));
      const CourseRecord* course = &courses[static_cast<size_t>(rng.Range(0, 5))];
      played[round.recordId] = {course, round.players[0].teeIndex};
      HandicapRoundInput input;
      ASSERT_TRUE(HandicapRoundInputOf(kPlayer, round, course, &input));
      rounds.push_back(input);
    }
    const HandicapRecord record = BuildHandicapRecord(kPlayer, sex, rounds);
    for (const HandicapRound& r : record.counting) {
      const auto& [course, tee] = played[r.roundId];
      EXPECT_NE(course->rating[tee][sex], 0) << r.roundId;
      EXPECT_NE(course->slope[tee][sex], 0) << r.roundId;
      EXPECT_EQ(r.ratingTenths, course->rating[tee][sex]);
      EXPECT_EQ(r.slope, course->slope[tee][sex]);
      exceptionalSeen += r.exceptionalTenths != 0;
    }
    for (const HandicapRound& r : record.notCounting)
      leftOutForSex += r.reason == HANDICAP_NOT_RATED_WOMEN || r.reason == HANDICAP_NOT_RATED_MEN;
    EXPECT_EQ(record.counting.size() + record.notCounting.size(), rounds.size());
    for (const HandicapRevision& r : record.revisions) {
      EXPECT_LE(r.indexTenths, INDEX_MAX_TENTHS);
      EXPECT_LE(r.indexTenths, std::max(r.computedTenths, INDEX_MIN_TENTHS));
      int32_t low = 0;
      const bool hasLow = ExpectedLow(record, r, &low);
      EXPECT_EQ(r.hasLow, hasLow ? 1 : 0) << r.day;
      if (hasLow) {
        EXPECT_EQ(r.lowTenths, low) << r.day;
      }
      if (r.roundsCounting >= INDEX_WINDOW && r.hasLow) {
        EXPECT_LE(r.indexTenths, r.lowTenths + 50) << r.day;
      }
      cappedSeen += r.cap != CAP_NONE;
    }
  }
  // The histories reach every rule they check.
  EXPECT_GT(cappedSeen, 0);
  EXPECT_GT(exceptionalSeen, 0);
  EXPECT_GT(leftOutForSex, 0);
}
