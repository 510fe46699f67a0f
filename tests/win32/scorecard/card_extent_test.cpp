// ScoreCardExtent and GamesPanelExtent for the cases the layout and printing rely on,
// and their agreement with what the card really draws.
#include "card_test_support.h"

namespace {

class CardExtentTest : public CardTest {
 protected:
  RoundRecord Round() {
    RoundRecord round = MakeRound(courseId, {players[0], players[1]});
    for (int h = 0; h < 18; ++h) round.players[0].strokes[h] = round.players[1].strokes[h] = 4;
    return round;
  }
  int Height(int roundId, int course, int seat, int withGames) {
    int width = 0, height = 0;
    EXPECT_EQ(ScoreCardExtent(roundId, course, seat, 7, 13, withGames, &width, &height), 1);
    EXPECT_EQ(width, 112 * 7 + 24);
    return height;
  }
  int Drawn(int roundId, int course, int seat, int withGames, int* pitch) {
    Canvas c(1000, 900);
    *pitch = c.ch() + 2;
    return DrawScoreCard(c.dc(), 10, 10, 0, 0, 0, roundId, course, seat, withGames);
  }
  static constexpr int p = 15;  // ch 13 + 2
};

TEST_F(CardExtentTest, RoundWithoutGamesOrDetails) {
  const int roundId = AddRound(Round());
  EXPECT_EQ(Height(roundId, courseId, 0, 1), 7 * p + 3 + 3 * p + 2);
}

TEST_F(CardExtentTest, RoundWithEveryDetailAndThreeGames) {
  RoundRecord round = Round();
  RoundPlayer& s = round.players[1];
  s.putts[0] = 2;
  s.holeFlags[1] = HOLE_FAIRWAY;
  s.holeFlags[2] = HOLE_SAND_SAVE;
  s.penalties[3] = 1;
  for (int g = 0; g < 3; ++g) round.games[g] = MakeGame(0, {0, 1});
  round.games[3] = MakeGame(0, {0});  // seat 1 does not play it
  round.gameCount = 4;
  const int roundId = AddRound(round);
  EXPECT_EQ(Height(roundId, courseId, 1, 1), 7 * p + 3 + 10 * p + 2);
  // Without games only the five detail rows count.
  EXPECT_EQ(Height(roundId, courseId, 1, 0), 7 * p + 3 + 6 * p + 2);
  // Seat 0 has no details: its four games.
  EXPECT_EQ(Height(roundId, courseId, 0, 1), 7 * p + 3 + 5 * p + 2);
}

TEST_F(CardExtentTest, CourseAloneCountsItsNamedTees) {
  CourseRecord course = MakeCourse(3);
  course.teeName[1][0] = 0;  // a gap: tees 1 and 3 are named
  course.teeName[4][0] = 'X';
  const int id = AddCourse(course);
  EXPECT_EQ(Height(0, id, 0, 1), 7 * p + 3 + 3 * p + 2 * p);
  EXPECT_EQ(Height(0, 0, 0, 1), 7 * p + 3 + 2 * p);
  // An unreadable round falls back to the course.
  EXPECT_EQ(Height(98765, courseId, 0, 1), 7 * p + 3 + 2 * p + 2 * p);
}

TEST_F(CardExtentTest, DrawnHeightAgreesWithTheExtent) {
  RoundRecord round = Round();
  round.players[0].putts[4] = 1;
  round.games[0] = MakeGame(3, {0, 1});
  round.gameCount = 1;
  const int withGames = AddRound(round);
  round.gameCount = 0;
  const int withoutGames = AddRound(round);
  struct Case { int roundId, seat, games; } cases[] = {
      {withGames, 0, 1}, {withGames, 1, 1}, {withGames, 0, 0}, {withoutGames, 0, 1}};
  for (const Case& k : cases) {
    int pitch = 0;
    const int drawn = Drawn(k.roundId, courseId, k.seat, k.games, &pitch);
    int width = 0, height = 0;
    Canvas c(10, 10);
    ScoreCardExtent(k.roundId, courseId, k.seat, c.cw(), c.ch(), k.games, &width, &height);
    EXPECT_EQ(height, drawn + 5) << k.roundId << " " << k.seat << " " << k.games;
  }
  int pitch = 0;
  const int drawn = Drawn(0, courseId, 0, 1, &pitch);
  Canvas c(10, 10);
  int width = 0, height = 0;
  ScoreCardExtent(0, courseId, 0, c.cw(), c.ch(), 1, &width, &height);
  EXPECT_EQ(height, drawn + 3);
}

TEST_F(CardExtentTest, GamesPanel) {
  RoundRecord round = Round();
  int width = 0, height = -1;
  const int none = AddRound(round);
  EXPECT_EQ(GamesPanelExtent(none, 7, 13, &width, &height), 1);
  EXPECT_EQ(height, 0);
  EXPECT_EQ(width, 112 * 7 + 24);
  for (int g = 0; g < 5; ++g) round.games[g] = MakeGame(g, {0, 1});
  round.gameCount = 5;
  const int five = AddRound(round);
  GamesPanelExtent(five, 7, 13, &width, &height);
  EXPECT_EQ(height, 6 * p);
  // More players than games: one row per player, then the payments ("All square" here:
  // nobody has a score).
  round = MakeRound(courseId, players);
  round.games[0] = MakeGame(0, {0, 1, 2});
  round.gameCount = 1;
  GamesPanelExtent(AddRound(round), 7, 13, &width, &height);
  EXPECT_EQ(height, (3 + 1 + 1) * p);
  // Three payments below four players' totals.
  for (int h = 0; h < 18; ++h)
    for (int s = 0; s < 4; ++s) round.players[s].strokes[h] = s == 0 ? 3 : 4 + s;
  round.games[0] = MakeGame(0, {0, 1, 2, 3});
  GamesPanelExtent(AddRound(round), 7, 13, &width, &height);
  EXPECT_EQ(height, (4 + 3 + 1) * p);
  GamesPanelExtent(0, 7, 13, &width, &height);
  EXPECT_EQ(height, 0);
  GamesPanelExtent(424242, 7, 13, &width, &height);
  EXPECT_EQ(height, 0);
}

}  // namespace
