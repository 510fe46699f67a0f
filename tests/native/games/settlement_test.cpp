#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

struct Expect {
  int num, den;
};

// Results of every seat 0..3 for one game entry.
void ExpectResults(const RoundRecord& r, const GameEntry& g, std::array<Expect, 4> want) {
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    const GameResult result = GetGameResult(r, g, seat, -1);
    EXPECT_EQ(Num(result), want[seat].num) << "seat " << seat;
    EXPECT_EQ(Den(result), want[seat].den) << "seat " << seat;
  }
}

RoundRecord Totals(int a, int b, int c, int d) {
  return MakeRound({StrokesTotaling(a), StrokesTotaling(b), StrokesTotaling(c),
                    StrokesTotaling(d)});
}

TEST(SettleBestTotal, StrokeLowestSharesWhatTheOthersPay) {
  RemoveScoringCourse();
  ExpectResults(Totals(70, 72, 72, 75), MakeGame(kStroke), {{{3, 1}, {-1, 1}, {-1, 1}, {-1, 1}}});
  ExpectResults(Totals(70, 70, 72, 75), MakeGame(kStroke), {{{2, 2}, {2, 2}, {-1, 1}, {-1, 1}}});
  ExpectResults(Totals(72, 72, 72, 72), MakeGame(kStroke), {{{0, 4}, {0, 4}, {0, 4}, {0, 4}}});
  // Alone in the game: nobody to pay, 0/1. Seats outside get the empty result.
  ExpectResults(Totals(70, 72, 72, 75), MakeGame(kStroke, {0, 1, 0, 0}),
                {{{0, 1}, {0, 1}, {0, 1}, {0, 1}}});
}

TEST(SettleDifference, StrokeDiffPaysPerStrokeBehind) {
  RemoveScoringCourse();
  ExpectResults(Totals(70, 72, 75, 0), MakeGame(kStrokeDiff, {1, 1, 1, 0}),
                {{{7, 1}, {-2, 1}, {-5, 1}, {0, 1}}});
  ExpectResults(Totals(70, 70, 75, 76), MakeGame(kStrokeDiff),
                {{{11, 2}, {11, 2}, {-5, 1}, {-6, 1}}});
}

TEST(SettleDifference, NoSeatAtTheStartingBestGivesNothing) {
  RemoveScoringCourse();
  // Totals above 32767 never replace the starting best of a low-wins game.
  Holes huge = Fill(2000);
  const RoundRecord r = MakeRound({huge, huge});
  const GameEntry g = MakeGame(kStrokeDiff, {1, 1, 0, 0});
  ExpectResults(r, g, {{{0, 1}, {0, 1}, {0, 1}, {0, 1}}});
  // The best total game then has every seat off the best.
  ExpectResults(r, MakeGame(kStroke, {1, 1, 0, 0}), {{{-1, 1}, {-1, 1}, {0, 1}, {0, 1}}});
}

TEST(SettleDifference, NumeratorsBeyondSixteenBitsSaturate) {
  RemoveScoringCourse();
  Holes big = Fill(1800);  // 32400 over 18 holes
  const RoundRecord r = MakeRound({Fill(1), big, big, big});
  ExpectResults(r, MakeGame(kStrokeDiff), {{{32767, 1}, {-32382, 1}, {-32382, 1}, {-32382, 1}}});
}

TEST(SettlePoints, OneUnitPerPointAgainstEachOtherSeat) {
  RemoveScoringCourse();
  RoundRecord r = MakeRound({Fill(4), Fill(4), Fill(4), Fill(4)});
  r.players[0].holeFlags[0] = 0x08 | 0x10 | 0x80;
  r.players[1].holeFlags[5] = 0x10;
  r.players[3].holeFlags[5] = 0x98;  // seat 3 is not in the game
  ExpectResults(r, MakeGame(kBingo, {1, 1, 1, 0}), {{{5, 1}, {-1, 1}, {-4, 1}, {0, 1}}});
}

TEST(SettleRunningTotal, TheRunningValueIsTheResult) {
  RemoveScoringCourse();
  Holes a = Fill(4);
  a[0] = a[1] = 3;
  const RoundRecord r = MakeRound({a, Fill(4), Fill(4)});
  const GameEntry g = MakeGame(kSkins, {1, 1, 1, 0});
  ExpectResults(r, g, {{{4, 1}, {-2, 1}, {-2, 1}, {0, 1}}});
  // To hole 1 only: seat 0 has won one skin from each of the other two.
  EXPECT_EQ(SumGameHoles(r, g, 0, 0), 2);
  EXPECT_EQ(GetGameResult(r, g, 0, 0), MakeGameResult(2, 1));
  EXPECT_EQ(GetGameResult(r, g, 1, 0), MakeGameResult(-1, 1));
}

TEST(Settlement, StablefordHighestTotalIsBest) {
  // All pars 4 course: seat 0 nets birdies on two holes, seat 1 one, seat 2 none.
  const CourseRecord course = MakeCourse(Fill(4));
  ScopedScoringCourse scoped(&course);
  Holes a = Fill(4), b = Fill(4);
  a[0] = a[1] = 3;
  b[0] = 3;
  const RoundRecord r = MakeRound({a, b, Fill(4)});
  ExpectResults(r, MakeGame(kStableford, {1, 1, 1, 0}), {{{6, 1}, {-2, 1}, {-4, 1}, {0, 1}}});
  ExpectResults(r, MakeGame(kBritishStableford, {1, 1, 1, 0}),
                {{{2, 1}, {-1, 1}, {-1, 1}, {0, 1}}});
}

}  // namespace
