// The demo records are valid and realistic enough for the views, games and benchmarks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bounded_text.h"
#include "demo_database.h"
#include "demo_generator.h"
#include "pvdata_test_util.h"
#include "record_readings.h"

namespace {

// The seed is fixed, so a failing course comes up again on the next run.
TEST(DemoGenerator, CoursesHaveRealisticTees) {
  DemoRng rng(11);
  for (int i = 0; i < 200; ++i) {
    CourseRecord c;
    DemoCourse(rng, &c);
    ASSERT_FALSE(FieldText(c.name).empty());
    const int tees = TeeCount(c);
    ASSERT_GE(tees, 2);
    for (int t = 0; t < tees; ++t) {
      const int par = TeeParForDisplay(c, t);
      EXPECT_GE(par, 69);
      EXPECT_LE(par, 73);
      // Eighteen distinct values with 1 as the smallest and 18 as the largest can only be the
      // numbers 1 to 18, each used once; a repeated index would shrink the set to 17.
      std::set<int> indexes;
      for (int h = 0; h < HOLE_COUNT; ++h) {
        EXPECT_GE(c.holePar[t][h], 3);
        EXPECT_LE(c.holePar[t][h], 5);
        EXPECT_GT(c.holeLength[t][h], 80);
        indexes.insert(c.holeHandicap[t][h]);
      }
      EXPECT_EQ(indexes.size(), 18u);
      EXPECT_EQ(*indexes.begin(), 1);
      EXPECT_EQ(*indexes.rbegin(), 18);
      // Ratings are whole tenths, so the allowed range 600 to 780 means 60.0 to 78.0. Slopes are
      // plain whole numbers.
      EXPECT_GE(c.rating[t][0], 600);
      EXPECT_LE(c.rating[t][0], 780);
      EXPECT_GE(c.slope[t][0], 100);
      EXPECT_LE(c.slope[t][0], 155);
    }
    // Tee slots past the count must start with a 0 byte, because an empty name is what ends the
    // list of tees.
    for (int t = tees; t < COURSE_MAX_TEES; ++t) EXPECT_EQ(c.teeName[t][0], 0);
  }
}

TEST(DemoGenerator, PlayersUseAllHandicapKinds) {
  DemoRng rng(12);
  std::set<int> kinds, sexes;
  for (int i = 0; i < 100; ++i) {
    PlayerRecord p;
    DemoPlayer(rng, &p);
    EXPECT_FALSE(FieldText(p.fullName).empty());
    EXPECT_FALSE(FieldText(p.shortName).empty());
    kinds.insert(p.handicapKind);
    sexes.insert(p.sex);
  }
  // Comparing whole sets checks both ways: a missing value fails, and so does a value outside the
  // list.
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(sexes, (std::set<int>{0, 1}));
}

TEST(DemoGenerator, RoundsAreValid) {
  DemoRng rng(13);
  CourseRecord course;
  DemoCourse(rng, &course);
  course.recordId = 5;
  const int32_t ids[] = {1, 7, 8, 9};
  std::set<int> types, startHoles;
  int presses = 0, carryovers = 0, tieWinners = 0, nines = 0, unscored = 0, awards = 0;
  for (int i = 0; i < 3000; ++i) {
    // Both numbers come from i, so each game count goes with one player count: i = 7 gives 4
    // players and 7 games, i = 8 gives 1 player and 8 games. One-player rounds therefore have 0,
    // 4, 8 or 12 games.
    const int players = 1 + i % 4;
    const int games = i % 16;
    RoundRecord r;
    DemoRound(rng, course, ids, players, games, &r);
    ASSERT_EQ(r.courseId, 5);
    ASSERT_EQ(r.gameCount, games);
    ASSERT_TRUE(r.startHole == 0 || r.startHole == 9);
    startHoles.insert(r.startHole);
    // A finish time of 0 marks a round without one, so there is nothing to compare.
    if (r.finishTime) {
      ASSERT_GT(r.finishTime, r.startTime);
    }
    for (int s = 0; s < ROUND_MAX_PLAYERS; ++s) {
      const RoundPlayer& p = r.players[s];
      // Players fill the seats from the front in the order of ids, and the seats after them hold
      // player 0.
      if (s >= players) {
        EXPECT_EQ(p.playerId, 0);
        continue;
      }
      ASSERT_EQ(p.playerId, ids[s]);
      ASSERT_GE(p.teeIndex, 0);
      ASSERT_LT(p.teeIndex, TeeCount(course));
      int scored = 0;
      for (int h = 0; h < HOLE_COUNT; ++h) {
        // Zero strokes means the hole has no score. It is left out of the count and of the limits
        // around par.
        if (p.strokes[h] == 0) continue;
        ++scored;
        const int par = course.holePar[p.teeIndex][h];
        EXPECT_GE(p.strokes[h], par - 2);
        EXPECT_LE(p.strokes[h], par + 4);
        EXPECT_LT(p.putts[h], p.strokes[h]);
        // At least one stroke must remain that is neither putt nor penalty: 4 strokes with 2 putts
        // and 1 penalty pass, 2 putts and 2 penalties do not.
        EXPECT_LT(p.putts[h] + p.penalties[h], p.strokes[h]);
        if (p.holeFlags[h] & (HOLE_NICKLAUS | HOLE_GREENIE | HOLE_BINGO_BANGO_BONGO)) ++awards;
      }
      if (scored == 9) ++nines;
      // This counts players with no score at all as well as those who stopped partway, for example
      // after 5 holes.
      if (scored != 9 && scored != 18) ++unscored;
    }
    for (int k = 0; k < games; ++k) {
      const GameEntry& g = r.games[k];
      ASSERT_GE(g.gameType, 0);
      ASSERT_LE(g.gameType, 16);
      types.insert(g.gameType);
      int seats = 0;
      for (int s = 0; s < ROUND_MAX_PLAYERS; ++s) {
        if (s >= players) {
          EXPECT_EQ(g.seatFlags[s], 0);
        }
        seats += g.seatFlags[s] != 0;
        if (g.seatFlags[s] & GAME_SEAT_TIE_WINNER) ++tieWinners;
      }
      // A game needs two seated players, except in a one-player round, where the single seat is
      // enough.
      EXPECT_GE(seats, players >= 2 ? 2 : 1);
      ASSERT_LE(g.firstHole, g.lastHole);
      ASSERT_LE(g.lastHole, 17);
      ASSERT_TRUE(g.wagerCents >= 0 && g.wagerCents <= 99);
      // The wager is split into whole units and 0 to 99 cents, so either part may be 0 but not
      // both: 0 whole and 50 cents gives 50.
      EXPECT_GT(g.wagerWhole * 100 + g.wagerCents, 0);
      // A press starts after the first hole and needs a bet to press. The search covers entries
      // before k, so a press listed ahead of its bet fails.
      if (g.options & GAME_OPT_PRESS) {
        ++presses;
        EXPECT_GT(g.firstHole, 0);
        bool pressesABet = false;
        for (int b = 0; b < k; ++b) {
          pressesABet = pressesABet || (r.games[b].gameType == g.gameType &&
                                        !(r.games[b].options & GAME_OPT_PRESS));
        }
        EXPECT_TRUE(pressesABet);
      }
      if (g.options & GAME_OPT_CARRYOVERS) ++carryovers;
    }
  }
  // The types were held to 0 to 16 above, so 17 distinct values mean that each one turned up.
  EXPECT_EQ(types.size(), 17u);
  EXPECT_EQ(startHoles.size(), 2u);
  // These floors keep the checks above from passing on nothing: without presses, for example, the
  // press rules would never run.
  EXPECT_GT(presses, 100);
  EXPECT_GT(carryovers, 100);
  EXPECT_GT(tieWinners, 10);
  EXPECT_GT(nines, 100);
  EXPECT_GT(unscored, 100);
  EXPECT_GT(awards, 1000);
}

TEST(DemoGenerator, SameSeedSameRecords) {
  DemoRng a(99), b(99), c(100);
  CourseRecord ca, cb, cc;
  DemoCourse(a, &ca);
  DemoCourse(b, &cb);
  DemoCourse(c, &cc);
  // memcmp looks at every byte, including padding and what follows the end of a text. The records
  // are not cleared here, so the generator has to set all of it for equal seeds to match.
  EXPECT_EQ(0, std::memcmp(&ca, &cb, sizeof ca));
  EXPECT_NE(0, std::memcmp(&ca, &cc, sizeof ca));
}

TEST(DemoDatabase, RoundsEndOnTheDayAskedFor) {
  // The value is 46375 whole days of 86400 seconds, so it falls on midnight and adding 86400 gives
  // the first moment of the next day.
  constexpr uint32_t kDay = 4006800000u;  // 2026-12-21 00:00, a day the generator's own span passes
  for (const uint32_t lastDay : {kDay, kDay - 400u * 86400u}) {
    TempDir dir;
    ASSERT_TRUE(LcWinOpenGolfDatabase(dir.File("demo.gdb").c_str()));
    DemoCounts counts;
    counts.courses = 5;
    counts.players = 8;
    counts.rounds = 400;
    counts.lastDay = lastDay;
    ASSERT_TRUE(WriteDemoRecords(counts));
    // Both start at the far end of their range, so the first round replaces them. With no rounds
    // at all, last stays 0 and the check on the last weeks fails.
    uint32_t first = UINT32_MAX, last = 0;
    RoundRecord r;
    for (int ok = LcWinGetFirstRecord(RECORD_ROUND, &r); ok;
         ok = LcWinGetNextRecord(RECORD_ROUND, &r)) {
      first = std::min(first, r.startTime);
      last = std::max(last, r.startTime);
      if (r.finishTime) EXPECT_GT(r.finishTime, r.startTime);
    }
    EXPECT_LT(last, lastDay + 86400u);             // nothing after that day
    EXPECT_GT(last, lastDay - 30u * 86400u);       // and the last weeks are played
    // The span counts lastDay itself, hence DEMO_DAYS - 1 days back from it.
    EXPECT_GE(first, lastDay - (DEMO_DAYS - 1) * 86400u);
    // The database is closed before dir goes out of scope and before the next pass opens another
    // one.
    LcWinCloseGolfDatabase();
  }
}

TEST(DemoDatabase, WritesTheCountsAskedFor) {
  TempDir dir;
  ASSERT_TRUE(LcWinOpenGolfDatabase(dir.File("demo.gdb").c_str()));
  DemoCounts counts;
  counts.courses = 12;
  counts.players = 300;  // more than the name lists give without repeats
  counts.rounds = 150;
  counts.ownerName = "Pat Owner";
  ASSERT_TRUE(WriteDemoRecords(counts));
  EXPECT_EQ(ListIds(RECORD_COURSE).size(), 12u);
  // The owner is written on top of the 300 players asked for.
  EXPECT_EQ(ListIds(RECORD_PLAYER).size(), 301u);
  EXPECT_EQ(ListIds(RECORD_ROUND).size(), 150u);
  PlayerRecord owner;
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID));
  EXPECT_EQ(FieldText(owner.fullName), "Pat Owner");
  RoundRecord r;
  for (int ok = LcWinGetFirstRecord(RECORD_ROUND, &r); ok; ok = LcWinGetNextRecord(RECORD_ROUND, &r)) {
    CourseRecord c;
    // Each round must point to a stored course and to stored players; a dangling ID fails the
    // read.
    ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &c, r.courseId));
    // Seats are filled from the front, so the first player ID of 0 ends the list.
    for (int s = 0; s < ROUND_MAX_PLAYERS && r.players[s].playerId; ++s) {
      PlayerRecord p;
      ASSERT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &p, r.players[s].playerId));
    }
  }
}

}  // namespace
