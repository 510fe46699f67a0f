// Records the card cannot trust: nothing crashes and nothing lands outside the card.
#include <climits>

#include "card_test_support.h"

namespace {

// A loud magenta as the background: a pixel that still has it was not drawn on, which is how these
// tests find output outside the card.
const COLORREF kSentinel = RGB(255, 0, 255);

class CardBadInputTest : public CardTest {
 protected:
  // The screen card with its raised frame, three pixels around the rows.
  RECT CardBox(int height) const {
    // RECT's right and bottom are exclusive. The frame adds 3 pixels above the rows and 2 below,
    // the same 5 that ScoreCardExtent adds to the height. With height 0 the box holds just the
    // frame.
    return RECT{kLeft - 3, kTop - 3, kLeft + CardWidth(canvas.cw()), kTop + height + 2};
  }
  // The label is cell 0, and rows are a character height plus 2 pixels apart. This fits the screen
  // card; a printed one has rule lines that push its rows down.
  RECT Label(int row) const {
    return CellRect(kLeft, kTop + row * (canvas.ch() + 2), canvas.cw(), canvas.ch(), 0);
  }
  Canvas canvas{1000, 900, kSentinel};
  static constexpr int kLeft = 20, kTop = 20;
};

TEST_F(CardBadInputTest, NoCourseDrawsNothing) {
  // Id 0 and an id that no course has must both give height 0 and leave the whole canvas as it
  // was, on screen and in print.
  for (int course : {0, 55555}) {
    for (int print : {0, 1}) {
      canvas.Fill(kSentinel);
      EXPECT_EQ(DrawScoreCard(canvas.dc(), kLeft, kTop, 0, 0, print, 0, course, 0, 1), 0);
      EXPECT_TRUE(canvas.Uniform(RECT{0, 0, canvas.width(), canvas.height()}, kSentinel))
          << course << " " << print;
    }
  }
}

TEST_F(CardBadInputTest, UnreadableRoundLeavesOnlyTheFrameOrTheRuleLine) {
  EXPECT_EQ(DrawScoreCard(canvas.dc(), kLeft, kTop, 0, 0, 0, 77777, courseId, 0, 1), 0);
  EXPECT_TRUE(canvas.UntouchedOutside(CardBox(0), kSentinel));
  // Without this the check above would also pass if nothing had been drawn at all.
  EXPECT_NE(canvas.Pixel(kLeft - 3, kTop), kSentinel);
  canvas.Fill(kSentinel);
  // Printed: the first rule line and nothing else.
  EXPECT_EQ(DrawScoreCard(canvas.dc(), kLeft, kTop, 0, 0, 1, 77777, courseId, 0, 1), 1);
  // One pixel high, starting one pixel left of the cells; the returned height of 1 is this line.
  const RECT rule{kLeft - 1, kTop, kLeft + CardWidth(canvas.cw()) - 1, kTop + 1};
  EXPECT_TRUE(canvas.Uniform(rule, RGB(0, 0, 0)));
  EXPECT_TRUE(canvas.UntouchedOutside(rule, kSentinel));
}

TEST_F(CardBadInputTest, TeeIndexBeyondTheCourseShowsAnEmptyTee) {
  // The course has two tees, so 3 and up lie past the last one, and -1 and INT_MIN lie before the
  // first.
  for (int tee : {3, 4, 5, 99, -1, INT_MIN}) {
    RoundRecord round = MakeRound(courseId, {players[0]});
    round.players[0].teeIndex = tee;
    round.players[0].strokes[0] = 4;
    round.players[0].putts[0] = 2;
    const int roundId = AddRound(round);
    canvas.Fill(kSentinel);
    const int height = DrawScoreCard(canvas.dc(), kLeft, kTop, 0, 0, 0, roundId, courseId, 0, 1);
    // Eight fixed rows (header, tee, four players, par, handicap) and two below them.
    EXPECT_EQ(height, 10 * (canvas.ch() + 2)) << tee;
    // The tee row has no name and the par row no pars.
    EXPECT_TRUE(canvas.Uniform(Label(1), HeaderBack())) << tee;
    EXPECT_TRUE(canvas.UntouchedOutside(CardBox(height), kSentinel)) << tee;
  }
}

TEST_F(CardBadInputTest, UnknownGameTypesAndTooManyGames) {
  RoundRecord round = MakeRound(courseId, {players[0], players[1]});
  for (int h = 0; h < 18; ++h) round.players[0].strokes[h] = round.players[1].strokes[h] = 4;
  // Odd entries get type 17 and even ones -3, neither of which is a known game.
  for (int g = 0; g < ROUND_MAX_GAMES; ++g) round.games[g] = MakeGame(g % 2 ? 17 : -3, {0, 1});
  // Entry 4 becomes the one known game. Its row is 8 + 4 = 12, the label checked below.
  round.games[4] = MakeGame(5, {0, 1});
  round.gameCount = 400;  // only the fifteen stored entries exist
  for (int i = 0; i < 12; ++i) round.reserved1[i] = 0xFF;
  const int roundId = AddRound(round);
  const int height = DrawScoreCard(canvas.dc(), kLeft, kTop, 0, 0, 0, roundId, courseId, 0, 1);
  // Eight fixed rows and one for each of the fifteen stored games, unknown types included.
  EXPECT_EQ(height, (8 + 15) * (canvas.ch() + 2));
  int width = 0, extent = 0;
  ScoreCardExtent(roundId, courseId, 0, canvas.cw(), canvas.ch(), 1, &width, &extent);
  EXPECT_EQ(extent, height + 5);
  // An unknown type has no name; the nassau entry keeps its own.
  EXPECT_TRUE(canvas.Uniform(Label(8), BodyBack()));
  EXPECT_FALSE(canvas.Uniform(Label(12), BodyBack()));
  // The panel lists fifteen lines and stays inside its frame.
  const int panelTop = kTop + height + 10;
  DrawGamesPanel(canvas.dc(), kLeft, panelTop, 0, 0, 0, roundId);
  GamesPanelExtent(roundId, canvas.cw(), canvas.ch(), &width, &extent);
  // One row more than the fifteen game lines.
  EXPECT_EQ(extent, 16 * (canvas.ch() + 2));
  // Spans the card, the gap of 10 pixels and the panel, with a margin for their frames.
  const RECT all{kLeft - 3, kTop - 3, kLeft + CardWidth(canvas.cw()) + 3,
                 panelTop + extent + 2 + 3};
  EXPECT_TRUE(canvas.UntouchedOutside(all, kSentinel));
}

TEST_F(CardBadInputTest, HoleValuesFarOutOfRange) {
  RoundRecord round = MakeRound(courseId, players);
  // Even the sums leave the 32-bit range. Seat 0's strokes run to 999998 after four holes, and the
  // fifth adds INT_MAX - 1.
  const int32_t wild[] = {INT_MAX, INT_MIN, -1, 1000000, INT_MAX - 1, -77};
  for (int s = 0; s < 4; ++s) {
    RoundPlayer& p = round.players[s];
    for (int h = 0; h < 18; ++h) {
      // The offsets give a hole different values in its three fields: seat 0 on hole 1 has INT_MAX
      // strokes, INT_MIN putts and -1 penalties.
      p.strokes[h] = wild[(h + s) % 6];
      p.putts[h] = wild[(h + s + 1) % 6];
      p.penalties[h] = wild[(h + s + 2) % 6];
      // -1 sets all the flag bits at once.
      p.holeFlags[h] = -1;
    }
    p.courseHandicap = s % 2 ? INT_MAX : INT_MIN;
  }
  round.startHole = 12345;
  for (int g = 0; g < 4; ++g) {
    // Types 0, 4, 8 and 12, each with a hole range of -1000 to 1000 around the real 0 to 17.
    GameEntry game = MakeGame(g * 4, {0, 1, 2, 3}, -1000, 1000);
    game.handicap[0] = INT_MIN;
    game.handicap[1] = INT_MAX;
    game.options = -1;
    game.wagerWhole = INT_MAX;
    game.wagerCents = -99;
    round.games[g] = game;
  }
  round.gameCount = 4;
  const int roundId = AddRound(round);
  CourseRecord course = MakeCourse(1);
  for (int h = 0; h < 18; ++h) {
    course.holePar[0][h] = h % 2 ? INT_MIN : INT_MAX;
    course.holeHandicap[0][h] = h % 3 ? -5 : INT_MAX;
    course.holeLength[0][h] = INT_MAX;
  }
  const int wildCourse = AddCourse(course);
  // The same wild round is stored a second time on the wild course, so bad scores are drawn once
  // against a normal course and once against bad pars, handicaps and lengths.
  round.courseId = wildCourse;
  const int roundOnWild = AddRound(round);
  for (int id : {roundId, roundOnWild}) {
    for (int seat = 0; seat < 4; ++seat) {
      canvas.Fill(kSentinel);
      const int c = id == roundId ? courseId : wildCourse;
      // A height above 0 shows that the card was really drawn and not refused, which would make
      // the check on stray pixels meaningless.
      const int height = DrawScoreCard(canvas.dc(), kLeft, kTop, 0, 0, 0, id, c, seat, 1);
      ASSERT_GT(height, 0);
      const int panelTop = kTop + height + 10;
      DrawGamesPanel(canvas.dc(), kLeft, panelTop, 0, 0, 0, id);
      int width = 0, extent = 0;
      GamesPanelExtent(id, canvas.cw(), canvas.ch(), &width, &extent);
      const RECT all{kLeft - 3, kTop - 3, kLeft + CardWidth(canvas.cw()) + 3,
                     panelTop + extent + 2 + 3};
      EXPECT_TRUE(canvas.UntouchedOutside(all, kSentinel)) << id << " " << seat;
    }
  }
  // The course card of the wild course as well.
  canvas.Fill(kSentinel);
  // Round id 0 asks for the course card alone.
  const int height = DrawScoreCard(canvas.dc(), kLeft, kTop, 0, 0, 0, 0, wildCourse, 0, 1);
  EXPECT_TRUE(canvas.UntouchedOutside(CardBox(height), kSentinel));
}

TEST_F(CardBadInputTest, SeatOutsideTheRoundReadsAsTheFirst) {
  RoundRecord round = MakeRound(courseId, {players[0], players[1]});
  round.players[0].penalties[0] = 1;
  const int roundId = AddRound(round);
  const int first = DrawScoreCard(canvas.dc(), kLeft, kTop, 0, 0, 0, roundId, courseId, 0, 1);
  // 4 is one past the last seat. These must match seat 0 both in the height drawn and in the
  // extent measured, because callers can reserve space from the one and draw with the other.
  for (int seat : {4, -1, INT_MAX}) {
    canvas.Fill(kSentinel);
    EXPECT_EQ(DrawScoreCard(canvas.dc(), kLeft, kTop, 0, 0, 0, roundId, courseId, seat, 1), first);
    int width = 0, extent = 0;
    ScoreCardExtent(roundId, courseId, seat, canvas.cw(), canvas.ch(), 1, &width, &extent);
    EXPECT_EQ(extent, first + 5);
  }
}

}  // namespace
