/*
 * Checks what one round adds to the shared statistics totals. StatsAddRoundOnCourse finds the
 * player's slot, takes the pars from the tee he played and adds each played hole to its par class
 * and to the slot for all holes; then it updates the best and worst marks and the dates. Each test
 * starts from a reset made by the fixture, and loops over cases reset again so that earlier cases
 * do not add in. The averages are computed by a separate call, and DriveLengthInStatsUnit is
 * tested by itself.
 */
#include <gtest/gtest.h>

#include <climits>

#include "drive_units.h"
#include "stats_fixture.h"

namespace {

// The totals outlive a test and a reset keeps the unit, so both are set here; a test that switches
// to metres then cannot affect the next one.
class StatsTotalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StatsSetUnitsYards(true);
    StatsReset();
  }
  const StatsTotals& t() const { return StatsCurrent(); }
  CourseRecord course_ = StatsCourse();
};

// Holds only while no sum has stopped at an int limit, because a stopped total is no longer the
// sum of its parts.
void ExpectClassSums(const StatsTotals& t) {
  const StatsCounter StatsTotals::*counters[] = {
      &StatsTotals::holeCount,   &StatsTotals::strokeSum,    &StatsTotals::overParSum,
      &StatsTotals::fairwayChances, &StatsTotals::eagles,    &StatsTotals::birdies,
      &StatsTotals::pars,        &StatsTotals::bogeys,       &StatsTotals::doubleBogeys,
      &StatsTotals::triplePlus,  &StatsTotals::puttHoleCount, &StatsTotals::puttSum,
      &StatsTotals::zeroPutts,   &StatsTotals::onePutts,     &StatsTotals::twoPutts,
      &StatsTotals::threePutts,  &StatsTotals::greensHit,    &StatsTotals::girPuttSum,
      &StatsTotals::fairwaysHit, &StatsTotals::bunkerHoles,  &StatsTotals::sandSaves,
      &StatsTotals::driveCount,  &StatsTotals::driveSum,     &StatsTotals::penaltySum};
  for (auto c : counters) {
    const StatsCounter& v = t.*c;
    EXPECT_EQ(v[0] + v[1] + v[2], v[3]);
  }
}

TEST_F(StatsTotalsTest, HolesCountInTheirParClassAndInAllHoles) {
  Holes pars = kPars;
  pars[0] = 6;  // par 6 counts with the par 5s
  pars[1] = 2;  // below 3: counts nowhere
  pars[2] = 0;
  const CourseRecord course = StatsCourse(pars);
  RoundRecord r = StatsRound(Fill(4));
  r.players[0].penalties[1] = 2;  // on the par-2 hole: not counted either
  r.players[0].penalties[3] = 1;
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, r, course));
  // The course starts with 4 par 3s, 10 par 4s and 4 par 5s. Hole 1 moves from the par 4s to the
  // par 5s, and holes 2 and 3 drop out, which leaves 3, 8 and 5.
  EXPECT_EQ(t().holeCount, (StatsCounter{3, 8, 5, 16}));
  EXPECT_EQ(t().strokeSum, (StatsCounter{12, 32, 20, 64}));
  // The par 6 hole sits in the par 5 class but is measured against 6: four holes at 4 - 5 and one
  // at 4 - 6 make -6.
  EXPECT_EQ(t().overParSum, (StatsCounter{3, 0, -6, -3}));
  EXPECT_EQ(t().penaltySum, (StatsCounter{0, 0, 1, 1}));
  EXPECT_EQ(t().fairwayChances, (StatsCounter{0, 8, 5, 13}));
  ExpectClassSums(t());
  EXPECT_EQ(t().roundCount, 1);
}

TEST_F(StatsTotalsTest, ScoreCategoriesByStrokesAgainstPar) {
  const struct {
    int strokes;  // on hole 4, par 5
    StatsCounter StatsTotals::*category;
  } cases[] = {{1, &StatsTotals::eagles},       {2, &StatsTotals::eagles},
               {3, &StatsTotals::eagles},       {4, &StatsTotals::birdies},
               {5, &StatsTotals::pars},         {6, &StatsTotals::bogeys},
               {7, &StatsTotals::doubleBogeys}, {8, &StatsTotals::triplePlus},
               {30, &StatsTotals::triplePlus},  {-4, &StatsTotals::eagles}};
  const StatsCounter StatsTotals::*all[] = {&StatsTotals::eagles, &StatsTotals::birdies,
                                            &StatsTotals::pars,   &StatsTotals::bogeys,
                                            &StatsTotals::doubleBogeys, &StatsTotals::triplePlus};
  for (const auto& c : cases) {
    StatsReset();
    // Only hole 4 gets strokes; 0 means a hole not played, so exactly one hole reaches the
    // categories. That is also why 0 is missing from the cases, while -4 still counts as played.
    Holes s{};
    s[3] = c.strokes;
    ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, StatsRound(s), course_));
    // Going through all six categories also shows that a hole falls into no second one.
    for (auto category : all)
      EXPECT_EQ((t().*category)[PAR_CLASS_5], category == c.category ? 1 : 0) << c.strokes;
  }
}

TEST_F(StatsTotalsTest, PuttsCountOnlyWhenTracked) {
  RoundRecord r = StatsRound(Fill(4), 1);
  // One recorded putt is enough to treat the whole round as tracked, even without the bit.
  r.players[1].putts[0] = 2;
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, r, course_));
  // Untracked bit, but one putt recorded: every hole counts, the zeros as chip-ins.
  EXPECT_EQ(t().puttHoleCount[PAR_CLASS_ALL], 18);
  EXPECT_EQ(t().zeroPutts[PAR_CLASS_ALL], 17);
  EXPECT_EQ(t().twoPutts[PAR_CLASS_ALL], 1);
  EXPECT_EQ(t().puttRoundCount, 1);

  StatsReset();
  r.players[1].putts[0] = 0;
  // Bit k of puttsTracked belongs to slot k, so 1 is slot 0 and 2 is slot 1. With no putt recorded
  // and the wrong bit set, the round counts but its putts do not.
  r.puttsTracked = 1;  // slot 0's bit, not this player's
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, r, course_));
  EXPECT_EQ(t().puttHoleCount[PAR_CLASS_ALL], 0);
  EXPECT_EQ(t().puttRoundCount, 0);
  r.puttsTracked = 2;
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, r, course_));
  // No reset came before this round: the 18 holes are all its own, since the round before added
  // none. The set bit makes holes with 0 putts count.
  EXPECT_EQ(t().puttHoleCount[PAR_CLASS_ALL], 18);
  EXPECT_EQ(t().puttRoundCount, 1);
  EXPECT_EQ(t().roundCount, 2);
}

TEST_F(StatsTotalsTest, GreensInRegulationAndPuttCategories) {
  // A green is hit in regulation when strokes less putts is at most par less 2. For -1 putts, 5 +
  // 1 = 6 is above 2, so the green is missed; the odd number still enters the putt sum and lands
  // in threePutts.
  const struct {
    int hole, strokes, putts;
    bool gir;
    StatsCounter StatsTotals::*category;
  } cases[] = {
      {2, 1, 0, true, &StatsTotals::zeroPutts},    // par 3 ace
      {0, 4, 2, true, &StatsTotals::twoPutts},     // 4 - 2 <= 2
      {0, 4, 1, false, &StatsTotals::onePutts},    // 4 - 1 > 2
      {3, 6, 3, true, &StatsTotals::threePutts},   // par 5: 3 <= 3
      {3, 6, 5, true, &StatsTotals::threePutts},
      {0, 5, -1, false, &StatsTotals::threePutts},  // any other number
  };
  for (const auto& c : cases) {
    StatsReset();
    Holes s{};
    // With a single hole played, the slot for all holes shows that hole's values alone.
    s[c.hole] = c.strokes;
    RoundRecord r = StatsRound(s);
    r.puttsTracked = 1;
    r.players[0].putts[c.hole] = c.putts;
    ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, r, course_));
    SCOPED_TRACE(testing::Message() << c.strokes << "/" << c.putts);
    EXPECT_EQ(t().greensHit[PAR_CLASS_ALL], c.gir ? 1 : 0);
    EXPECT_EQ(t().girPuttSum[PAR_CLASS_ALL], c.gir ? c.putts : 0);
    EXPECT_EQ(t().puttSum[PAR_CLASS_ALL], c.putts);
    EXPECT_EQ((t().*c.category)[PAR_CLASS_ALL], 1);
    EXPECT_EQ(t().zeroPutts[3] + t().onePutts[3] + t().twoPutts[3] + t().threePutts[3], 1);
  }
}

TEST_F(StatsTotalsTest, FairwaysBunkersAndSandSaves) {
  RoundRecord r = StatsRound(Fill(4));
  auto& flags = r.players[0].holeFlags;
  flags[0] = HOLE_FAIRWAY;                 // par 4
  flags[2] = HOLE_FAIRWAY | HOLE_BUNKER;   // par 3: no fairway, a bunker
  flags[3] = HOLE_SAND_SAVE;               // a save counts as a bunker too
  flags[4] = HOLE_BUNKER | HOLE_SAND_SAVE;
  flags[5] = 0x9E;                         // game marks only
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, r, course_));
  EXPECT_EQ(t().fairwaysHit, (StatsCounter{0, 1, 0, 1}));
  // Holes 3, 4 and 5 give one bunker in each class. Hole 5 carries both flags and still counts
  // once, or the total would be 4.
  EXPECT_EQ(t().bunkerHoles, (StatsCounter{1, 1, 1, 3}));
  EXPECT_EQ(t().sandSaves, (StatsCounter{0, 1, 1, 2}));
}

TEST_F(StatsTotalsTest, DrivesOffTheTeeOfParFourAndFiveInTheStatsUnit) {
  RoundRecord r = StatsRound(Fill(4));
  r.players[0].driveLength[0] = 200;  // par 4
  r.players[0].driveLength[2] = 180;  // par 3: never counts
  r.players[0].driveLength[3] = 250;  // par 5
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, r, course_));
  EXPECT_EQ(t().driveCount, (StatsCounter{0, 1, 1, 2}));
  EXPECT_EQ(t().driveSum, (StatsCounter{0, 200, 250, 450}));
  StatsReset();
  r.flags = ROUND_DRIVE_METERS | 0x100;
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, r, course_));
  // 200 m is 218.7 yards and 250 m is 273.4, cut to 218 and 273. Converting the sum instead, 450
  // m, would give 492 and not 491.
  EXPECT_EQ(t().driveSum, (StatsCounter{0, 218, 273, 491}));  // cut per hole
}

TEST(DriveUnits, ConversionByTheRoundsAndTheStatisticsUnit) {
  // The two flags say whether the round is in metres and whether the statistics are in yards; the
  // length changes only when those units differ. Fractions are cut toward zero, so -200 m gives
  // -218 and not -219. Metres to yards grows the number, so it stops at the int limits; yards to
  // metres shrinks it, so INT_MIN still converts.
  const struct {
    int length;
    bool meters, yards;
    int out;
  } cases[] = {{200, true, true, 218},   {200, false, false, 182}, {200, true, false, 200},
               {200, false, true, 200},  {-200, true, true, -218}, {1, true, true, 1},
               {INT_MAX, true, true, INT_MAX}, {INT_MIN, true, true, INT_MIN},
               {INT_MIN, false, false, -1963659047}};
  for (const auto& c : cases)
    EXPECT_EQ(DriveLengthInStatsUnit(c.length, c.meters, c.yards), c.out) << c.length;
}

TEST_F(StatsTotalsTest, RoundsOutsideThePlayerChangeNothing) {
  RoundRecord r = StatsRound(Fill(4));
  r.players[0].playerId = 8;
  EXPECT_FALSE(StatsAddRoundOnCourse(kPlayer, r, course_));
  EXPECT_EQ(t().roundCount, 0);
  EXPECT_EQ(t().holeCount[PAR_CLASS_ALL], 0);
  EXPECT_EQ(t().firstDate, 0u);
}

TEST_F(StatsTotalsTest, ARoundWithoutStrokesCountsButAddsNoHole) {
  RoundRecord r = StatsRound(Holes{});
  // The tracked bit alone makes it a putt round, and the date is taken although no hole counts.
  // The marks keep par 0, which stands for no mark.
  r.puttsTracked = 1;
  r.startTime = 5000;
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, r, course_));
  EXPECT_EQ(t().roundCount, 1);
  EXPECT_EQ(t().puttRoundCount, 1);
  EXPECT_EQ(t().holeCount[PAR_CLASS_ALL], 0);
  EXPECT_EQ(t().low9.par, 0);
  EXPECT_EQ(t().high18.par, 0);
  EXPECT_EQ(t().firstDate, 5000u);
}

TEST_F(StatsTotalsTest, ARoundOnATeeTheCourseCannotHoldIsLeftOut) {
  RoundRecord r = StatsRound(Fill(4));
  // Tracked putts and a start time are set so that a round refused halfway, after some totals were
  // touched, would show up in the checks below.
  r.puttsTracked = 1;
  r.startTime = 5000;
  for (int tee : {-1, 5, INT_MIN, INT_MAX}) {
    StatsReset();
    r.players[0].teeIndex = tee;
    EXPECT_FALSE(StatsAddRoundOnCourse(kPlayer, r, course_)) << tee;
    EXPECT_EQ(t().roundCount, 0);
    EXPECT_EQ(t().puttRoundCount, 0);
    EXPECT_EQ(t().holeCount[PAR_CLASS_ALL], 0);
    EXPECT_EQ(t().firstDate, 0u);
  }
  r.players[0].teeIndex = 4;  // the last tee a course holds
  EXPECT_TRUE(StatsAddRoundOnCourse(kPlayer, r, course_));
  EXPECT_EQ(t().roundCount, 1);
}

TEST_F(StatsTotalsTest, FullRoundMarksKeepTheFirstOnTies) {
  // Over par the rounds come to 5, 1, 5 and 1, with ids 11 to 14. A mark is replaced only by a
  // strictly better or worse score, so the low stays with 12 and the high with 11.
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, StatsRound(OverPar(3, 2), 0, 11), course_));
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, StatsRound(OverPar(1, 0), 0, 12), course_));
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, StatsRound(OverPar(4, 1), 0, 13), course_));
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, StatsRound(OverPar(0, 1), 0, 14), course_));
  EXPECT_EQ(t().low18.overPar, 1);
  EXPECT_EQ(t().low18.par, 72);
  EXPECT_EQ(t().low18.roundId, 12);
  EXPECT_EQ(t().high18.overPar, 5);
  EXPECT_EQ(t().high18.roundId, 11);
  EXPECT_EQ(t().low9.overPar, 0);
  EXPECT_EQ(t().low9.par, 36);
  EXPECT_EQ(t().low9.roundId, 12);  // back nine of round 12, before round 14's front
  // The highest nine is the front of round 13, at 4 over; the 18-hole high belongs to another
  // round, as the marks are kept independently.
  EXPECT_EQ(t().high9.overPar, 4);
  EXPECT_EQ(t().high9.roundId, 13);
}

TEST_F(StatsTotalsTest, NineCandidatesOfAFullRound) {
  const struct {
    int front, back;
    int low, high;
  } cases[] = {{5, 2, 2, 5}, {2, 5, 2, 5}, {3, 3, 3, 3}};
  for (const auto& c : cases) {
    StatsReset();
    ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, StatsRound(OverPar(c.front, c.back)), course_));
    EXPECT_EQ(t().low9.overPar, c.low);
    EXPECT_EQ(t().high9.overPar, c.high);
  }
  // On equal nines the front is the low one: the par of the front differs here.
  Holes pars = kPars;
  pars[0] = 3;  // front par 35, back 36
  const CourseRecord course = StatsCourse(pars);
  StatsReset();
  // Both nines are 3 over, so the scores cannot tell them apart; the pars, 35 and 36, show that
  // the front went to the low mark and the back to the high one.
  Holes s = pars;
  s[0] += 3;
  s[9] += 3;
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, StatsRound(s), course));
  EXPECT_EQ(t().low9.par, 35);
  EXPECT_EQ(t().high9.par, 36);
}

TEST_F(StatsTotalsTest, NineHoleRoundsOfferTheirNineToBothMarks) {
  for (bool front : {true, false}) {
    StatsReset();
    Holes s = OverPar(2, 2);
    // Clears the other nine. The 18-hole marks need strokes on both nines, so they stay at par 0.
    for (int h = front ? 9 : 0; h < (front ? 18 : 9); ++h) s[h] = 0;
    ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, StatsRound(s), course_));
    EXPECT_EQ(t().low18.par, 0);
    EXPECT_EQ(t().high18.par, 0);
    EXPECT_EQ(t().low9.overPar, 2);
    EXPECT_EQ(t().high9.overPar, 2);
    EXPECT_EQ(t().low9.par, 36);
  }
  // A nine broken off counts with the holes it has.
  StatsReset();
  Holes s{};
  // Only the pars of played holes add up: 10 strokes against 4 + 4 is 2 over.
  s[0] = 6;
  s[1] = 4;
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, StatsRound(s), course_));
  EXPECT_EQ(t().low9.par, 8);
  EXPECT_EQ(t().low9.overPar, 2);
}

TEST_F(StatsTotalsTest, DatesCompareUnsigned) {
  // Read as signed, 3000000000 would be negative and become the first date, and 2000000000 would
  // be the last.
  const uint32_t times[] = {3000000000u, 100u, 2000000000u, 4294967295u};
  int id = 1;
  for (uint32_t time : times) {
    RoundRecord r = StatsRound(Fill(4), 0, id++);
    r.startTime = time;
    ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, r, course_));
  }
  EXPECT_EQ(t().firstDate, 100u);
  EXPECT_EQ(t().lastDate, 4294967295u);
}

TEST_F(StatsTotalsTest, AveragesScaleAllCountedHoles) {
  // Without holes there is nothing to divide by, and the average stays 0.
  StatsComputeAverages();
  EXPECT_EQ(t().average18, 0.0);
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, StatsRound(OverPar(9, 9)), course_));
  Holes nine = Fill(5);
  for (int h = 9; h < 18; ++h) nine[h] = 0;
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, StatsRound(nine), course_));
  StatsComputeAverages();
  // 90 + 45 strokes over 27 holes.
  EXPECT_DOUBLE_EQ(t().average18, 135 / (27 * 0.05555555555555555));
  EXPECT_DOUBLE_EQ(t().average9, 135 / (27 * 0.1111111111111111));
  EXPECT_NEAR(t().average18, 90.0, 1e-9);
  EXPECT_NEAR(t().average9, 45.0, 1e-9);
  // A reset clears them; without holes they keep that.
  StatsReset();
  StatsComputeAverages();
  EXPECT_EQ(t().average9, 0.0);
}

TEST_F(StatsTotalsTest, ResetKeepsTheUnitAndTheUnitCounter) {
  StatsSetUnitsYards(false);
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, StatsRound(Fill(4)), course_));
  StatsReset();
  EXPECT_FALSE(t().statsInYards);
  // The count rows divide by these two, so a reset that cleared them would empty those cells.
  EXPECT_EQ(t().unitOne, (StatsCounter{1, 1, 1, 1}));
  EXPECT_EQ(t().fairwayUnit, (StatsCounter{0, 1, 1, 1}));
  EXPECT_EQ(t().roundCount, 0);
  EXPECT_EQ(t().strokeSum, (StatsCounter{0, 0, 0, 0}));
}

TEST_F(StatsTotalsTest, HugeValuesStopAtTheIntLimits) {
  // The limits are reached within one round; the second one checks that adding to a sum already at
  // its limit does not wrap. Plain counts stay exact: 2 rounds of 18 holes are 36.
  RoundRecord r = StatsRound(Fill(INT_MAX));
  for (int h = 0; h < HOLE_COUNT; ++h) {
    r.players[0].penalties[h] = INT_MIN;
    r.players[0].driveLength[h] = INT_MAX;
  }
  r.flags = ROUND_DRIVE_METERS;
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, r, course_));
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, r, course_));
  EXPECT_EQ(t().strokeSum[PAR_CLASS_ALL], INT_MAX);
  EXPECT_EQ(t().penaltySum[PAR_CLASS_ALL], INT_MIN);
  EXPECT_EQ(t().driveSum[PAR_CLASS_ALL], INT_MAX);
  EXPECT_EQ(t().triplePlus[PAR_CLASS_ALL], 36);
  EXPECT_EQ(t().high18.overPar, INT_MAX);
}

}  // namespace
