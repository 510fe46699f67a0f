// The handicap record on hand-worked histories, one rule at a time: revisions at the end
// of each day, the low index of the 365 days before, the soft and hard caps, exceptional
// scores and their reductions, two rounds on one day, net double bogey of the index in
// force, the tees of each sex, rounds that do not count and the walk of a database.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "core/util.h"
#include "lcwin.h"
#include "scratch_database.h"
#include "stats/handicap_record.h"

namespace {
using Holes = std::array<int32_t, HOLE_COUNT>;
constexpr int32_t kPlayer = 9;

// Par 4 on every hole (72), stroke index = the hole's number.
CourseRecord FoursCourse(int32_t menRating, int32_t menSlope, int32_t womenRating = 0, int32_t womenSlope = 0) {
  CourseRecord c;
  std::memset(&c, 0, sizeof c);
  std::strcpy(c.name, "Quarry Oaks");
  std::strcpy(c.teeName[0], "White");
  for (int h = 0; h < HOLE_COUNT; ++h) {
    c.holePar[0][h] = 4;
    c.holeHandicap[0][h] = h + 1;
  }
  c.rating[0][0] = menRating, c.slope[0][0] = menSlope;
  c.rating[0][1] = womenRating, c.slope[0][1] = womenSlope;
  return c;
}

Holes Fours(std::initializer_list<std::pair<int, int32_t>> holes = {}) {
  Holes s;
  s.fill(4);
  for (const auto& [hole, strokes] : holes) s[static_cast<size_t>(hole - 1)] = strokes;
  return s;
}

// A player's rounds, each on a course of its own that the history keeps.
class History {
 public:
  // A round on the day (at the second of the day) of these strokes on tee 0.
  void Strokes(uint32_t day, const CourseRecord& course, const Holes& strokes, uint32_t second = 36000,
               int32_t playerId = kPlayer) {
    courses_.push_back(course);
    RoundRecord round;
    std::memset(&round, 0, sizeof round);
    round.recordId = static_cast<int32_t>(++lastId_);
    round.courseId = 70 + lastId_;
    round.startTime = day * SECONDS_PER_DAY + second;
    round.players[0].playerId = playerId;
    for (int h = 0; h < HOLE_COUNT; ++h) round.players[0].strokes[h] = strokes[static_cast<size_t>(h)];
    HandicapRoundInput input;
    if (HandicapRoundInputOf(kPlayer, round, &courses_.back(), &input)) rounds_.push_back(input);
  }
  // An all-par round on a tee rated 72.0 less the differential, slope 113: the round's
  // differential is exactly that, whatever the index.
  void Differential(uint32_t day, int32_t tenths, uint32_t second = 36000) {
    Strokes(day, FoursCourse(720 - tenths, 113), Fours(), second);
  }
  void Days(uint32_t first, uint32_t last, int32_t tenths) {
    for (uint32_t day = first; day <= last; ++day) Differential(day, tenths);
  }
  HandicapRecord Build(int32_t sex = 0) const { return BuildHandicapRecord(kPlayer, sex, rounds_); }
  std::vector<HandicapRoundInput>& Rounds() { return rounds_; }

 private:
  std::deque<CourseRecord> courses_;  // stays in place as it grows
  std::vector<HandicapRoundInput> rounds_;
  int lastId_ = 0;
};

const HandicapRevision* RevisionOn(const HandicapRecord& record, uint32_t day) {
  for (const HandicapRevision& r : record.revisions)
    if (r.day == day) return &r;
  return nullptr;
}

// One round a day on days 1 to 20, each of the differential.
History Twenty(int32_t tenths) {
  History h;
  h.Days(1, 20, tenths);
  return h;
}
}  // namespace

TEST(HandicapRecord, OneRevisionAtTheEndOfEachDayKeepingItsValueBeforeAndAfterTheCaps) {
  const HandicapRecord record = Twenty(100).Build();
  ASSERT_EQ(record.counting.size(), 20u);
  ASSERT_TRUE(record.hasIndex);
  // No index before the third round; then the table: 10.0 less 2.0, less 1.0, itself,
  // the mean of two less 1.0, and 10.0 from seven rounds on.
  ASSERT_EQ(record.revisions.size(), 18u);
  const int32_t expected[] = {80, 90, 100, 90, 100};
  for (uint32_t day = 3; day <= 20; ++day) {
    SCOPED_TRACE(day);
    const HandicapRevision* r = RevisionOn(record, day);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->roundsCounting, static_cast<int>(day));
    EXPECT_EQ(r->indexTenths, day < 8 ? expected[day - 3] : 100);
    EXPECT_EQ(r->computedTenths, r->indexTenths);
    EXPECT_EQ(r->cap, CAP_NONE);
  }
  EXPECT_EQ(CurrentIndex(record), 100);
  EXPECT_FALSE(record.counting[0].hadIndex);
  EXPECT_FALSE(record.counting[2].hadIndex);  // day 3 begins without one
  EXPECT_TRUE(record.counting[3].hadIndex);
  EXPECT_EQ(record.counting[3].indexInForceTenths, 80);
  // The eight used: of equal differentials, the older first among the last 20.
  int used = 0;
  for (const HandicapRound& r : record.counting) used += r.used;
  EXPECT_EQ(used, 8);
  EXPECT_TRUE(record.counting[0].used);
  EXPECT_FALSE(record.counting[19].used);
  int32_t index = 0;
  EXPECT_FALSE(IndexAfterDay(record, 2, &index));
  EXPECT_TRUE(IndexAfterDay(record, 5, &index));
  EXPECT_EQ(index, 100);
  EXPECT_TRUE(IndexAfterDay(record, 900, &index));
  EXPECT_EQ(index, 100);
}

TEST(HandicapRecord, SoftCapKeepsHalfOfTheRiseAboveThreeFromTheTwentiethRoundOn) {
  // Twenty days of 10.0 make a low index of 8.0 (the third round's revision); twenty of
  // 12.0 then push the 10.0s out one a day.
  History h = Twenty(100);
  h.Days(21, 40, 120);
  const HandicapRecord record = h.Build();
  struct Case {
    uint32_t day;
    int32_t computed, index;
    HandicapCap cap;
  } cases[] = {
      {33, 103, 103, CAP_NONE},   // (7 x 10.0 + 12.0) / 8 = 10.25 -> 10.3
      {36, 110, 110, CAP_NONE},   // 3.0 above the low index: not more
      {37, 113, 112, CAP_SOFT},   // 11.25 -> 11.3; 8.0 + 3.0 + 0.3 / 2 = 11.15 -> 11.2
      {38, 115, 113, CAP_SOFT},   // 8.0 + 3.0 + 0.5 / 2 = 11.25 -> 11.3
      {39, 118, 114, CAP_SOFT},   // 11.75 -> 11.8; 8.0 + 3.0 + 0.4
      {40, 120, 115, CAP_SOFT},   // the index would rise 4.0 above the low: 11.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    const HandicapRevision* r = RevisionOn(record, c.day);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->hasLow);
    EXPECT_EQ(r->lowTenths, 80);
    EXPECT_EQ(r->computedTenths, c.computed);
    EXPECT_EQ(r->indexTenths, c.index);
    EXPECT_EQ(r->cap, c.cap);
  }
  EXPECT_EQ(CurrentIndex(record), 115);
  // Before the 20th counting round nothing is capped, however far above the low.
  History early;
  early.Days(1, 3, 0);
  early.Days(4, 19, 300);
  const HandicapRecord first = early.Build();
  ASSERT_NE(RevisionOn(first, 19), nullptr);
  EXPECT_EQ(RevisionOn(first, 19)->cap, CAP_NONE);
  // The lowest 7 of 19: three 0.0 and four 30.0, 17.1, far above the low of -2.0.
  EXPECT_EQ(RevisionOn(first, 19)->computedTenths, 171);
  EXPECT_EQ(RevisionOn(first, 19)->indexTenths, 171);
}

TEST(HandicapRecord, HardCapHoldsTheIndexAtFiveAboveTheLow) {
  struct Case {
    int32_t later;  // the differential of days 21 to 40
    int32_t index;
    HandicapCap cap;
  } cases[] = {
      {150, 130, CAP_SOFT},  // 8.0 + 3.0 + 4.0 / 2 = 13.0: just at the hard cap
      {160, 130, CAP_HARD},  // 8.0 + 3.0 + 5.0 / 2 = 13.5, held at 13.0
      {300, 130, CAP_HARD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.later);
    History h = Twenty(100);
    h.Days(21, 40, c.later);
    const HandicapRecord record = h.Build();
    const HandicapRevision& last = record.revisions.back();
    EXPECT_EQ(last.day, 40u);
    EXPECT_EQ(last.computedTenths, c.later);
    EXPECT_EQ(last.lowTenths, 80);
    EXPECT_EQ(last.indexTenths, c.index);
    EXPECT_EQ(last.cap, c.cap);
  }
}

TEST(HandicapRecord, LowIndexIsOfTheRevisionsOfThe365DaysUpToTheLastDayPlayed) {
  // Base: the revisions of days 3 to 6 are 8.0, 9.0, 10.0, 9.0; then 10.0.
  History h = Twenty(100);
  h.Days(367, 372, 100);
  const HandicapRecord record = h.Build();
  struct Case {
    uint32_t day;
    int32_t low;
  } cases[] = {
      {367, 80},  // the day before played was day 20
      {368, 80},  // day 367 back to day 3: 365 days
      {369, 90},  // day 3 has left the window; day 4's 9.0 is in it
      {371, 90},  // day 6's 9.0
      {372, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    const HandicapRevision* r = RevisionOn(record, c.day);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->hasLow);
    EXPECT_EQ(r->lowTenths, c.low);
  }
  // A rise after more than a year: the old low index has fallen out, so 12.0 over a
  // low of 10.0 is not capped (over the old 8.0 it would be kept as 11.5).
  History later = Twenty(100);
  later.Days(400, 419, 120);
  const HandicapRecord year = later.Build();
  EXPECT_EQ(RevisionOn(year, 400)->lowTenths, 80);   // the day before played was day 20
  EXPECT_EQ(RevisionOn(year, 401)->lowTenths, 100);  // only day 400's revision is in the year
  const HandicapRevision& last = year.revisions.back();
  EXPECT_EQ(last.day, 419u);
  EXPECT_EQ(last.lowTenths, 100);
  EXPECT_EQ(last.computedTenths, 120);
  EXPECT_EQ(last.indexTenths, 120);
  EXPECT_EQ(last.cap, CAP_NONE);
}

TEST(HandicapRecord, ExceptionalScoreTakesOneOrTwoOffTheMostRecentTwenty) {
  // Twenty days of 20.0: the index is 20.0 when day 21 begins.
  struct Case {
    int32_t differential;
    int32_t reduction;
    int32_t index;
  } cases[] = {
      {131, 0, 191},   // 6.9 below: (13.1 + 7 x 20.0) / 8 = 19.1375
      {130, 10, 181},  // 7.0 below: (12.0 + 7 x 19.0) / 8 = 18.125
      {101, 10, 178},  // 9.9 below: (9.1 + 7 x 19.0) / 8 = 17.7625
      {100, 20, 168},  // 10.0 below: (8.0 + 7 x 18.0) / 8 = 16.75
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.differential);
    History h = Twenty(200);
    h.Differential(21, c.differential);
    const HandicapRecord record = h.Build();
    ASSERT_EQ(record.counting.size(), 21u);
    const HandicapRound& newest = record.counting.back();
    EXPECT_EQ(newest.indexInForceTenths, 200);
    EXPECT_EQ(newest.exceptionalTenths, c.reduction);
    EXPECT_EQ(newest.reductionTenths, c.reduction);
    EXPECT_EQ(CountedDifferential(newest), c.differential - c.reduction);
    EXPECT_EQ(record.counting[0].reductionTenths, 0);  // not among the 20 at that moment
    EXPECT_EQ(record.counting[1].reductionTenths, c.reduction);
    EXPECT_EQ(CurrentIndex(record), c.index);
  }
  // Without an index in force there is no reduction, however low the score.
  History first;
  first.Days(1, 2, 300);
  first.Differential(3, -100);
  for (const HandicapRound& r : first.Build().counting) EXPECT_EQ(r.reductionTenths, 0);
}

TEST(HandicapRecord, TwoExceptionalScoresAddUpAndEachStaysWithItsRounds) {
  History h = Twenty(200);
  h.Differential(21, 125);  // 7.5 below 20.0: 1.0 off days 2 to 21
  h.Differential(22, 100);  // 8.1 below 18.1: 1.0 more off days 3 to 22
  h.Days(23, 42, 200);
  const HandicapRecord record = h.Build();
  EXPECT_EQ(RevisionOn(record, 21)->indexTenths, 181);  // (11.5 + 7 x 19.0) / 8 = 18.0625
  EXPECT_EQ(record.counting[21].indexInForceTenths, 181);
  EXPECT_EQ(record.counting[1].reductionTenths, 10);
  EXPECT_EQ(record.counting[2].reductionTenths, 20);
  EXPECT_EQ(record.counting[20].reductionTenths, 20);
  EXPECT_EQ(record.counting[21].reductionTenths, 10);
  EXPECT_EQ(record.counting[22].reductionTenths, 0);
  // 9.0 + 10.5 + 6 x 18.0 = 127.5 / 8 = 15.94.
  EXPECT_EQ(RevisionOn(record, 22)->indexTenths, 159);
  // Day 40: days 21 and 22 still carry theirs (10.5 and 9.0) among eighteen 20.0s.
  EXPECT_EQ(RevisionOn(record, 40)->indexTenths, 174);
  // Day 41: only day 22's 9.0 is left: (9.0 + 7 x 20.0) / 8 = 18.625.
  EXPECT_EQ(RevisionOn(record, 41)->indexTenths, 186);
  // Day 42: all 20.0 again, 4.1 above the low of 15.9: 15.9 + 3.0 + 0.55 = 19.45 -> 19.5.
  const HandicapRevision* last = RevisionOn(record, 42);
  EXPECT_EQ(last->lowTenths, 159);
  EXPECT_EQ(last->computedTenths, 200);
  EXPECT_EQ(last->indexTenths, 195);
  EXPECT_EQ(last->cap, CAP_SOFT);
}

TEST(HandicapRecord, RoundsOfOneDayUseTheIndexTheDayBeganWithInStartTimeOrder) {
  History h = Twenty(200);
  // Given afternoon first; played morning first. Both are measured against 20.0, the
  // index when the day began, not against the morning's effect.
  h.Differential(21, 128, 14 * 3600);
  h.Differential(21, 125, 8 * 3600);
  const HandicapRecord record = h.Build();
  ASSERT_EQ(record.counting.size(), 22u);
  const HandicapRound& morning = record.counting[20];
  const HandicapRound& afternoon = record.counting[21];
  EXPECT_EQ(morning.differentialTenths, 125);
  EXPECT_EQ(afternoon.differentialTenths, 128);
  EXPECT_EQ(morning.indexInForceTenths, 200);
  EXPECT_EQ(afternoon.indexInForceTenths, 200);
  EXPECT_EQ(morning.exceptionalTenths, 10);
  EXPECT_EQ(afternoon.exceptionalTenths, 10);
  // The morning's reduction reaches day 2; the afternoon's starts at day 3.
  EXPECT_EQ(record.counting[1].reductionTenths, 10);
  EXPECT_EQ(record.counting[2].reductionTenths, 20);
  EXPECT_EQ(morning.reductionTenths, 20);
  EXPECT_EQ(afternoon.reductionTenths, 10);
  // One revision for the day: 10.5 + 11.8 + 6 x 18.0 = 130.3 / 8 = 16.29.
  ASSERT_EQ(record.revisions.size(), 19u);
  EXPECT_EQ(record.revisions.back().day, 21u);
  EXPECT_EQ(record.revisions.back().roundsCounting, 22);
  EXPECT_EQ(CurrentIndex(record), 163);
}

TEST(HandicapRecord, NetDoubleBogeyOfTheIndexInForceOnTheDayAndParPlusFiveBeforeAny) {
  const CourseRecord course = FoursCourse(720, 113);
  History h;
  // Three rounds with a 12 on hole 1 before any index: each counts 9 there.
  for (uint32_t day = 1; day <= 3; ++day) h.Strokes(day, course, Fours({{1, 12}}));
  // Index 5.0 less 2.0 = 3.0 from day 4: 3 strokes, one on stroke index 1 to 3.
  h.Strokes(4, course, Fours({{1, 12}}));
  h.Strokes(4, course, Fours({{4, 12}}), 50000);
  // Index 2.0 (the lowest of five) from day 5: a stroke on stroke index 1 and 2.
  h.Strokes(5, course, Fours({{2, 12}}));
  h.Strokes(5, course, Fours({{3, 12}}), 50000);
  const HandicapRecord record = h.Build();
  ASSERT_EQ(record.counting.size(), 7u);
  const int32_t adjusted[] = {77, 77, 77, 75, 74, 75, 74};
  const int32_t inForce[] = {0, 0, 0, 30, 30, 20, 20};
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(record.counting[i].adjustedGross, adjusted[i]);
    EXPECT_EQ(record.counting[i].hadIndex, i >= 3 ? 1 : 0);
    EXPECT_EQ(record.counting[i].indexInForceTenths, inForce[i]);
    EXPECT_EQ(record.counting[i].gross, 80);
  }
}

TEST(HandicapRecord, EachSexCountsOnlyOnTeesRatedForIt) {
  // Men only, and both.
  const CourseRecord mens = FoursCourse(720, 113);
  const CourseRecord both = FoursCourse(700, 120, 735, 128);
  History h;
  for (uint32_t day = 1; day <= 6; ++day) h.Strokes(day, mens, Fours({{1, 6}}));
  for (uint32_t day = 7; day <= 11; ++day) h.Strokes(day, both, Fours({{1, 6}, {2, 6}}));
  const HandicapRecord woman = h.Build(1);
  ASSERT_EQ(woman.counting.size(), 5u);
  ASSERT_EQ(woman.notCounting.size(), 6u);
  for (const HandicapRound& r : woman.notCounting) EXPECT_EQ(r.reason, HANDICAP_NOT_RATED_WOMEN);
  for (const HandicapRound& r : woman.counting) {
    EXPECT_EQ(r.ratingTenths, 735);
    EXPECT_EQ(r.slope, 128);
    EXPECT_EQ(r.differentialTenths, 22);  // 113 x (76 - 73.5) / 128 = 2.21
  }
  const HandicapRecord man = h.Build(0);
  EXPECT_EQ(man.counting.size(), 11u);
  EXPECT_TRUE(man.notCounting.empty());
  // A man on a tee with only the women's values.
  History m;
  m.Strokes(1, FoursCourse(0, 0, 735, 128), Fours());
  ASSERT_EQ(m.Build(0).notCounting.size(), 1u);
  EXPECT_EQ(m.Build(0).notCounting[0].reason, HANDICAP_NOT_RATED_MEN);
  EXPECT_EQ(m.Build(1).counting.size(), 1u);
}

TEST(HandicapRecord, AWomansRoundsOnMensOnlyTeesDoNotMakeHerIndex) {
  // Six rounds on a tee rated for men only (72.0 / 113) would give 11.0, 12.0, 12.0,
  // 14.0, 16.0 and 18.0 with the men's values: with them the best 3 of 11 make 11.7.
  // Her own five on the women's tee (70.8 / 113) leave the best 1 of 5: 17.2.
  const CourseRecord mens = FoursCourse(720, 113), womens = FoursCourse(0, 0, 708, 113);
  const auto gross = [](int32_t strokes) {
    Holes s = Fours();
    for (int32_t over = strokes - 72, h = 0; over > 0; --over, h = (h + 1) % HOLE_COUNT) s[static_cast<size_t>(h)] += 1;
    return s;
  };
  History h;
  uint32_t day = 1;
  for (int32_t strokes : {83, 84, 84, 86, 88, 90}) h.Strokes(day++, mens, gross(strokes));
  for (int32_t strokes : {88, 89, 90, 91, 92}) h.Strokes(day++, womens, gross(strokes));
  const HandicapRecord record = h.Build(1);
  ASSERT_EQ(record.counting.size(), 5u);
  ASSERT_EQ(record.notCounting.size(), 6u);
  for (const HandicapRound& r : record.notCounting) EXPECT_EQ(r.reason, HANDICAP_NOT_RATED_WOMEN);
  const int32_t differentials[] = {172, 182, 192, 202, 212};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(record.counting[i].differentialTenths, differentials[i]) << i;
  ASSERT_TRUE(record.hasIndex);
  EXPECT_EQ(record.revisions.back().used, 1);
  EXPECT_EQ(CurrentIndex(record), 172);
}

TEST(HandicapRecord, RoundsThatDoNotCountAreListedWithTheirReason) {
  CourseRecord stray = FoursCourse(720, 113);
  for (int h = 0; h < HOLE_COUNT; ++h) stray.holePar[0][h] = 200000000;
  CourseRecord wild = FoursCourse(720, 113);
  wild.slope[0][0] = INT32_MIN;
  CourseRecord farRating = FoursCourse(INT32_MAX, 113);
  CourseRecord badTee = FoursCourse(720, 113);
  const CourseRecord good = FoursCourse(720, 113);
  History h;
  Holes nine = Fours(), twelve = Fours(), five = Fours(), none{};
  for (int i = 9; i < 18; ++i) nine[static_cast<size_t>(i)] = 0;
  for (int i = 12; i < 18; ++i) twelve[static_cast<size_t>(i)] = 0;
  for (int i = 5; i < 18; ++i) five[static_cast<size_t>(i)] = -3;
  h.Strokes(1, stray, Fours());
  h.Strokes(2, wild, Fours());
  h.Strokes(3, farRating, Fours());
  h.Strokes(4, good, nine);
  h.Strokes(5, good, twelve);
  h.Strokes(6, good, five);
  h.Strokes(7, good, none);
  h.Strokes(8, good, Fours(), 36000, 55);  // the player is not in it: not listed
  h.Strokes(9, badTee, Fours());
  h.Rounds().back().round.teeIndex = 6;
  h.Strokes(10, good, Fours());
  h.Rounds().back().course = nullptr;
  const HandicapRecord record = h.Build();
  EXPECT_TRUE(record.counting.empty());
  EXPECT_FALSE(record.hasIndex);
  const HandicapReason expected[] = {HANDICAP_STRAY_PAR,   HANDICAP_STRAY_SLOPE, HANDICAP_STRAY_RATING,
                                     HANDICAP_NINE_HOLES,  HANDICAP_PART_ROUND,  HANDICAP_FEW_HOLES,
                                     HANDICAP_NO_SCORES,   HANDICAP_NO_TEE,      HANDICAP_NO_COURSE};
  ASSERT_EQ(record.notCounting.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(record.notCounting[i].reason, expected[i]) << i;
  EXPECT_EQ(record.notCounting[3].holesScored, 9);
  EXPECT_EQ(record.notCounting[5].holesScored, 5);
  EXPECT_EQ(CourseNameOf(record, record.notCounting[0]), "Quarry Oaks");
  EXPECT_EQ(TeeNameOf(record, record.notCounting[0]), "White");
  EXPECT_EQ(TeeNameOf(record, record.notCounting[7]), "");  // tee 6 of five
  EXPECT_EQ(CourseNameOf(record, record.notCounting[8]), "");  // never read
}

namespace {
class HandicapDatabase : public ScratchDatabaseTest {
 protected:
  void SetUp() override {
    ScratchDatabaseTest::SetUp();
    if (HasFatalFailure()) return;
    course_ = FoursCourse(720, 113);
    ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &course_));
  }
  void Store(int32_t courseId, uint32_t day, const Holes& strokes, int slot, int32_t playerId = kPlayer) {
    RoundRecord round;
    std::memset(&round, 0, sizeof round);
    round.courseId = courseId;
    round.startTime = day * SECONDS_PER_DAY;
    for (int k = 0; k <= slot; ++k) {
      round.players[k].playerId = k == slot ? playerId : 100 + k;
      for (int h = 0; h < HOLE_COUNT; ++h) round.players[k].strokes[h] = strokes[static_cast<size_t>(h)];
    }
    ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
  }
  CourseRecord course_;
};
}  // namespace

TEST_F(HandicapDatabase, ReadsEveryRoundOfThePlayerInAnySlot) {
  Store(course_.recordId, 3, Fours({{1, 6}}), 0);                 // 2.0
  Store(course_.recordId, 1, Fours({{1, 7}}), 3);                 // 3.0, in slot 3
  Store(course_.recordId + 50, 2, Fours(), 1);                    // no such course
  Store(course_.recordId, 4, Fours(), 0, 77);                     // another player's
  Store(course_.recordId, 5, Fours({{1, 5}, {2, 5}, {3, 5}}), 2); // 3.0
  const HandicapRecord record = ReadHandicapRecord(kPlayer, 0);
  ASSERT_EQ(record.counting.size(), 3u);
  EXPECT_EQ(record.counting[0].differentialTenths, 30);
  EXPECT_EQ(record.counting[1].differentialTenths, 20);
  EXPECT_EQ(record.counting[2].differentialTenths, 30);
  EXPECT_EQ(CourseNameOf(record, record.counting[0]), "Quarry Oaks");
  EXPECT_EQ(TeeNameOf(record, record.counting[0]), "White");
  ASSERT_EQ(record.notCounting.size(), 1u);
  EXPECT_EQ(record.notCounting[0].reason, HANDICAP_NO_COURSE);
  EXPECT_EQ(CurrentIndex(record), 0);  // the lowest, 2.0, less 2.0
  EXPECT_FALSE(ReadHandicapRecord(0, 0).hasIndex);
  EXPECT_TRUE(ReadHandicapRecord(0, 0).notCounting.empty());
}
