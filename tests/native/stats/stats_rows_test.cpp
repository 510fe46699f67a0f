/*
 * Checks how the accumulated totals turn into table text and bar fractions. Rounds go in through
 * StatsAddRoundOnCourse, which updates one shared set of totals; PerfCellText, PerfBarFraction and
 * ScoreRowCells then read them by row. A performance row divides one counter by another within a
 * par class, and a zero divisor gives an empty cell. The fixture resets the totals before each
 * test, and the average scores need StatsComputeAverages after the last round.
 */
#include <gtest/gtest.h>

#include <string>

#include "stats_fixture.h"

namespace {

using T = StatsTotals;

// Also checks that the returned length matches the text, so an empty cell must report 0.
std::string Cell(int row, int parClass) {
  char text[32];
  const int n = PerfCellText(row, parClass, text, sizeof text);
  EXPECT_EQ(n, static_cast<int>(std::string(text).size()));
  return text;
}

TEST(PerfRows, FortyRowsInOrder) {
  // Rows 0 to 5 are averages and 8 to 22 percentages; the rows with null members carry a title or
  // nothing. The last 15 rows are not listed, since they repeat the percentage rows as plain
  // counts.
  const struct {
    int id;
    bool percent;
    StatsCounter T::*num;
    StatsCounter T::*den;
    const char* format;
  } lead[25] = {
      {35, false, &T::strokeSum, &T::holeCount, "%5.2f"},
      {36, false, &T::overParSum, &T::holeCount, "%5.2f"},
      {37, false, &T::puttSum, &T::puttHoleCount, "%5.2f"},
      {38, false, &T::girPuttSum, &T::greensHit, "%5.2f"},
      {67, false, &T::driveSum, &T::driveCount, "%5.0f"},
      {39, false, &T::penaltySum, &T::holeCount, "%5.2f"},
      {0, false, nullptr, nullptr, nullptr},
      {54, false, nullptr, nullptr, nullptr},
      {40, true, &T::greensHit, &T::puttHoleCount, "%5.0f %%"},
      {41, true, &T::fairwaysHit, &T::fairwayChances, "%5.0f %%"},
      {17, true, &T::sandSaves, &T::bunkerHoles, "%5.0f %%"},
      {66, true, &T::bunkerHoles, &T::holeCount, "%5.0f %%"},
      {14, true, &T::penaltySum, &T::holeCount, "%5.0f %%"},
      {43, true, &T::eagles, &T::holeCount, "%5.0f %%"},
      {44, true, &T::birdies, &T::holeCount, "%5.0f %%"},
      {45, true, &T::pars, &T::holeCount, "%5.0f %%"},
      {52, true, &T::bogeys, &T::holeCount, "%5.0f %%"},
      {46, true, &T::doubleBogeys, &T::holeCount, "%5.0f %%"},
      {47, true, &T::triplePlus, &T::holeCount, "%5.0f %%"},
      {48, true, &T::zeroPutts, &T::puttHoleCount, "%5.0f %%"},
      {49, true, &T::onePutts, &T::puttHoleCount, "%5.0f %%"},
      {50, true, &T::twoPutts, &T::puttHoleCount, "%5.0f %%"},
      {51, true, &T::threePutts, &T::puttHoleCount, "%5.0f %%"},
      {0, false, nullptr, nullptr, nullptr},
      {55, false, nullptr, nullptr, nullptr},
  };
  const auto& rows = PerfRows();
  for (int i = 0; i < PERF_ROW_COUNT; ++i) {
    SCOPED_TRACE(i);
    const PerfRow& r = rows[i];
    if (i < 25) {
      EXPECT_EQ(r.titleId, lead[i].id);
      EXPECT_EQ(r.percent, lead[i].percent);
      EXPECT_EQ(r.numerator, lead[i].num);
      EXPECT_EQ(r.denominator, lead[i].den);
      if (lead[i].format) {
        EXPECT_STREQ(r.format, lead[i].format);
      }
    } else {
      // Row 25 repeats row 8 and row 39 repeats row 22, with the same title and numerator but a
      // divisor of 1.
      const auto& src = lead[i - 25 + 8];
      EXPECT_EQ(r.titleId, src.id);
      EXPECT_FALSE(r.percent);
      EXPECT_EQ(r.numerator, src.num);
      // Counts of every class, but par 3s have no fairway to count.
      EXPECT_EQ(r.denominator, src.num == &T::fairwaysHit ? &T::fairwayUnit : &T::unitOne);
      EXPECT_STREQ(r.format, "%5.0f");
    }
  }
  const int scoreIds[SCORE_ROW_COUNT] = {29, 30, 31, 32, 33, 34};
  for (int i = 0; i < SCORE_ROW_COUNT; ++i) EXPECT_EQ(ScoreRows()[i].titleId, scoreIds[i]);
  EXPECT_EQ(ScoreRows()[1].mark, &T::high18);
  EXPECT_EQ(ScoreRows()[2].mark, &T::low9);
  EXPECT_EQ(ScoreRows()[5].average, &T::average9);
}

class PerfCells : public ::testing::Test {
 protected:
  void SetUp() override {
    StatsSetUnitsYards(true);
    StatsReset();
  }
};

TEST_F(PerfCells, NothingCountedLeavesOnlyTheTotalRows) {
  // Rows below 25 divide by a counter that is still 0, or by none, and stay empty. The total rows
  // divide 0 by 1 and print it; fairwayUnit is 0 for par 3s, which empties that one cell of row
  // 26.
  for (int row = 0; row < PERF_ROW_COUNT; ++row)
    for (int c = 0; c < PAR_CLASS_COUNT; ++c)
      // Counts of 0, but par 3s have no fairway count (row 26) at all.
      EXPECT_EQ(Cell(row, c), row >= 25 && !(row == 26 && c == PAR_CLASS_3) ? "    0" : "")
          << row << " " << c;
  int num = 0, den = 0;
  for (int row = 0; row < PERF_ROW_COUNT; ++row) EXPECT_FALSE(PerfBarFraction(row, &num, &den));
  for (int row = 0; row < SCORE_ROW_COUNT; ++row) {
    ScoreRowText cells;
    // The filler shows that the empty texts below were written by ScoreRowCells and were not there
    // before.
    std::memset(&cells, 'x', sizeof cells);
    EXPECT_TRUE(ScoreRowCells(row, &cells));
    for (const char* cell : {cells.date, cells.par, cells.score, cells.vsPar, cells.course})
      EXPECT_STREQ(cell, "");
  }
  EXPECT_EQ(StatsCurrent().firstDate, 0u);
  EXPECT_EQ(StatsCurrent().lastDate, 0u);
}

TEST_F(PerfCells, AveragesPercentagesAndCounts) {
  // Two rounds: 4s everywhere, then 5s; putts tracked on the second only, two a hole.
  const CourseRecord course = StatsCourse();
  // This round has no putts and no tracked bit, so the putt rows below divide by the 18 holes of
  // the second round, while the stroke rows divide by 36.
  RoundRecord a = StatsRound(Fill(4));
  a.players[0].holeFlags[0] = HOLE_BUNKER;
  a.players[0].holeFlags[3] = HOLE_SAND_SAVE;
  a.players[0].penalties[4] = 1;
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, a, course));
  RoundRecord b = StatsRound(Fill(5));
  b.puttsTracked = 1;
  for (int h = 0; h < HOLE_COUNT; ++h) b.players[0].putts[h] = 2;
  b.players[0].driveLength[0] = 255;
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, b, course));

  // 18 fours and 18 fives are 162 strokes over 36 holes.
  EXPECT_EQ(Cell(0, PAR_CLASS_ALL), " 4.50");
  EXPECT_EQ(Cell(0, PAR_CLASS_3), " 4.50");
  // The four par 5s are played once at 1 under and once at par: -4 over 8 holes.
  EXPECT_EQ(Cell(1, PAR_CLASS_5), "-0.50");
  EXPECT_EQ(Cell(2, PAR_CLASS_ALL), " 2.00");
  EXPECT_EQ(Cell(3, PAR_CLASS_ALL), " 2.00");  // 5 - 2 <= par - 2 on par 5s only
  EXPECT_EQ(Cell(3, PAR_CLASS_4), "");
  EXPECT_EQ(Cell(4, PAR_CLASS_4), "  255");
  EXPECT_EQ(Cell(4, PAR_CLASS_3), "");
  EXPECT_EQ(Cell(5, PAR_CLASS_ALL), " 0.03");  // 1 / 36
  EXPECT_EQ(Cell(6, PAR_CLASS_ALL), "");
  EXPECT_EQ(Cell(7, PAR_CLASS_ALL), "");
  EXPECT_EQ(Cell(8, PAR_CLASS_ALL), "   22 %");  // 4 of 18
  EXPECT_EQ(Cell(8, PAR_CLASS_5), "  100 %");
  // The sand save counts as a bunker hole as well, so holes 1 and 4 give two bunkers, a par 4 and
  // a par 5. Without a par 3 bunker the next cell is empty.
  EXPECT_EQ(Cell(10, PAR_CLASS_ALL), "   50 %");  // one save in two bunkers
  EXPECT_EQ(Cell(10, PAR_CLASS_3), "");
  // Shares its counters with row 5: 1 / 36 is 2.8 %, rounded to 3.
  EXPECT_EQ(Cell(12, PAR_CLASS_ALL), "    3 %");
  EXPECT_EQ(Cell(15, PAR_CLASS_4), "   50 %");  // pars: 4s on the first round
  EXPECT_EQ(Cell(21, PAR_CLASS_ALL), "  100 %");
  // A zero numerator over 18 holes prints 0 %; only a zero divisor leaves the cell empty.
  EXPECT_EQ(Cell(20, PAR_CLASS_ALL), "    0 %");
  EXPECT_EQ(Cell(25, PAR_CLASS_ALL), "    4");  // greens in regulation, counted
  EXPECT_EQ(Cell(38, PAR_CLASS_ALL), "   18");  // two putts
  EXPECT_EQ(Cell(28, PAR_CLASS_ALL), "    2");  // bunker holes
  EXPECT_EQ(Cell(29, PAR_CLASS_ALL), "    1");  // penalty strokes
  EXPECT_EQ(Cell(26, PAR_CLASS_4), "    0");      // fairways hit: none, of par 4s
  EXPECT_EQ(Cell(26, PAR_CLASS_3), "");           // par 3s have no fairway

  int num = 0, den = 0;
  EXPECT_TRUE(PerfBarFraction(10, &num, &den));
  EXPECT_EQ(num, 1);
  EXPECT_EQ(den, 2);
  EXPECT_FALSE(PerfBarFraction(20, &num, &den));  // no one putts: numerator 0
  EXPECT_FALSE(PerfBarFraction(0, &num, &den));   // not a percentage row
  EXPECT_FALSE(PerfBarFraction(28, &num, &den));  // total rows have no bar
  EXPECT_FALSE(PerfBarFraction(-1, &num, &den));
  EXPECT_FALSE(PerfBarFraction(40, &num, &den));
}

TEST_F(PerfCells, WholeNumberCellsRoundHalfwayAwayFromZero) {
  // Eight holes played: one birdie (12.5 %), seven pars (87.5 %); two drives of 218 and
  // 219 yards (218.5 on average).
  Holes strokes{};
  // Holes 9 to 18 keep 0 strokes and do not count, which makes the divisor 8. Rounding halves to
  // even would turn 12.5 into 12 and 218.5 into 218; 87.5 gives 88 either way.
  for (int h = 0; h < 8; ++h) strokes[h] = kPars[h];
  strokes[0] -= 1;
  RoundRecord r = StatsRound(strokes);
  r.players[0].driveLength[0] = 218;
  r.players[0].driveLength[1] = 219;
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, r, StatsCourse()));
  const struct {
    int row;
    const char* text;
  } cases[] = {
      {14, "   13 %"},  // Birdies, 1 of 8
      {15, "   88 %"},  // Pars, 7 of 8
      {4, "  219"},     // Ave. Drive length
  };
  for (const auto& c : cases) EXPECT_EQ(Cell(c.row, PAR_CLASS_ALL), c.text) << c.row;
}

TEST_F(PerfCells, OutsideRowsAndSmallTextsStayEmpty) {
  char text[8] = "xxxxxxx";
  EXPECT_EQ(PerfCellText(-1, 3, text, sizeof text), 0);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(PerfCellText(40, 3, text, sizeof text), 0);
  EXPECT_EQ(PerfCellText(30, 4, text, sizeof text), 0);
  EXPECT_EQ(PerfCellText(30, -1, text, sizeof text), 0);
  // The terminator needs a place as well. A text that does not fit is dropped whole, not cut, and
  // the result is 0.
  EXPECT_EQ(PerfCellText(30, 3, text, 5), 0);  // "    0" needs six
  EXPECT_STREQ(text, "");
  EXPECT_EQ(PerfCellText(30, 3, text, 6), 5);
  ScoreRowText cells;
  // cells starts without values, so the check of score below relies on refused rows emptying the
  // texts too.
  EXPECT_FALSE(ScoreRowCells(6, &cells));
  EXPECT_FALSE(ScoreRowCells(-1, &cells));
  EXPECT_STREQ(cells.score, "");
}

TEST_F(PerfCells, AverageRowsShowOnlyTheScore) {
  // Par 72 plus 10 and 3 is 85 strokes over 18 holes, so the nine-hole average is half of it,
  // 42.50.
  ASSERT_TRUE(StatsAddRoundOnCourse(kPlayer, StatsRound(OverPar(10, 3)), StatsCourse()));
  ScoreRowText cells;
  ASSERT_TRUE(ScoreRowCells(4, &cells));
  EXPECT_STREQ(cells.score, "");  // not computed yet
  StatsComputeAverages();
  ASSERT_TRUE(ScoreRowCells(4, &cells));
  EXPECT_STREQ(cells.score, "85.00");
  EXPECT_STREQ(cells.date, "");
  EXPECT_STREQ(cells.par, "");
  ASSERT_TRUE(ScoreRowCells(5, &cells));
  EXPECT_STREQ(cells.score, "42.50");
}

}  // namespace
