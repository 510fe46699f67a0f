#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"

namespace {

class Nassau : public ::testing::Test {
 protected:
  void SetUp() override { RemoveScoringCourse(); }
};

int Result(const RoundRecord& r, const GameEntry& g, int seat) {
  const GameResult result = GetGameResult(r, g, seat, -1);
  EXPECT_EQ(Den(result), 1);
  return Num(result);
}

TEST_F(Nassau, FrontBackAndEighteenEachWonLostOrHalved) {
  Holes a = Fill(4), b = Fill(4);
  a[0] = a[1] = 3;
  b[11] = 3;
  const RoundRecord r = MakeRound({a, b});
  const GameEntry g = MakeGame(kNassau, {1, 1, 0, 0});
  EXPECT_EQ(Result(r, g, 0), 1);   // front +1, back -1, eighteen +1
  EXPECT_EQ(Result(r, g, 1), -1);
  // The card: standings restart on holes 1 and 10.
  std::array<int, HOLE_COUNT> perHole;
  std::array<int, 3> totals;
  WalkGameCard(r, nullptr, g, 0, perHole.data(), totals.data());
  EXPECT_EQ(perHole[1], 2);
  EXPECT_EQ(perHole[8], 2);
  EXPECT_EQ(perHole[9], 0);
  EXPECT_EQ(perHole[11], -1);
  EXPECT_EQ(totals, (std::array<int, 3>{2, -1, 1}));
}

TEST_F(Nassau, ThreePlayersPlayThreeMatches) {
  Holes a = Fill(4);
  a[0] = 3;
  const RoundRecord r = MakeRound({a, Fill(4), Fill(4)});
  const GameEntry g = MakeGame(kNassau, {1, 1, 1, 0});
  // The card: holes up summed over the seat's two matches.
  EXPECT_EQ(SumGameHoles(r, g, 0, 0), 2);
  EXPECT_EQ(SumGameHoles(r, g, 1, 0), -1);
  EXPECT_EQ(SumGameHoles(r, g, 2, 0), -1);
  // Seat 0 wins the front and the eighteen against each; seats 1 and 2 halve theirs.
  EXPECT_EQ(Result(r, g, 0), 4);
  EXPECT_EQ(Result(r, g, 1), -2);
  EXPECT_EQ(Result(r, g, 2), -2);
}

TEST_F(Nassau, FourPlayersEachPairAMatchAPickUpLosesTheHole) {
  // The help's example: Ann wins hole 1 alone; Di picks up on hole 10; every other hole
  // is halved in 4.
  Holes ann = Fill(4), di = Fill(4);
  ann[0] = 3;
  di[9] = 0;
  RoundRecord r = MakeRound({ann, Fill(4), Fill(4), di});
  GameEntry& g = r.games[0];
  g = MakeGame(kNassau);
  g.wagerWhole = 5;
  r.gameCount = 1;
  // Ann: +2 against Bob and against Cy, +3 against Di; Bob and Cy halve, and each wins
  // two against Di (back nine and eighteen).
  const int expected[4] = {7, 0, 0, -7};
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(Result(r, g, seat), expected[seat]) << seat;
  std::array<int, HOLE_COUNT> perHole;
  std::array<int, 3> totals;
  WalkGameCard(r, nullptr, g, 0, perHole.data(), totals.data());
  EXPECT_EQ(perHole[0], 3);  // one up in each of her three matches
  EXPECT_EQ(totals[2], 7);
  WalkGameCard(r, nullptr, g, 3, perHole.data(), totals.data());
  EXPECT_EQ(perHole[9], -3);  // the picked-up hole lost to all three
  EXPECT_EQ(totals[2], -7);
  int money[4];
  GetMoneyTotals(r, -1, money);
  EXPECT_EQ(std::vector<int>(money, money + 4), (std::vector<int>{3500, 0, 0, -3500}));
}

TEST_F(Nassau, APressIsOneBetOverItsOwnHoles) {
  Holes a = Fill(4), b = Fill(4);
  a[0] = a[1] = a[2] = 3;  // before the press
  b[14] = 3;               // hole 15, inside it
  const RoundRecord r = MakeRound({a, b});
  const GameEntry press = MakeGame(kNassau, {1, 1, 0, 0}, GAME_OPT_PRESS, 13, 17);
  EXPECT_EQ(Result(r, press, 0), -1);
  EXPECT_EQ(Result(r, press, 1), 1);
  std::array<int, HOLE_COUNT> perHole;
  std::array<int, 3> totals;
  WalkGameCard(r, nullptr, press, 1, perHole.data(), totals.data());
  for (int h = 0; h < 13; ++h) EXPECT_EQ(perHole[h], 0) << h;
  EXPECT_EQ(perHole[14], 1);
  EXPECT_EQ(perHole[17], 1);
  EXPECT_EQ(totals, (std::array<int, 3>{0, 1, 1}));
}

TEST_F(Nassau, APressAcrossTheTurnRestartsAtTen) {
  Holes a = Fill(4), b = Fill(4);
  a[6] = a[7] = 3;  // holes 7 and 8 for seat 0, wiped at hole 10
  b[10] = 3;        // hole 11 for seat 1
  const RoundRecord r = MakeRound({a, b});
  const GameEntry press = MakeGame(kNassau, {1, 1, 0, 0}, GAME_OPT_PRESS, 6, 11);
  EXPECT_EQ(Result(r, press, 0), -1);
  EXPECT_EQ(Result(r, press, 1), 1);
  GameResult all[4];
  GetGameResults(r, press, -1, all);
  EXPECT_EQ(all[0], MakeGameResult(-1, 1));
  EXPECT_EQ(all[1], MakeGameResult(1, 1));
  // The team forms restart at ten as well, settled seat by seat or all at once.
  const RoundRecord team = MakeRound({a, Fill(4), b, Fill(4)});
  for (int type : {kNassauLowTotal, kNassauLowBall, kNassauHighBall, kNassauLowTotalMix,
                   kNassauLowHigh}) {
    const GameEntry teamPress = MakeGame(type, {1, 1, 1, 1}, GAME_OPT_PRESS, 6, 11);
    GetGameResults(team, teamPress, -1, all);
    for (int seat = 0; seat < 4; ++seat) {
      // Hole 11 only: team B's low ball and total win it, the high balls halve it.
      const int want = type == kNassauHighBall ? 0 : seat < 2 ? -1 : 1;
      EXPECT_EQ(Result(team, teamPress, seat), want) << type << " seat " << seat;
      EXPECT_EQ(all[seat], MakeGameResult(want, 1)) << type << " seat " << seat;
    }
  }
}

TEST_F(Nassau, NineHoleRoundRepeatsTheFrontBetForTheEighteen) {
  Holes a = Fill(4);
  a[3] = 3;
  const RoundRecord r = MakeRound({NineOnly(a, true), NineOnly(Fill(4), true)});
  const GameEntry g = MakeGame(kNassau, {1, 1, 0, 0});
  EXPECT_EQ(Result(r, g, 0), 2);
  EXPECT_EQ(Result(r, g, 1), -2);
}

TEST_F(Nassau, TeamComparisonsByType) {
  // Hole 1 nets 3, 5 against 4, 4; every other hole halved in every form.
  Holes s0 = Fill(4), s1 = Fill(4);
  s0[0] = 3;
  s1[0] = 5;
  const RoundRecord r = MakeRound({s0, s1, Fill(4), Fill(4)});
  const struct {
    int type;
    int holeOne;  // seat 0's standing after hole 1
  } cases[] = {
      {kNassauLowTotal, 0},     // 8 against 8
      {kNassauLowBall, 1},      // 3 against 4
      {kNassauHighBall, -1},    // 5 against 4
      {kNassauLowTotalMix, 1},  // low ball +1, total halved
      {kNassauLowHigh, 0},      // low ball +1, high ball -1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const GameEntry g = MakeGame(c.type);
    EXPECT_EQ(SumGameHoles(r, g, 0, 0), c.holeOne);
    EXPECT_EQ(SumGameHoles(r, g, 1, 0), c.holeOne);
    EXPECT_EQ(SumGameHoles(r, g, 2, 0), -c.holeOne);
    EXPECT_EQ(SumGameHoles(r, g, 3, 0), -c.holeOne);
    EXPECT_EQ(Result(r, g, 0), 2 * c.holeOne);  // front and eighteen
    EXPECT_EQ(Result(r, g, 3), -2 * c.holeOne);
  }
}

TEST_F(Nassau, TwoWayHolesCountTwice) {
  // Team A low ball and team total both better on hole 12: two points on one hole.
  Holes s0 = Fill(4);
  s0[11] = 3;
  const RoundRecord r = MakeRound({s0, Fill(4), Fill(4), Fill(4)});
  const GameEntry g = MakeGame(kNassauLowTotalMix);
  EXPECT_EQ(SumGameHoles(r, g, 0, 11), 2);
  EXPECT_EQ(SumGameHoles(r, g, 2, 11), -2);
  EXPECT_EQ(Result(r, g, 1), 2);
}

TEST_F(Nassau, TeamGamesCountSeatsOutsideTheGame) {
  // Seat 3 is not in the game but its net still makes team B's score.
  Holes s3 = Fill(4);
  s3[0] = 2;
  const RoundRecord r = MakeRound({Fill(4), Fill(4), Fill(4), s3});
  const GameEntry g = MakeGame(kNassauLowBall, {1, 1, 1, 0});
  EXPECT_EQ(SumGameHoles(r, g, 0, 0), -1);
  EXPECT_EQ(SumGameHoles(r, g, 2, 0), 1);
  EXPECT_EQ(Result(r, g, 3), 0);  // not in the game: 0/1
}

}  // namespace
