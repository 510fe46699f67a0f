#include <gtest/gtest.h>

#include <climits>

#include "game_fixture.h"

namespace {

class GameWalk : public ::testing::Test {
 protected:
  void SetUp() override { InstallScoringCourse(&course_); }
  void TearDown() override { RemoveScoringCourse(); }
  CourseRecord course_ = MakeCourse();
};

Holes Card(const RoundRecord& r, const GameEntry& g, int seat, std::array<int, 3>* totals) {
  Holes perHole;
  perHole.fill(-99);
  totals->fill(-99);
  WalkGameCard(r, nullptr, g, seat, perHole.data(), totals->data());
  return perHole;
}

TEST_F(GameWalk, StrokeSumsTheNetScoresOfTheGamesRange) {
  const RoundRecord r = MakeRound({Fill(4), Fill(5)});
  GameEntry g = MakeGame(kStroke, {1, 1, 0, 0});
  EXPECT_EQ(SumGameHoles(r, g, 0, -1), 72);
  EXPECT_EQ(SumGameHoles(r, g, 1, -1), 90);
  EXPECT_EQ(SumGameHoles(r, g, 0, 8), 36);
  EXPECT_EQ(SumGameHoles(r, g, 0, 0), 4);
  EXPECT_EQ(SumGameHoles(r, g, 2, -1), 0);  // not in the game
  g.handicap[0] = 10;
  EXPECT_EQ(SumGameHoles(r, g, 0, -1), 62);
  g.firstHole = 9;
  EXPECT_EQ(SumGameHoles(r, g, 0, -1), 36 - 5);  // indexes 1..10: five on the back nine
}

TEST_F(GameWalk, BackNineGameLeavesTheFrontCellsEmpty) {
  const RoundRecord r = MakeRound({Fill(4)});
  const GameEntry g = MakeGame(kStroke, {1, 0, 0, 0}, 0, 9, 17);
  std::array<int, 3> totals;
  const Holes perHole = Card(r, g, 0, &totals);
  for (int h = 0; h < HOLE_COUNT; ++h) EXPECT_EQ(perHole[h], h < 9 ? 0 : 4) << h;
  EXPECT_EQ(totals, (std::array<int, 3>{0, 36, 36}));
}

TEST_F(GameWalk, ARoundStartedOnTenWalksTheBackNineFirst) {
  // Seat 0 wins holes 10 and 11 outright, seat 1 wins hole 1: carried standings.
  Holes a = Fill(4), b = Fill(4);
  a[9] = a[10] = 3;
  b[0] = 3;
  const RoundRecord r = MakeRound({a, b}, 9);
  const GameEntry g = MakeGame(kSkins, {1, 1, 0, 0});
  std::array<int, 3> totals;
  const Holes perHole = Card(r, g, 0, &totals);
  EXPECT_EQ(perHole[9], 1);
  EXPECT_EQ(perHole[10], 2);
  EXPECT_EQ(perHole[17], 2);  // standing after the first nine played
  EXPECT_EQ(perHole[0], 1);
  EXPECT_EQ(perHole[8], 1);   // standing at the very end of the walk
  EXPECT_EQ(totals, (std::array<int, 3>{1, 2, 1}));
  // The end hole of the whole round is hole 9.
  EXPECT_EQ(SumGameHoles(r, g, 0, -1), 1);
  EXPECT_EQ(SumGameHoles(r, g, 0, 17), 2);  // hole 18 comes after the back nine
}

TEST_F(GameWalk, AHoleWithoutAScoreEarnsNothingAndWinsNothing) {
  Holes a = Fill(4);
  a[3] = 0;
  const RoundRecord r = MakeRound({a, Fill(5)});
  const GameEntry g = MakeGame(kStroke, {1, 1, 0, 0});
  std::array<int, 3> totals;
  Holes perHole = Card(r, g, 0, &totals);
  EXPECT_EQ(perHole[3], 0);
  EXPECT_EQ(totals[2], 68);
  perHole = Card(r, g, 1, &totals);
  EXPECT_EQ(perHole[3], 5);
  EXPECT_EQ(totals[2], 90);

  // Skins among four: seat 1 wins hole 4 alone while seat 0 has no score there, and
  // seat 0 pays that skin like the others.
  Holes c = Fill(5);
  c[3] = 3;
  const RoundRecord r2 = MakeRound({a, c, Fill(6), Fill(6)});
  const GameEntry skins = MakeGame(kSkins);
  EXPECT_EQ(SumGameHoles(r2, skins, 0, -1), 17 * 3 - 1);
  EXPECT_EQ(SumGameHoles(r2, skins, 1, -1), -17 + 3);
  EXPECT_EQ(SumGameHoles(r2, skins, 2, -1), -18);
  perHole = Card(r2, skins, 0, &totals);
  EXPECT_EQ(perHole[2], 9);
  EXPECT_EQ(perHole[3], 8);  // the standing after the hole seat 0 picked up
  // Among two, the seats outside the game do not tie hole 4 either.
  EXPECT_EQ(SumGameHoles(r2, MakeGame(kSkins, {1, 1, 0, 0}), 1, -1), -16);
}

TEST_F(GameWalk, HolePointsCardShowsEachHoleAndCarriesTheCount) {
  // Greenies with carryovers: par 3s are holes 3, 7, 11, 16; seat 1 takes the third.
  RoundRecord r = MakeRound({Fill(3), Fill(3)});
  r.players[1].holeFlags[10] = HOLE_GREENIE;
  const GameEntry g = MakeGame(kGreenies, {1, 1, 0, 0}, GAME_OPT_CARRYOVERS);
  std::array<int, 3> totals;
  const Holes perHole = Card(r, g, 1, &totals);
  for (int h = 0; h < HOLE_COUNT; ++h) EXPECT_EQ(perHole[h], h == 10 ? 3 : 0) << h;
  EXPECT_EQ(totals, (std::array<int, 3>{0, 3, 3}));
  EXPECT_EQ(SumGameHoles(r, g, 1, -1), 3);
}

TEST_F(GameWalk, SignedRowTotalIsTheSettledResult) {
  // Stroke is a hole-points game; skins between three: the total cell is the result.
  Holes a = Fill(4);
  a[0] = 3;
  const RoundRecord r = MakeRound({a, Fill(4), Fill(4)});
  const GameEntry g = MakeGame(kSkins, {1, 1, 1, 0});
  std::array<int, 3> totals;
  Card(r, g, 0, &totals);
  EXPECT_EQ(totals, (std::array<int, 3>{2, 2, 2}));
  Card(r, g, 1, &totals);
  EXPECT_EQ(totals, (std::array<int, 3>{-1, -1, -1}));
}

TEST_F(GameWalk, ACourseGivenToTheCardIsUsedAndTheInstalledOneRestored) {
  const RoundRecord r = MakeRound({Fill(4)});
  const GameEntry g = MakeGame(kStableford, {1, 0, 0, 0});
  std::array<int, 3> totals;
  Card(r, g, 0, &totals);
  EXPECT_EQ(totals[2], 4 * -1 + 4 * 2);  // four par 3s one over, four par 5s one under
  const CourseRecord allFives = MakeCourse(Fill(5));
  Holes perHole{};
  WalkGameCard(r, &allFives, g, 0, perHole.data(), totals.data());
  EXPECT_EQ(totals[2], 18 * 2);
  EXPECT_EQ(ScoringCourse(), &course_);
}

TEST_F(GameWalk, OutsideValuesNeverReadPastTheRecord) {
  RoundRecord r = MakeRound({Fill(4), Fill(4)});
  std::array<int, 3> totals;
  for (int type : {-1, 17, INT_MAX}) {
    const GameEntry g = MakeGame(type);
    EXPECT_EQ(SumGameHoles(r, g, 0, -1), 0);
    EXPECT_EQ(GetGameResult(r, g, 0, -1), GAME_RESULT_EMPTY);
    const Holes perHole = Card(r, g, 0, &totals);
    EXPECT_EQ(perHole, Holes{});
    EXPECT_EQ(totals, (std::array<int, 3>{0, 0, 0}));
  }
  const GameEntry g = MakeGame(kStroke);
  for (int seat : {-1, 4, INT_MIN}) {
    EXPECT_EQ(SumGameHoles(r, g, seat, -1), 0);
    EXPECT_EQ(GetGameResult(r, g, seat, -1), GAME_RESULT_EMPTY);
    EXPECT_EQ(Card(r, g, seat, &totals), Holes{});
  }
  for (int start : {-5, 18, INT_MIN, INT_MAX}) {
    r.startHole = start;
    EXPECT_EQ(SumGameHoles(r, g, 0, -1), 36) << start;  // hole 1 to hole 9
    EXPECT_EQ(SumGameHoles(r, g, 0, 17), 72) << start;
  }
  r.startHole = 0;
  for (int end : {-2, 18, INT_MAX, INT_MIN}) EXPECT_EQ(SumGameHoles(r, g, 0, end), 72) << end;
  GameEntry wide = MakeGame(kNassau, {1, 1, 0, 0}, 0, INT_MIN, INT_MAX);
  EXPECT_EQ(GetGameResult(r, wide, 0, -1), GAME_RESULT_EMPTY);  // all halved: 0/1
  wide.firstHole = -3;
  EXPECT_EQ(GetGameResult(r, wide, 0, -1), GAME_RESULT_EMPTY);
}

TEST_F(GameWalk, SeatFlagsAnyNonZeroValueTakesPart) {
  Holes a = Fill(4);
  a[0] = 3;
  const RoundRecord r = MakeRound({a, Fill(4)});
  for (int flag : {1, 2, 0x20, 0x7FFFFFEF, INT_MIN}) {
    const GameEntry g = MakeGame(kSkins, {flag, 1, 0, 0});
    EXPECT_EQ(SumGameHoles(r, g, 0, -1), 1) << flag;
    EXPECT_EQ(Num(GetGameResult(r, g, 1, -1)), -1) << flag;
  }
  // Any value with the tie-winner bit also takes the halved hole 18.
  for (int flag : {GAME_SEAT_TIE_WINNER, -1, 0x7F}) {
    const GameEntry g = MakeGame(kSkins, {flag, 1, 0, 0});
    EXPECT_EQ(SumGameHoles(r, g, 0, -1), 2) << flag;
    EXPECT_EQ(Num(GetGameResult(r, g, 1, -1)), -2) << flag;
  }
}

}  // namespace
