// Properties of the accumulator over many generated rounds.
#include <gtest/gtest.h>

#include <vector>

#include "demo_generator.h"
#include "stats_fixture.h"

namespace {

using T = StatsTotals;

// Slots 0 to 2 of these counters, one per par class, add up to slot 3, all holes. unitOne and
// fairwayUnit stay out of the list: they hold fixed divisors such as 1, 1, 1, 1, where 1 + 1 + 1
// is not 1.
const StatsCounter T::*const kCounters[] = {
    &T::holeCount,   &T::strokeSum,    &T::overParSum,  &T::fairwayChances, &T::eagles,
    &T::birdies,     &T::pars,         &T::bogeys,      &T::doubleBogeys,   &T::triplePlus,
    &T::puttHoleCount, &T::puttSum,    &T::zeroPutts,   &T::onePutts,       &T::twoPutts,
    &T::threePutts,  &T::greensHit,    &T::girPuttSum,  &T::fairwaysHit,    &T::bunkerHoles,
    &T::sandSaves,   &T::driveCount,   &T::driveSum,    &T::penaltySum};

// Widens to 64 bits, so adding three slots cannot overflow an int.
int64_t Sum(const StatsCounter& c, int parClass) { return c[parClass]; }

TEST(StatsProperties, CountersAgreeOnThousandsOfGeneratedRounds) {
  DemoRng rng(4242);
  std::vector<CourseRecord> courses(6);
  for (auto& c : courses) DemoCourse(rng, &c);
  const int32_t ids[4] = {kPlayer, 2, 3, 4};
  for (bool yards : {true, false}) {
    StatsSetUnitsYards(yards);
    StatsReset();
    int added = 0;
    for (int i = 0; i < 3000; ++i) {
      const CourseRecord& course = courses[static_cast<size_t>(rng.Range(0, 5))];
      RoundRecord r;
      DemoRound(rng, course, ids, rng.Range(1, 4), 0, &r);
      r.recordId = i + 1;
      // The player sits in a random slot, or in none.
      const int slot = rng.Range(0, 4);
      // The generator may have placed kPlayer itself, so that id is renamed to 90 first; the
      // chosen slot is then the single one that can hold it.
      for (int k = 0; k < 4; ++k)
        if (r.players[k].playerId == kPlayer) r.players[k].playerId = 90;
      if (slot < 4 && r.players[slot].playerId != 0) r.players[slot].playerId = kPlayer;
      const bool counted = StatsAddRoundOnCourse(kPlayer, r, course) != 0;
      EXPECT_EQ(counted, slot < 4 && r.players[slot].playerId == kPlayer);
      added += counted;

      const StatsTotals& t = StatsCurrent();
      // The checks below run at i = 0, 97, 194 and so on, 31 times in each unit.
      if (i % 97 != 0) continue;
      for (auto c : kCounters)
        EXPECT_EQ(Sum(t.*c, 0) + Sum(t.*c, 1) + Sum(t.*c, 2), Sum(t.*c, 3));
      for (int pc = 0; pc < PAR_CLASS_COUNT; ++pc) {
        EXPECT_EQ(t.eagles[pc] + t.birdies[pc] + t.pars[pc] + t.bogeys[pc] +
                      t.doubleBogeys[pc] + t.triplePlus[pc], t.holeCount[pc]);
        EXPECT_EQ(t.zeroPutts[pc] + t.onePutts[pc] + t.twoPutts[pc] + t.threePutts[pc],
                  t.puttHoleCount[pc]);
        EXPECT_LE(t.greensHit[pc], t.puttHoleCount[pc]);
        EXPECT_LE(t.sandSaves[pc], t.bunkerHoles[pc]);
        EXPECT_LE(t.fairwaysHit[pc], t.fairwayChances[pc]);
        EXPECT_LE(t.driveCount[pc], t.fairwayChances[pc]);
      }
      // A par 3 offers no fairway, so the par 3 holes are all holes less the fairway chances.
      EXPECT_EQ(t.holeCount[PAR_CLASS_3], t.holeCount[3] - t.fairwayChances[3]);
      EXPECT_LE(t.holeCount[3], 18 * t.roundCount);
      EXPECT_LE(t.puttRoundCount, t.roundCount);
      EXPECT_EQ(t.roundCount, added);
      EXPECT_LE(t.firstDate, t.lastDate);
      if (t.low18.par) {
        EXPECT_LE(t.low18.overPar, t.high18.overPar);
      }
      if (t.low9.par) {
        EXPECT_LE(t.low9.overPar, t.high9.overPar);
        EXPECT_LE(t.low9.par, 5 * 9);
      }
    }
    // The sums above would hold for empty totals too; these bounds prove that rounds, both kinds
    // of marks and drives really came in.
    EXPECT_GT(added, 1000);
    EXPECT_NE(StatsCurrent().low18.par, 0);
    EXPECT_NE(StatsCurrent().low9.par, 0);
    EXPECT_GT(StatsCurrent().driveCount[3], 0);
  }
  // StatsReset keeps the unit, so the last pass would otherwise leave metres for the tests after
  // this one.
  StatsSetUnitsYards(true);
}

}  // namespace
