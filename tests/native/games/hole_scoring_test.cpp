#include <gtest/gtest.h>

#include <climits>

#include "game_fixture.h"
#include "game_holes.h"
#include "hole_scoring.h"

namespace {

class HoleScoring : public ::testing::Test {
 protected:
  void SetUp() override { InstallScoringCourse(&course_); }
  void TearDown() override { RemoveScoringCourse(); }
  CourseRecord course_ = MakeCourse();
};

// Hole with stroke index i on the fixture course.
int HoleWithIndex(int i) {
  for (int h = 0; h < HOLE_COUNT; ++h)
    if (kIndexes[h] == i) return h;
  return -1;
}

TEST_F(HoleScoring, HandicapStrokesByStrokeIndex) {
  const RoundRecord r = MakeRound({Fill(4)});
  const struct {
    int handicap, index, strokes;
  } cases[] = {
      {18, 18, 1}, {17, 18, 0}, {19, 1, 2},  {19, 2, 1}, {10, 10, 1}, {10, 11, 0},
      {20, 2, 2},  {20, 3, 1},  {36, 18, 2}, {0, 1, 0},  {-17, 1, 0}, {-5, 1, 0},
      {-20, 18, -1}, {-20, 1, -1}, {-19, 1, -1}, {1, 1, 1}, {54, 9, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HandicapStrokes(r, 0, HoleWithIndex(c.index), c.handicap), c.strokes)
        << "handicap " << c.handicap << " index " << c.index;
}

TEST_F(HoleScoring, NoStrokesWithoutAStrokeIndexOrCourse) {
  RoundRecord r = MakeRound({Fill(4)});
  course_.holeHandicap[0][5] = 0;
  EXPECT_EQ(HandicapStrokes(r, 0, 5, 36), 0);
  EXPECT_EQ(HandicapStrokes(r, 0, 4, 36), 2);
  RemoveScoringCourse();
  EXPECT_EQ(HandicapStrokes(r, 0, 4, 36), 0);
  EXPECT_EQ(HolePar(r, 0, 3), 0);
}

TEST_F(HoleScoring, ParAndStrokesFollowTheSeatsTee) {
  std::strcpy(course_.teeName[1], "Red");
  course_.holePar[1][2] = 4;
  course_.holeHandicap[1][2] = 1;
  RoundRecord r = MakeRound({Fill(4), Fill(4)});
  r.players[1].teeIndex = 1;
  EXPECT_EQ(HolePar(r, 0, 2), 3);
  EXPECT_EQ(HolePar(r, 1, 2), 4);
  EXPECT_EQ(HandicapStrokes(r, 0, 2, 1), 0);  // index 17 on tee 0
  EXPECT_EQ(HandicapStrokes(r, 1, 2, 1), 1);  // index 1 on tee 1
}

TEST_F(HoleScoring, OutOfRangeTeeSeatOrHoleReadsNothing) {
  RoundRecord r = MakeRound({Fill(4)});
  for (int tee : {-1, 5, INT_MAX, INT_MIN}) {
    r.players[0].teeIndex = tee;
    EXPECT_EQ(HolePar(r, 0, 0), 0) << tee;
    EXPECT_EQ(HandicapStrokes(r, 0, 0, 36), 0) << tee;
  }
  r.players[0].teeIndex = 0;
  const GameEntry g = MakeGame(kStroke);
  for (int hole : {-1, 18, INT_MAX}) {
    EXPECT_EQ(HolePar(r, 0, hole), 0);
    EXPECT_EQ(NetScore(r, g, hole, 0), 0);
  }
  EXPECT_EQ(HolePar(r, 4, 0), 0);
  EXPECT_EQ(NetScore(r, g, 0, -1), 0);
}

TEST_F(HoleScoring, NetScoreUsesTheGamesHandicapOnly) {
  RoundRecord r = MakeRound({Fill(5), Fill(2), Holes{}});
  r.players[0].courseHandicap = 18;  // the round's handicap plays no part
  GameEntry g = MakeGame(kStroke, {1, 1, 0, 0});
  const int hardest = HoleWithIndex(1);
  EXPECT_EQ(NetScore(r, g, hardest, 0), 5);
  g.handicap[0] = 18;
  g.handicap[1] = 36;
  g.handicap[2] = 18;
  EXPECT_EQ(NetScore(r, g, hardest, 0), 4);
  EXPECT_EQ(NetScore(r, g, hardest, 1), 0);  // 2 strokes, 2 received: same as no score
  EXPECT_EQ(NetScore(r, g, hardest, 2), 0);  // no score stays 0 whatever the handicap
  g.seatFlags[0] = 0;
  EXPECT_EQ(NetScore(r, g, hardest, 0), 4);  // taking part does not matter
  r.players[0].strokes[hardest] = INT_MIN;   // wraps, never traps
  g.handicap[0] = 36;
  EXPECT_EQ(NetScore(r, g, hardest, 0), INT_MAX - 1);
}

TEST(IsLastHole, FollowsTheStartAndTheNinesPlayed) {
  const struct {
    int startHole;
    bool frontScored, backScored;
    int hole;
    bool last;
  } cases[] = {
      {0, true, true, 17, true},  {0, true, true, 8, false},  {9, true, true, 8, true},
      {9, true, true, 17, false}, {0, true, false, 8, true},  {0, true, false, 17, true},
      {9, false, true, 17, true}, {0, false, true, 17, true}, {0, true, true, 0, false},
      {0, true, true, 9, false},  {0, true, true, -1, false}, {0, true, true, 18, false},
  };
  for (const auto& c : cases) {
    Holes s = Fill(4);
    if (!c.frontScored) s = NineOnly(s, false);
    if (!c.backScored) s = NineOnly(s, true);
    const RoundRecord r = MakeRound({s}, c.startHole);
    EXPECT_EQ(IsLastHole(r, c.hole), c.last)
        << "start " << c.startHole << " hole " << c.hole << " front " << c.frontScored;
  }
}

TEST(BestOnHole, OnlySeatsInTheGameWithAScoreCount) {
  RemoveScoringCourse();
  // Seat 3 is not in the game; seat 2 has no score on hole 1 (index 0).
  Holes missing = Fill(5);
  missing[0] = 0;
  const RoundRecord r = MakeRound({Fill(4), Fill(5), missing, Fill(3)});
  const GameEntry g = MakeGame(kSkins, {1, 1, 1, 0});
  GameHoles holes;
  MakeGameHoles(r, g, nullptr, &holes);
  EXPECT_EQ(holes.players, 0x7u);
  EXPECT_EQ(holes.playerCount, 3);
  EXPECT_EQ(holes.ScoredOn(0), 0x3u);
  EXPECT_EQ(holes.scored[3], 0u);  // outside the game
  MakeGameHoles(r, MakeGame(kSkinsLowBall, {1, 1, 1, 0}), nullptr, &holes);
  EXPECT_EQ(holes.Net(3, 0), 3);  // team games read every ball on the card
  HoleBest hb = BestOnHole(holes, 0);
  EXPECT_EQ(hb.best, 4);
  EXPECT_EQ(hb.countAtBest, 1);  // neither the blank nor the seat outside ties it
  EXPECT_EQ(hb.bestSeat, 0);
  hb = BestOnHole(holes, 1);
  EXPECT_EQ(hb.best, 4);
  EXPECT_EQ(hb.bestSeat, 0);

  const GameEntry nobody = MakeGame(kSkins, {0, 0, 0, 0});
  MakeGameHoles(r, nobody, nullptr, &holes);
  EXPECT_EQ(holes.players, 0u);
  hb = BestOnHole(holes, 1);
  EXPECT_EQ(hb.countAtBest, 0);
  EXPECT_EQ(hb.bestSeat, -1);
}

TEST(GameHoles, ASeatWithoutAScoreInTheRangeTakesNoPart) {
  RemoveScoringCourse();
  // Seat 1 played the front nine only; the game covers the back nine.
  const RoundRecord r = MakeRound({Fill(4), NineOnly(Fill(4), true), Fill(5)});
  GameEntry g = MakeGame(kSkins, {1, 1, 1, 0}, 0, 9, 17);
  GameHoles holes;
  MakeGameHoles(r, g, nullptr, &holes);
  EXPECT_EQ(holes.players, 0x5u);
  EXPECT_EQ(holes.playerCount, 2);
  for (int h = 0; h < 9; ++h) EXPECT_EQ(holes.ScoredOn(h), 0u) << h;  // outside the range
  g.firstHole = 0;
  MakeGameHoles(r, g, nullptr, &holes);
  EXPECT_EQ(holes.players, 0x7u);
  EXPECT_EQ(holes.ScoredOn(0), 0x7u);
  EXPECT_EQ(holes.ScoredOn(9), 0x5u);
}

TEST(GameHoles, NetScoresTakeTheGamesHandicapOnce) {
  const CourseRecord course = MakeCourse();
  const RoundRecord r = MakeRound({Fill(5), Fill(5)});
  GameEntry g = MakeGame(kStroke, {1, 1, 0, 0});
  g.handicap[1] = 20;  // one stroke everywhere, two on the holes of index 1 and 2
  GameHoles holes;
  MakeGameHoles(r, g, &course, &holes);
  for (int h = 0; h < HOLE_COUNT; ++h) {
    EXPECT_EQ(holes.Net(0, h), 5) << h;
    EXPECT_EQ(holes.Net(1, h), kIndexes[h] <= 2 ? 3 : 4) << h;
  }
}

TEST(BestTotal, LowAndHighBestOverTheSeatsInTheGame) {
  RemoveScoringCourse();
  const RoundRecord r = MakeRound(
      {StrokesTotaling(70), StrokesTotaling(72), StrokesTotaling(72), StrokesTotaling(60)});
  // Seat 3 is not in the game: its 60 is not the best.
  const GameEntry low = MakeGame(kStroke, {1, 1, 1, 0});
  EXPECT_EQ(GetGameResult(r, low, 0, -1), MakeGameResult(2, 1));
  EXPECT_EQ(GetGameResult(r, low, 1, -1), MakeGameResult(-1, 1));
  EXPECT_EQ(GetGameResult(r, low, 3, -1), GAME_RESULT_EMPTY);
  // To hole 9: 36 each, everyone at the best.
  EXPECT_EQ(GetGameResult(r, low, 0, 8), MakeGameResult(0, 3));
  // Highest best: the stroke totals read the other way in the difference game.
  const GameEntry diff = MakeGame(kStrokeDiff, {1, 1, 1, 0});
  EXPECT_EQ(GetGameResult(r, diff, 0, -1), MakeGameResult(4, 1));
  EXPECT_EQ(GetGameResult(r, diff, 2, -1), MakeGameResult(-2, 1));
}

}  // namespace
