#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

std::array<int, 4> Sums(const RoundRecord& r, const GameEntry& g, int endHole = -1) {
  std::array<int, 4> s;
  for (int seat = 0; seat < 4; ++seat) s[seat] = SumGameHoles(r, g, seat, endHole);
  return s;
}

class Skins : public ::testing::Test {
 protected:
  void SetUp() override { RemoveScoringCourse(); }
};

// Holes 1 and 2 tied, hole 3 won by seat 1; every later hole tied.
RoundRecord TwoTiesThenSeatOne() {
  Holes b = Fill(4);
  b[2] = 3;
  return MakeRound({Fill(4), b, Fill(4)});
}

TEST_F(Skins, CarriedSkinsGoToTheNextWinner) {
  const RoundRecord r = TwoTiesThenSeatOne();
  const GameEntry g = MakeGame(kSkins, {1, 1, 1, 0}, GAME_OPT_CARRYOVERS);
  EXPECT_EQ(Sums(r, g, 2), (std::array<int, 4>{-3, 6, -3, 0}));
  // The carry count is 0 again: hole 4 won by seat 0 is worth one skin.
  RoundRecord r2 = r;
  r2.players[0].strokes[3] = 3;
  EXPECT_EQ(Sums(r2, g, 3), (std::array<int, 4>{-1, 5, -4, 0}));
}

TEST_F(Skins, WithoutCarryoversTiedSkinsAreLost) {
  const RoundRecord r = TwoTiesThenSeatOne();
  const GameEntry g = MakeGame(kSkins, {1, 1, 1, 0});
  EXPECT_EQ(Sums(r, g), (std::array<int, 4>{-1, 2, -1, 0}));
}

TEST_F(Skins, TieOnTheLastHoleGoesToTheFlaggedSeat) {
  // Holes 16 and 17 tied with carryovers: a carry of 2 into hole 18, tied too.
  Holes a = Fill(4);
  a[0] = 3;  // seat 0 wins hole 1 so the carry starts clean
  RoundRecord r = MakeRound({a, Fill(4), Fill(4), Fill(4)});
  for (int h = 1; h < 15; ++h) r.players[h % 4].strokes[h] = 3;  // hole won outright
  GameEntry g = MakeGame(kSkins, {1, 1, 1 | GAME_SEAT_TIE_WINNER, 1}, GAME_OPT_CARRYOVERS);
  const std::array<int, 4> before = Sums(r, g, 14);
  std::array<int, 4> after = Sums(r, g);
  EXPECT_EQ(after[2] - before[2], 9);
  for (int seat : {0, 1, 3}) EXPECT_EQ(after[seat] - before[seat], -3) << seat;
  // Nobody flagged: the carried skins are lost.
  g.seatFlags[2] = 1;
  EXPECT_EQ(Sums(r, g), before);
  // The flag wins without carryovers, and even when its seat was not in the tie.
  g = MakeGame(kSkins, {1, 1, 1, GAME_SEAT_TIE_WINNER});
  r.players[3].strokes[17] = 6;
  after = Sums(r, g);
  const std::array<int, 4> beforeNoCarry = Sums(r, g, 16);
  EXPECT_EQ(after[3] - beforeNoCarry[3], 3);
  EXPECT_EQ(after[0] - beforeNoCarry[0], -1);
}

TEST_F(Skins, EveryHoleIsZeroSumAmongTheSeatsInTheGame) {
  Holes a = Fill(5), b = Fill(4), c = Fill(4);
  a[4] = 2;
  b[8] = 3;
  c[8] = 3;
  c[12] = 2;
  const RoundRecord r = MakeRound({a, b, c, Fill(6)});
  for (int opt : {0, GAME_OPT_CARRYOVERS}) {
    const GameEntry g = MakeGame(kSkins, {1, 1, 1, 0}, opt);
    const auto s = Sums(r, g);
    EXPECT_EQ(s[0] + s[1] + s[2], 0) << opt;
    EXPECT_EQ(s[3], 0);
  }
}

TEST_F(Skins, TeamLowBallAndLowTotal) {
  // Nets 4, 5 against 4, 6 on hole 1; every other hole 4 each.
  Holes s0 = Fill(4), s1 = Fill(4), s2 = Fill(4), s3 = Fill(4);
  s1[0] = 5;
  s3[0] = 6;
  const RoundRecord r = MakeRound({s0, s1, s2, s3});
  // Low ball: 4 against 4, tied; the rest tied as well.
  EXPECT_EQ(Sums(r, MakeGame(kSkinsLowBall)), (std::array<int, 4>{0, 0, 0, 0}));
  // Low total: 9 beats 10.
  EXPECT_EQ(Sums(r, MakeGame(kSkinsLowTotal)), (std::array<int, 4>{1, 1, -1, -1}));
  // Team B wins hole 3 after two carried ties: worth three each way.
  Holes t2 = Fill(4);
  t2[2] = 3;
  const RoundRecord r2 = MakeRound({Fill(4), Fill(4), t2, Fill(4)});
  const GameEntry g = MakeGame(kSkinsLowBall, {1, 1, 1, 1}, GAME_OPT_CARRYOVERS);
  EXPECT_EQ(Sums(r2, g, 2), (std::array<int, 4>{-3, -3, 3, 3}));
  EXPECT_EQ(Num(GetGameResult(r2, g, 3, -1)), 3);
}

TEST_F(Skins, TeamTieOnTheLastHolePassesOnlyTheCarriedSkins) {
  // Team A wins holes 1 to 16; holes 17 and 18 tied, carryovers on.
  Holes s0 = Fill(3);
  s0[16] = s0[17] = 4;
  const RoundRecord r = MakeRound({s0, Fill(4), Fill(4), Fill(4)});
  GameEntry g = MakeGame(kSkinsLowBall, {1, 1, 1, 1}, GAME_OPT_CARRYOVERS);
  EXPECT_EQ(Sums(r, g), (std::array<int, 4>{16, 16, -16, -16}));  // nobody flagged
  // Team B flagged: the skin carried from hole 17 goes to B, hole 18's own to no one.
  g.seatFlags[3] |= GAME_SEAT_TIE_WINNER;
  EXPECT_EQ(Sums(r, g), (std::array<int, 4>{15, 15, -15, -15}));
  g.seatFlags[3] = 1;
  g.seatFlags[1] |= GAME_SEAT_TIE_WINNER;
  EXPECT_EQ(Sums(r, g), (std::array<int, 4>{17, 17, -17, -17}));
  // Without carryovers nothing is carried, so the flag changes nothing.
  g.options = 0;
  EXPECT_EQ(Sums(r, g), (std::array<int, 4>{16, 16, -16, -16}));
}

TEST(Stroke, HandicapTenTakesTenOffTheGrossTotal) {
  const CourseRecord course = MakeCourse();
  ScopedScoringCourse scoped(&course);
  const RoundRecord r = MakeRound({Fill(5), Fill(4)});
  GameEntry g = MakeGame(kStroke, {1, 1, 0, 0});
  g.handicap[0] = 10;
  EXPECT_EQ(SumGameHoles(r, g, 0, -1), 80);
  EXPECT_EQ(SumGameHoles(r, g, 1, -1), 72);
  EXPECT_EQ(GetGameResult(r, g, 1, -1), MakeGameResult(1, 1));
  EXPECT_EQ(GetGameResult(r, g, 0, -1), MakeGameResult(-1, 1));
  g.handicap[0] = 18;
  EXPECT_EQ(GetGameResult(r, g, 0, -1), MakeGameResult(0, 2));
  g.gameType = kStrokeDiff;
  g.handicap[0] = 12;
  EXPECT_EQ(GetGameResult(r, g, 0, -1), MakeGameResult(-6, 1));  // net 78
  EXPECT_EQ(GetGameResult(r, g, 1, -1), MakeGameResult(6, 1));
}

}  // namespace
