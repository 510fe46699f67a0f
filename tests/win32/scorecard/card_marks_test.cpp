// Putts, greens, fairways and sand rows: marks, counts and percentages.
#include "card_test_support.h"

namespace {

// SetUp draws one card for a single player, and the tests then only read that canvas. Expected
// positions come from CellRect and the row pitch, independently of the drawing code.
class CardMarksTest : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    RoundRecord round = MakeRound(courseId, {players[0]});
    RoundPlayer& p = round.players[0];
    // Hole 1 (par 4): green in two, fairway. Hole 2 (par 4): green missed, no fairway.
    // Hole 3 (par 3): fairway flag that does not count.
    p.strokes[0] = 4, p.putts[0] = 2, p.holeFlags[0] = HOLE_FAIRWAY;
    p.strokes[1] = 5, p.putts[1] = 2;
    p.strokes[2] = 3, p.holeFlags[2] = HOLE_FAIRWAY;
    // Holes 4 to 6: a bunker without save, a save, both bits.
    p.holeFlags[3] = HOLE_BUNKER;
    p.holeFlags[4] = HOLE_SAND_SAVE;
    // Holes 4 to 6 have no strokes, so they feed the sand row without adding to the holes played
    // that the greens and fairways percentages divide by.
    p.holeFlags[5] = HOLE_BUNKER | HOLE_SAND_SAVE;
    roundId = AddRound(round);
    height = DrawScoreCard(canvas.dc(), kLeft, kTop, 0, 0, 0, roundId, courseId, 0, 1);
  }
  RECT Cell(int row, int cell) const {
    // Rows are ch + 2 pixels apart while a cell is ch + 1 high, which leaves one free line between
    // rows.
    return CellRect(kLeft, kTop + row * (canvas.ch() + 2), canvas.cw(), canvas.ch(), cell);
  }
  RECT Mark(int row, int hole) const {
    const RECT cell = Cell(row, HoleCellIndex(hole));
    // The mark is a centred square, with every division rounding down. For cw 7 and ch 13 the side
    // is 28 / 5 = 5, placed (28 - 5) / 2 = 11 pixels from the left and (14 - 5) / 2 = 4 from the
    // top.
    const int side = (4 * canvas.cw()) / 5;
    const int left = cell.left + (4 * canvas.cw() - side) / 2;
    const int top = cell.top + (canvas.ch() + 1 - side) / 2;
    return RECT{left, top, left + side, top + side};
  }
  bool Right(int row, int cell, std::string_view text) const {
    const RECT r = Cell(row, cell);
    return CellShows(canvas, r, RightX(canvas.dc(), r, canvas.cw(), text), text, BodyText(),
                     BodyBack());
  }
  bool Percent(int row, std::string_view text) const {
    const RECT r = Cell(row, 22);
    // Percentages end 3 pixels before the cell's right edge, unlike the numbers in Right, which
    // leave a full character width.
    return CellShows(canvas, r, r.right - TextWidthIn(canvas.dc(), text) - 3, text, BodyText(),
                     BodyBack());
  }
  bool Label(int row, std::string_view text) const {
    const RECT r = Cell(row, 0);
    return CellShows(canvas, r, r.left + canvas.cw() / 2, text, BodyText(), BodyBack());
  }
  // The mark and nothing else of the cell in the grid colour.
  bool Filled(int row, int hole) const {
    const RECT m = Mark(row, hole);
    const int side = m.right - m.left;
    // The count over the whole cell must equal the square's area, 25 for a side of 5, so stray
    // grid-coloured pixels beside the mark fail too.
    return canvas.Uniform(m, Grid()) &&
           canvas.Count(Cell(row, HoleCellIndex(hole)), Grid()) == side * side;
  }
  bool Hollow(int row, int hole) const {
    RECT m = Mark(row, hole);
    // An outline has four sides whose corners must not be counted twice: a side of 5 gives 4 * 5 -
    // 4 = 16 pixels, around 9 that must show the background.
    const int edge = 4 * (m.right - m.left) - 4;
    RECT inside = m;
    InflateRect(&inside, -1, -1);
    return canvas.Count(m, Grid()) == edge && canvas.Uniform(inside, BodyBack()) &&
           canvas.Count(Cell(row, HoleCellIndex(hole)), Grid()) == edge;
  }

  Canvas canvas{1000, 800};
  int roundId = 0;
  int height = 0;
  static constexpr int PUTTS = 8, kGreens = 9, kFairways = 10, kSand = 11;
};

TEST_F(CardMarksTest, RowsComeInOrder) {
  EXPECT_TRUE(Label(PUTTS, "Putts"));
  EXPECT_TRUE(Label(kGreens, "Greens hit"));
  EXPECT_TRUE(Label(kFairways, "Fairways driven"));
  EXPECT_TRUE(Label(kSand, "Sand saves"));
  // Eight rows, 0 to 7, precede the putts; with these four that makes 12, and the round has no
  // games to add more.
  EXPECT_EQ(height, 12 * (canvas.ch() + 2));
}

TEST_F(CardMarksTest, PuttsShowZerosAndSums) {
  EXPECT_TRUE(Right(PUTTS, HoleCellIndex(0), "2"));
  EXPECT_TRUE(Right(PUTTS, HoleCellIndex(2), "0"));
  EXPECT_TRUE(Right(PUTTS, HoleCellIndex(17), "0"));
  EXPECT_TRUE(Right(PUTTS, 10, "4"));
  // A hole without putts shows 0, but an IN sum of zero leaves its cell blank.
  EXPECT_TRUE(canvas.Uniform(Cell(PUTTS, 20), BodyBack()));
  EXPECT_TRUE(Right(PUTTS, 21, "4"));
  EXPECT_TRUE(canvas.Uniform(Cell(PUTTS, 22), BodyBack()));
}

TEST_F(CardMarksTest, GreensInRegulation) {
  // Hole 1 reached the green in 4 - 2 = 2 strokes, within par 4 less two putts. Hole 2 needed 5 -
  // 2 = 3, and hole 3, with no putts, counts as 3 where par 3 allows 1.
  EXPECT_TRUE(Filled(kGreens, 0));
  EXPECT_TRUE(canvas.Uniform(Cell(kGreens, HoleCellIndex(1)), BodyBack()));
  EXPECT_TRUE(canvas.Uniform(Cell(kGreens, HoleCellIndex(2)), BodyBack()));
  EXPECT_TRUE(Right(kGreens, 10, "1"));
  EXPECT_TRUE(canvas.Uniform(Cell(kGreens, 20), BodyBack()));
  EXPECT_TRUE(Right(kGreens, 21, "1"));
  EXPECT_TRUE(Percent(kGreens, "33%"));  // one of three holes played
}

TEST_F(CardMarksTest, FairwaysCountOnlyHolesLongerThanPar3) {
  EXPECT_TRUE(Filled(kFairways, 0));
  EXPECT_TRUE(canvas.Uniform(Cell(kFairways, HoleCellIndex(1)), BodyBack()));
  EXPECT_TRUE(canvas.Uniform(Cell(kFairways, HoleCellIndex(2)), BodyBack()));
  EXPECT_TRUE(Right(kFairways, 21, "1"));
  // Only holes 1 and 2 are both played and longer than par 3, so one fairway out of two.
  EXPECT_TRUE(Percent(kFairways, "50%"));
}

TEST_F(CardMarksTest, SandSavesFilledBunkersHollow) {
  EXPECT_TRUE(Hollow(kSand, 3));
  EXPECT_TRUE(Filled(kSand, 4));
  EXPECT_TRUE(Filled(kSand, 5));
  EXPECT_FALSE(Filled(kSand, 3));
  EXPECT_TRUE(canvas.Uniform(Cell(kSand, HoleCellIndex(6)), BodyBack()));
  EXPECT_TRUE(Right(kSand, 10, "2"));
  EXPECT_TRUE(Right(kSand, 21, "2"));
  // Two saves out of three holes with either sand bit; 200 / 3 is cut to 66, not rounded to 67.
  // Hole 5 counts although only its save bit is set.
  EXPECT_TRUE(Percent(kSand, "66%"));
  EXPECT_TRUE(canvas.Uniform(
      VisibleCell(kLeft, kTop + kSand * (canvas.ch() + 2), canvas.cw(), canvas.ch(), 23),
      BodyBack()));
}

}  // namespace
