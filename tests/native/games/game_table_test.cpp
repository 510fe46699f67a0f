/*
 * Checks the table of game types row by row against a written-out copy, then the limits on a
 * round's game count, the packing of a result into 32 bits and the installing of a scoring course.
 * The tests build what they need themselves and share only the installed course, which the last
 * test removes again before it ends.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game_fixture.h"
#include "game_rules.h"

namespace {

struct Row {
  const char* name;
  uint32_t flags;
  HoleRule hole;
  SettleRule settle;
};

// Row i describes game type i, since the test looks up both tables by one index. Rows 3 and 4
// share flags and hole rule, so only the name and the settle rule tell them apart.
const Row kExpected[GAME_TYPE_COUNT] = {
    {"skins", 0, SkinsHole, SettleRunningTotal},
    {"skins low total", 0x04, TeamSkinsTotalHole, SettleRunningTotal},
    {"skins low ball", 0x04, TeamSkinsLowBallHole, SettleRunningTotal},
    {"stroke", 0x03, StrokeHole, SettleBestTotal},
    {"stroke diff.", 0x03, StrokeHole, SettleDifference},
    {"nassau", 0, NassauHole, SettleNassau},
    {"nassau low total", 0x04, NassauTeamTotalHole, SettleNassau},
    {"nassau low ball", 0x04, NassauLowBallHole, SettleNassau},
    {"nassau high ball", 0x04, NassauHighBallHole, SettleNassau},
    {"nassau low/total", 0x04, NassauLowTotalHole, SettleNassau},
    {"nassau low/high", 0x04, NassauLowHighHole, SettleNassau},
    {"greenies", 0x01, GreenieHole, SettlePoints},
    {"nicklauses", 0x01, NicklausHole, SettlePoints},
    {"bingobangobongo", 0x01, BingoBangoBongoHole, SettlePoints},
    {"stableford", 0x01, StablefordHole, SettleDifference},
    {"british stableford", 0x01, BritishStablefordHole, SettleBestTotal},
    {"sandies", 0x01, SandieHole, SettlePoints},
};

TEST(GameTable, SeventeenRowsWithNamesFlagsAndRules) {
  for (int i = 0; i < GAME_TYPE_COUNT; ++i) {
    SCOPED_TRACE(i);
    const GameType* type = FindGameType(i);
    // Ends the test on a missing row, because the checks below read through the pointer.
    ASSERT_NE(type, nullptr);
    EXPECT_STREQ(type->name, kExpected[i].name);
    EXPECT_STREQ(GameTypeName(i), kExpected[i].name);
    EXPECT_EQ(type->flags, kExpected[i].flags);
    EXPECT_EQ(type->holeRule, kExpected[i].hole);
    EXPECT_EQ(type->settleRule, kExpected[i].settle);
  }
}

TEST(GameTable, IndexesOutsideTheTableHaveNoRowAndNoName) {
  for (int i : {-1, 17, 18, 255, INT_MIN, INT_MAX}) {
    EXPECT_EQ(FindGameType(i), nullptr) << i;
    EXPECT_STREQ(GameTypeName(i), "") << i;
  }
}

TEST(GameTable, RoundGameCountIsHeldToTheFifteenEntries) {
  RoundRecord r = MakeRound({});
  const std::pair<int, int> cases[] = {{0, 0}, {7, 7}, {15, 15}, {16, 15}, {1000, 15},
                                       {-1, 0}, {INT_MIN, 0}, {INT_MAX, 15}};
  for (auto [stored, used] : cases) {
    r.gameCount = stored;
    EXPECT_EQ(RoundGameCount(r), used) << stored;
  }
}

TEST(GameResultPacking, NumeratorLowDenominatorHighBothSigned) {
  EXPECT_EQ(GAME_RESULT_EMPTY, 0x00010000u);
  EXPECT_EQ(MakeGameResult(0, 1), GAME_RESULT_EMPTY);
  // The numerator -1 fills the low half with FFFF and must not spill into the denominator above
  // it, which stays 1.
  EXPECT_EQ(MakeGameResult(-1, 1), 0x0001FFFFu);
  EXPECT_EQ(MakeGameResult(3, 2), 0x00020003u);
  EXPECT_EQ(ResultNumerator(0x0001FFFFu), -1);
  EXPECT_EQ(ResultDenominator(0xFFFF0005u), -1);
  EXPECT_EQ(ResultNumerator(MakeGameResult(-32768, 4)), -32768);
  EXPECT_EQ(ResultDenominator(MakeGameResult(-32768, 4)), 4);
}

TEST(ScoringCourse, InstallRemoveAndScopedInstall) {
  const CourseRecord course = MakeCourse();
  RemoveScoringCourse();
  EXPECT_EQ(ScoringCourse(), nullptr);
  {
    // Leaving this block must bring back what was installed before it, here no course.
    ScopedScoringCourse scoped(&course);
    EXPECT_EQ(ScoringCourse(), &course);
  }
  EXPECT_EQ(ScoringCourse(), nullptr);
  InstallScoringCourse(&course);
  // The same address comes back, not a copy, so a course has to outlive its installation.
  EXPECT_EQ(ScoringCourse(), &course);
  RemoveScoringCourse();
  EXPECT_EQ(ScoringCourse(), nullptr);
}

}  // namespace
