/*
 * Checks the games that pay points for hole flags or for scores against par, by summing a seat's
 * points over small hand-made rounds. Pars come from a scoring course shared by the whole engine,
 * so the fixture installs one before each test and removes it afterwards. The last test uses no
 * fixture and removes the course itself, to see what the games do when no par is known.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

class Awards : public ::testing::Test {
 protected:
  void SetUp() override { InstallScoringCourse(&course_); }
  void TearDown() override { RemoveScoringCourse(); }
  // A member, so the course exists for as long as it is installed.
  CourseRecord course_ = MakeCourse();
};

// Par 3s of the fixture course: holes 3, 7, 11 and 16 (indexes 2, 6, 10, 15).
TEST_F(Awards, GreeniesCarryToTheNextParThree) {
  RoundRecord r = MakeRound({Fill(3), Fill(3)});
  // Hole 11 is the third par 3. Nobody claimed holes 3 and 7, so with carryovers it is worth 1 + 2
  // = 3, and without them 1.
  r.players[1].holeFlags[10] = HOLE_GREENIE;
  const GameEntry carry = MakeGame(kGreenies, {1, 1, 0, 0}, GAME_OPT_CARRYOVERS);
  EXPECT_EQ(SumGameHoles(r, carry, 1, -1), 3);
  EXPECT_EQ(SumGameHoles(r, carry, 0, -1), 0);
  const GameEntry plain = MakeGame(kGreenies, {1, 1, 0, 0});
  EXPECT_EQ(SumGameHoles(r, plain, 1, -1), 1);
  EXPECT_EQ(GetGameResult(r, carry, 1, -1), MakeGameResult(3, 1));
  // The sum counts only a seat's own points, here 0. The result sets them against the opponent's 3
  // and gives -3.
  EXPECT_EQ(GetGameResult(r, carry, 0, -1), MakeGameResult(-3, 1));
}

TEST_F(Awards, GreenieOnAParFourNeitherPaysNorTouchesTheCarry) {
  RoundRecord r = MakeRound({Fill(3), Fill(3)});
  r.players[0].holeFlags[3] = HOLE_GREENIE;  // hole 4, par 5
  r.players[0].holeFlags[4] = HOLE_GREENIE;  // hole 5, par 4
  r.players[1].holeFlags[6] = HOLE_GREENIE;  // hole 7, the second par 3
  const GameEntry g = MakeGame(kGreenies, {1, 1, 0, 0}, GAME_OPT_CARRYOVERS);
  EXPECT_EQ(SumGameHoles(r, g, 0, -1), 0);
  // One point for hole 7 and one carried from hole 3. The flags on holes 4 and 5 neither add to
  // the carry nor use it up.
  EXPECT_EQ(SumGameHoles(r, g, 1, -1), 2);
}

TEST_F(Awards, TwoHoldersOnOneHoleEachEarnTheCarriedPoints) {
  RoundRecord r = MakeRound({Fill(3), Fill(3), Fill(3)});
  r.players[0].holeFlags[6] = HOLE_GREENIE;
  r.players[2].holeFlags[6] = HOLE_GREENIE;
  // A flag from outside the game does not claim hole 3, so its point carries to hole 7. Both
  // holders there get the full 2; the points are not split.
  r.players[1].holeFlags[2] = HOLE_GREENIE;  // seat 1 is not in the game
  const GameEntry g = MakeGame(kGreenies, {1, 0, 1, 0}, GAME_OPT_CARRYOVERS);
  EXPECT_EQ(SumGameHoles(r, g, 0, -1), 2);
  EXPECT_EQ(SumGameHoles(r, g, 2, -1), 2);
}

TEST_F(Awards, NicklausesOnlyOnHolesAboveParThree) {
  RoundRecord r = MakeRound({Fill(4), Fill(4)});
  r.players[0].holeFlags[2] = HOLE_NICKLAUS;  // par 3: not played
  // Hole 3 is passed over: it adds nothing to the carry, and its flag does not end it. Hole 4 is
  // worth 1 + 2 = 3.
  r.players[1].holeFlags[3] = HOLE_NICKLAUS;  // hole 4, after holes 1 and 2 carried
  const GameEntry g = MakeGame(kNicklauses, {1, 1, 0, 0}, GAME_OPT_CARRYOVERS);
  EXPECT_EQ(SumGameHoles(r, g, 0, -1), 0);
  EXPECT_EQ(SumGameHoles(r, g, 1, -1), 3);
}

TEST_F(Awards, BingoBangoBongoCountsEachOfTheThreeBits) {
  RoundRecord r = MakeRound({Fill(4), Fill(4)});
  const struct {
    // 0x98 is 0x80, 0x10 and 0x08 together, so 3 points. 0x67 has none of the three, and -1 has
    // every bit set yet still scores only 3.
    int flags, points;
  } cases[] = {{0x08, 1}, {0x10, 1}, {0x80, 1}, {0x98, 3}, {0x18, 2},
               {0x67, 0}, {-1, 3}, {0x7F & ~0x18, 0}};
  const GameEntry g = MakeGame(kBingo, {1, 1, 0, 0});
  for (const auto& c : cases) {
    r.players[0].holeFlags[5] = c.flags;
    EXPECT_EQ(SumGameHoles(r, g, 0, -1), c.points) << c.flags;
  }
}

TEST_F(Awards, SandiesNeedTheBunkerAndParOrBetterGross) {
  RoundRecord r = MakeRound({Fill(4)});
  GameEntry g = MakeGame(kSandies, {1, 0, 0, 0});
  // Two strokes a hole would make the 5 below a net 3, yet it must earn nothing: the gross score
  // decides.
  g.handicap[0] = 36;  // the handicap plays no part
  const struct {
    // Either bunker flag is enough, and both together still earn one point. A 3 without them earns
    // none.
    int flags, strokes, points;
  } cases[] = {{HOLE_BUNKER, 4, 1},     {HOLE_BUNKER, 5, 0}, {HOLE_SAND_SAVE, 3, 1},
               {HOLE_BUNKER | HOLE_SAND_SAVE, 4, 1}, {0, 3, 0}, {HOLE_FAIRWAY, 2, 0}};
  for (const auto& c : cases) {
    r.players[0].strokes[0] = c.strokes;  // hole 1, par 4
    r.players[0].holeFlags[0] = c.flags;
    EXPECT_EQ(SumGameHoles(r, g, 0, -1), c.points) << c.flags << " " << c.strokes;
  }
}

TEST_F(Awards, StablefordTables) {
  // Net score against par on hole 4 (par 5), every other hole at par.
  const struct {
    // A 3 is two under par: 5 points, or 4 in the British game. Both tables level off at the ends,
    // so 1 scores like 2 and 12 like 7.
    int strokes, stableford, british;
  } cases[] = {{1, 8, 4}, {2, 8, 4}, {3, 5, 4}, {4, 2, 3}, {5, 0, 2},
               {6, -1, 1}, {7, -3, 0}, {12, -3, 0}};
  for (const auto& c : cases) {
    Holes s = kPars;
    s[3] = c.strokes;
    const RoundRecord r = MakeRound({s});
    EXPECT_EQ(SumGameHoles(r, MakeGame(kStableford, {1, 0, 0, 0}), 0, -1), c.stableford)
        << c.strokes;
    // A par is worth 2 in the British game and 0 in the other, hence the 34 points from the other
    // 17 holes.
    EXPECT_EQ(SumGameHoles(r, MakeGame(kBritishStableford, {1, 0, 0, 0}), 0, -1),
              2 * 17 + c.british) << c.strokes;
  }
  // Net: a 9 on a par 4 with a stroke received is a net 8.
  Holes s = kPars;
  s[0] = 9;
  const RoundRecord r = MakeRound({s});
  GameEntry g = MakeGame(kStableford, {1, 0, 0, 0});
  g.handicap[0] = 18;  // one stroke everywhere: every other hole a net birdie
  // The net 8 is four over par, -3, and the 17 net birdies earn 2 each: 31 in total.
  EXPECT_EQ(SumGameHoles(r, g, 0, -1), -3 + 17 * 2);
}

TEST(AwardsWithoutCourse, EveryParReadsZero) {
  // Clears the course here, so the outcome does not depend on which tests ran before.
  RemoveScoringCourse();
  RoundRecord r = MakeRound({Fill(2), Fill(1)});
  for (int h = 0; h < HOLE_COUNT; ++h)
    r.players[0].holeFlags[h] = HOLE_GREENIE | HOLE_NICKLAUS | HOLE_BUNKER;
  // With par 0 no hole is a par 3 or longer, and a gross 2 is over par, so none of the flags pays.
  for (int type : {kGreenies, kNicklauses, kSandies})
    EXPECT_EQ(SumGameHoles(r, MakeGame(type, {1, 1, 0, 0}), 0, -1), 0) << type;
  // Net 2 is two over par 0; net 1 one over.
  EXPECT_EQ(SumGameHoles(r, MakeGame(kStableford, {1, 1, 0, 0}), 0, -1), -3 * 18);
  EXPECT_EQ(SumGameHoles(r, MakeGame(kBritishStableford, {1, 1, 0, 0}), 0, -1), 0);
  EXPECT_EQ(SumGameHoles(r, MakeGame(kStableford, {1, 1, 0, 0}), 1, -1), -1 * 18);
}

}  // namespace
