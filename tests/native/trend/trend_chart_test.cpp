// The trend chart's points (gross scores, differentials, the moving average), its stroke
// scales, its layout and the places of its points, and the walk of checked rounds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "lcwin.h"
#include "scratch_database.h"
#include "stats/trend_chart.h"

namespace {

using Holes = std::array<int32_t, HOLE_COUNT>;
// Both nines are par 36.
constexpr Holes kPars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};  // 72
constexpr int32_t kPlayer = 9;

// Ratings are in tenths and a slope of 113 is neutral, so on tee index 0 a differential is the
// gross score less 72.0. Tee index 3 has neither value, while 2 and 4 each lack one, which leaves
// them without a differential.
CourseRecord TestCourse() {
  CourseRecord c;
  std::memset(&c, 0, sizeof c);
  std::strcpy(c.name, "Linden Hills");
  for (int t = 0; t < COURSE_MAX_TEES; ++t) {
    for (int h = 0; h < HOLE_COUNT; ++h) {
      c.holePar[t][h] = kPars[static_cast<size_t>(h)];
      c.holeHandicap[t][h] = h + 1;
    }
  }
  c.rating[0][0] = 720, c.slope[0][0] = 113;
  c.rating[1][0] = 705, c.slope[1][0] = 125;
  c.rating[2][0] = 700, c.slope[2][0] = 0;    // no slope
  c.rating[4][0] = 0, c.slope[4][0] = 120;    // no rating
  return c;
}

PlayerRecord Player(int32_t kind, int32_t value) {
  PlayerRecord p{};
  p.recordId = kPlayer;
  p.handicapKind = kind;
  p.handicapValue = value;
  return p;
}

// Par plus `everywhere` on every hole, plus the extra strokes on the holes (1-based).
Holes Strokes(int everywhere, std::initializer_list<std::pair<int, int>> extra = {}) {
  Holes s = kPars;
  for (int32_t& v : s) v += everywhere;
  // Extra strokes may be negative: -3 on a par 3 leaves 0, a hole not played.
  for (const auto& [hole, more] : extra) s[static_cast<size_t>(hole - 1)] += more;
  return s;
}

// The slots before the player's are filled with players 100, 101 and so on, so that a search has
// to pass them; the slots behind it stay empty. All of them share the tee and the strokes.
RoundRecord Round(const Holes& strokes, int tee, int slot = 0, int32_t playerId = kPlayer) {
  RoundRecord r;
  std::memset(&r, 0, sizeof r);
  r.recordId = 40;
  r.startTime = 1000;
  for (int k = 0; k <= slot; ++k) {
    r.players[k].playerId = k == slot ? playerId : 100 + k;
    r.players[k].teeIndex = tee;
    for (int h = 0; h < HOLE_COUNT; ++h) r.players[k].strokes[h] = strokes[static_cast<size_t>(h)];
  }
  return r;
}

// The differential, index and average flags start at 0, so a test sees only what the function
// under test sets.
TrendPoint Point(uint32_t start, int32_t gross, int32_t roundId = 0) {
  TrendPoint p{};
  p.roundId = roundId;
  p.startTime = start;
  p.gross = gross;
  return p;
}

}  // namespace

TEST(TrendPointOf, GrossAsPlayedWhereverTheRoundWasPlayed) {
  struct Case {
    const char* name;
    RoundRecord round;
    int found;
    int32_t gross;
  } cases[] = {
      {"rated tee", Round(Strokes(1), 1), 1, 90},
      {"player in slot 3", Round(Strokes(0), 0, 3), 1, 72},
      // The record says whether a round counts; the gross score is drawn regardless.
      {"tee without slope", Round(Strokes(2), 2), 1, 108},
      {"a hole without a stroke", Round(Strokes(0, {{7, -3}}), 0), 0, 0},
      {"player not in the round", Round(Strokes(0), 0, 0, 77), 0, 0},
  };
  // The -1 shows whether a refused round left the caller's point untouched; the expected 0 in
  // those cases is not compared.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrendPoint point{};
    point.gross = -1;
    ASSERT_EQ(TrendPointOf(Player(0, 0), c.round, &point), c.found);
    if (!c.found) {
      EXPECT_EQ(point.gross, -1);  // left alone
      continue;
    }
    EXPECT_EQ(point.roundId, c.round.recordId);
    EXPECT_EQ(point.startTime, c.round.startTime);
    EXPECT_EQ(point.gross, c.gross);
  }
}

// The differential is matched by round id: only round 5 is in the counting list, so the other
// points get none. The index goes by the day, the start time divided by 86400. Day 2 lies before
// the first revision, day 6 still uses the one of day 3, and day 7 already uses its own.
TEST(AddHandicapRecord, DifferentialsOfCountingRoundsAndTheIndexInForceAfterEachDay) {
  HandicapRecord record;
  HandicapRound counted;
  counted.roundId = 5;
  counted.differentialTenths = 123;
  record.counting.push_back(counted);
  HandicapRevision revision;
  revision.day = 3;
  revision.indexTenths = 98;
  record.revisions.push_back(revision);
  // The list took a copy, so the same object can be changed for the next revision.
  revision.day = 7;
  revision.indexTenths = 91;
  record.revisions.push_back(revision);
  record.hasIndex = 1;
  std::vector<TrendPoint> points = {Point(2 * 86400, 90, 4), Point(3 * 86400 + 50, 88, 5),
                                    Point(6 * 86400, 87, 6), Point(7 * 86400, 86, 7)};
  AddHandicapRecord(&points, record);
  EXPECT_EQ(points[0].hasDifferential, 0);
  EXPECT_EQ(points[0].hasIndex, 0);  // before the first revision
  EXPECT_EQ(points[1].hasDifferential, 1);
  EXPECT_EQ(points[1].differentialTenths, 123);
  EXPECT_EQ(points[1].hasIndex, 1);
  EXPECT_EQ(points[1].indexTenths, 98);  // revised at the end of its own day
  EXPECT_EQ(points[2].indexTenths, 98);
  EXPECT_EQ(points[3].indexTenths, 91);
}

TEST(OrderTrendPoints, OldestFirstTiesInListOrderAndTheAverageOfTheLastFive) {
  // Rounds 3 and 4 share the time 300 and must keep this order, which calls for a stable sort.
  std::vector<TrendPoint> points = {Point(500, 88, 1), Point(100, 80, 2), Point(300, 84, 3),
                                    Point(300, 85, 4), Point(200, 82, 5), Point(600, 91, 6),
                                    Point(700, 79, 7)};
  OrderTrendPoints(&points);
  std::vector<int32_t> ids;
  for (const TrendPoint& p : points) ids.push_back(p.roundId);
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 5, 3, 4, 1, 6, 7}));
  // Scores in order: 80 82 84 85 88 91 79.
  const struct {
    // The average starts at the fifth point. 80 + 82 + 84 + 85 + 88 = 419, or 83.8; the next drops
    // 80 and takes 91, 430 or 86.0; the last is 427, or 85.4.
    int hasAverage;
    int32_t tenths;
  } expected[] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 838}, {1, 860}, {1, 854}};
  for (size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(points[i].hasAverage, expected[i].hasAverage);
    EXPECT_EQ(points[i].averageTenths, expected[i].tenths);
  }
  std::vector<TrendPoint> none;
  OrderTrendPoints(&none);
  EXPECT_TRUE(none.empty());
}

TEST(TrendScaleFor, WholeStrokeStepsOfOneTwoFiveThatCoverTheValues) {
  // Values, limits and steps are all in tenths of a stroke, so a step of 10 is one stroke. Both
  // limits are multiples of the step. For -23 to 187 in 4 steps, 50 would run from -50 to 200 and
  // need 5, so the step becomes 100. The last case keeps the arithmetic close to the end of the
  // int32_t range.
  struct Case {
    int32_t low, high;
    int steps;
    TrendScale scale;
  } cases[] = {
      {820, 950, 10, {820, 960, 20}},   // 13 steps of 1 are too many
      {820, 950, 13, {820, 950, 10}},
      {820, 950, 0, {800, 1000, 200}},  // at least one step
      {900, 900, 5, {890, 910, 10}},    // one value: a step on either side
      {900, 900, 1, {900, 910, 10}},
      {-23, 187, 4, {-100, 200, 100}},  // a plus player's differentials
      {-23, -5, 2, {-40, 0, 20}},
      {-9, 509, 1, {-1000, 1000, 1000}},  // both sides of 0 take two steps
      {950, 820, 10, {820, 960, 20}},   // given the wrong way round
      {0, 2000000000, 3, {0, 2000000000, 1000000000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high) + " in " + std::to_string(c.steps));
    const TrendScale s = TrendScaleFor(c.low, c.high, c.steps);
    EXPECT_EQ(s.lowTenths, c.scale.lowTenths);
    EXPECT_EQ(s.highTenths, c.scale.highTenths);
    EXPECT_EQ(s.stepTenths, c.scale.stepTenths);
  }
}

TEST(TrendScaleFor, AlwaysTheFinestStepThatFits) {
  // With a fixed seed mt19937 gives the same sequence everywhere, so a failing run can be
  // repeated.
  std::mt19937 random(16);
  const std::vector<int32_t> steps = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
  for (int run = 0; run < 2000; ++run) {
    const int32_t low = static_cast<int32_t>(random() % 2000) - 300;
    // The + 1 keeps high above low; an equal pair is widened by a step and would not follow the
    // search below.
    const int32_t high = low + static_cast<int32_t>(random() % 1500) + 1;
    const int most = 1 + static_cast<int>(random() % 20);
    const TrendScale s = TrendScaleFor(low, high, most);
    SCOPED_TRACE(std::to_string(low) + ".." + std::to_string(high) + " in " + std::to_string(most));
    ASSERT_LE(s.lowTenths, low);
    ASSERT_GE(s.highTenths, high);
    ASSERT_EQ(s.lowTenths % s.stepTenths, 0);
    ASSERT_EQ(s.highTenths % s.stepTenths, 0);
    // Zero is a multiple of every step, so a range across it needs a step on each side even when
    // one is asked for.
    const int allowed = std::max(most, low < 0 && high > 0 ? 2 : 1);
    ASSERT_LE((s.highTenths - s.lowTenths) / s.stepTenths, allowed);
    // Every finer step needs more than the steps allowed.
    for (int32_t finer : steps) {
      // The list is ascending, so the first step that is not finer ends the search.
      if (finer >= s.stepTenths) break;
      // Integer division cuts toward zero, so rounding down and up needs its own form for negative
      // numbers. In steps of 20, low -23 gives -((23 + 19) / 20) = -2, or -40, and high -5 gives
      // 0.
      const int32_t fl = (low >= 0 ? low / finer : -((-low + finer - 1) / finer)) * finer;
      const int32_t fh = (high >= 0 ? (high + finer - 1) / finer : -(-high / finer)) * finer;
      EXPECT_GT((fh - fl) / finer, allowed) << "step " << finer;
    }
  }
}

TEST(LayoutTrend, PlotsLegendDatesAndLabelsInTheClientRectangle) {
  const TrendMetrics metrics{13, 24, 22, 28};
  // Left 8 + 24 + 6, right 640 - 8, top 8 + 13 + 6. At the bottom, the note line from
  // 400 - 8 - 13 = 379; above it 6, the month and year rows (26) and the ticks (6 + 2):
  // the plots end at 339.
  std::vector<TrendPoint> plain = {Point(1, 90), Point(2, 95)};
  std::vector<TrendPoint> rated = plain;
  // One point with a differential is enough to open the second plot.
  rated[1].hasDifferential = 1;
  rated[1].differentialTenths = 183;
  const struct {
    const char* name;
    const std::vector<TrendPoint>* points;
    TrendRect scores, differentials;
    int hasDifferentials;
  } cases[] = {
      {"scores only", &plain, {38, 27, 632, 339}, {38, 339, 632, 339}, 0},
      // 339 - 27 less the title gap 23 gives 289; three fifths, 173, for the scores.
      {"with differentials", &rated, {38, 27, 632, 200}, {38, 223, 632, 339}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TrendLayout layout = LayoutTrend(*c.points, TrendRect{0, 0, 640, 400}, metrics);
    EXPECT_EQ(layout.count, 2);
    EXPECT_EQ(layout.hasDifferentials, c.hasDifferentials);
    EXPECT_EQ(layout.noteTop, 379);
    EXPECT_TRUE(layout.monthLabels);
    const TrendRect* got[] = {&layout.scores, &layout.differentials};
    const TrendRect* want[] = {&c.scores, &c.differentials};
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(got[k]->left, want[k]->left) << k;
      // The plots of the second case meet in whole pixels: 27 + 173 = 200 ends the scores, and the
      // gap of 23 starts the differentials at 223. With scores only, the second plot has no height
      // and lies on the bottom edge.
      EXPECT_EQ(got[k]->top, want[k]->top) << k;
      EXPECT_EQ(got[k]->right, want[k]->right) << k;
      EXPECT_EQ(got[k]->bottom, want[k]->bottom) << k;
    }
    // Points hold whole strokes but scales hold tenths, so 90 and 95 strokes are 900 and 950 here.
    EXPECT_LE(layout.scoreScale.lowTenths, 900);
    EXPECT_GE(layout.scoreScale.highTenths, 950);
  }
}

TEST(LayoutTrend, TinyAndEmptyClientsGiveUprightPlots) {
  const TrendMetrics metrics{13, 24, 22, 28};
  std::vector<TrendPoint> points = {Point(1, 90), Point(2, 95)};
  points[0].hasDifferential = 1;
  // The left margin of 38 alone is wider than these clients, and the last one has its right edge
  // before its left. Without a limit in the layout the rectangles would turn over.
  for (const TrendRect client : {TrendRect{0, 0, 20, 20}, TrendRect{0, 0, 0, 0}, TrendRect{5, 5, 1, 1}}) {
    for (size_t n : {size_t{0}, size_t{1}, size_t{2}}) {
      const std::vector<TrendPoint> some(points.begin(), points.begin() + static_cast<long>(n));
      const TrendLayout layout = LayoutTrend(some, client, metrics);
      for (const TrendRect& r : {layout.scores, layout.differentials}) {
        EXPECT_LE(r.left, r.right);
        EXPECT_LE(r.top, r.bottom);
      }
      EXPECT_EQ(layout.pointX.size(), n);
      EXPECT_EQ(layout.ticks.empty(), n == 0);  // the month of the points and its end
      // Even without points the step must be above 0, because placing a value on the scale divides
      // by its range.
      EXPECT_GT(layout.scoreScale.stepTenths, 0);
    }
  }
}

TEST(TrendTime, MonthsOfRecordTimes) {
  constexpr uint32_t DAY = 86400;
  // Times are seconds counted from the start of January 1900, so 31 days reach February and 31 +
  // 28 = 59 reach March. The largest 32-bit time falls in February 2036.
  struct Case {
    uint32_t time;
    int year, month;
  } cases[] = {
      {0, 1900, 1},
      {31 * DAY - 1, 1900, 1},
      {31 * DAY, 1900, 2},
      {59 * DAY, 1900, 3},  // 1900 is no leap year
      {TrendMonthStart(2000, 3) - 1, 2000, 2},
      {TrendMonthStart(2024, 2) + 28 * DAY, 2024, 2},  // the 29th of a leap February
      {TrendMonthStart(2024, 2) + 29 * DAY, 2024, 3},
      {UINT32_MAX, 2036, 2},
  };
  for (const Case& c : cases) {
    int year = 0, month = 0;
    TrendYearMonth(c.time, &year, &month);
    EXPECT_EQ(year, c.year) << c.time;
    EXPECT_EQ(month, c.month) << c.time;
  }
  EXPECT_EQ(TrendMonthStart(1900, 3), 59 * DAY);
  // Month 13 runs on into January of the next year, so a caller may ask for month + 1 in December.
  EXPECT_EQ(TrendMonthStart(2024, 13), TrendMonthStart(2025, 1));
  // Every month start reads as its own month, and the second before it as the month before.
  for (int y = 1900; y < 2036; ++y) {
    for (int m = 1; m <= 12; ++m) {
      int year = 0, month = 0;
      TrendYearMonth(TrendMonthStart(y, m), &year, &month);
      // Counting months as year * 12 + month makes them consecutive, so less 1 also works from
      // January to the December before.
      ASSERT_EQ(year * 12 + month, y * 12 + m);
      // January 1900 starts at 0, and a second before it would wrap around to 2036.
      if (y > 1900 || m > 1) {
        TrendYearMonth(TrendMonthStart(y, m) - 1, &year, &month);
        ASSERT_EQ(year * 12 + month, y * 12 + m - 1);
      }
    }
  }
}

TEST(TrendPlaces, PointsStandOnATrueTimeAxis) {
  constexpr uint32_t DAY = 86400;
  const TrendMetrics metrics{13, 24, 22, 28};
  // Seven weeks, then a year: the gaps on the axis are as 49 to 365.
  const uint32_t first = TrendMonthStart(2023, 3) + 9 * DAY;
  const std::vector<TrendPoint> points = {Point(first, 90), Point(first + 49 * DAY, 88),
                                          Point(first + (49 + 365) * DAY, 85)};
  const TrendLayout layout = LayoutTrend(points, TrendRect{0, 0, 1000, 400}, metrics);
  ASSERT_EQ(layout.pointX.size(), 3u);
  const double near = TrendPointX(layout, 1) - TrendPointX(layout, 0);
  const double far = TrendPointX(layout, 2) - TrendPointX(layout, 1);
  // The places are whole pixels, about 108 and 802 apart, so the ratio can only be close to 49 /
  // 365.
  EXPECT_NEAR(near / far, 49.0 / 365.0, 0.01);
  // The axis runs from March 2023 to the end of April 2024 (the last round is on the
  // 27th, past a leap day): 14 months, 15 ticks.
  EXPECT_EQ(layout.axisStart, TrendMonthStart(2023, 3));
  EXPECT_EQ(layout.axisEnd, TrendMonthStart(2024, 5));
  ASSERT_EQ(layout.ticks.size(), 15u);
  // The ticks keep TREND_PAD away from the plot's edges, as the points do, so the first and the
  // last tick mark the ends of the axis.
  EXPECT_EQ(layout.ticks.front().x, layout.scores.left + TREND_PAD);
  EXPECT_EQ(layout.ticks.back().x, layout.scores.right - TREND_PAD);
  for (const TrendTick& tick : layout.ticks) {
    EXPECT_EQ(tick.x, TrendTimeX(layout, TrendMonthStart(tick.year, tick.month)));
    EXPECT_TRUE(tick.drawn);
  }
  // Each point between the ticks of its month.
  for (size_t i = 0; i < points.size(); ++i) {
    int year = 0, month = 0;
    TrendYearMonth(points[i].startTime, &year, &month);
    // A month includes its start but not its end: a point may stand on the tick of its own month
    // but must lie left of the next one.
    EXPECT_GE(TrendPointX(layout, static_cast<int>(i)), TrendTimeX(layout, TrendMonthStart(year, month)));
    EXPECT_LT(TrendPointX(layout, static_cast<int>(i)), TrendTimeX(layout, TrendMonthStart(year, month + 1)));
  }
  // Months named; 2023 under its first month, 2024 under January.
  EXPECT_TRUE(layout.monthLabels);
  std::vector<int> years;
  for (const TrendTick& tick : layout.ticks)
    if (tick.yearLabel) years.push_back(tick.year * 100 + tick.month);
  EXPECT_EQ(years, (std::vector<int>{202303, 202401}));
}

TEST(TrendPlaces, TimeLabelsNeverCrowdOneAnother) {
  constexpr uint32_t DAY = 86400;
  const TrendMetrics metrics{13, 24, 22, 28};
  // The spans run from a few days to 30 years, each at three widths, so both forms of the axis
  // come up: months named, and years alone.
  for (int days : {3, 49, 365, 5 * 365, 30 * 365}) {
    for (int width : {200, 640, 1200}) {
      SCOPED_TRACE(std::to_string(days) + " days in " + std::to_string(width));
      const uint32_t first = TrendMonthStart(2000, 4) + 2 * DAY;
      const std::vector<TrendPoint> points = {Point(first, 90), Point(first + days * DAY, 90)};
      const TrendLayout layout = LayoutTrend(points, TrendRect{0, 0, width, 400}, metrics);
      // The low start values let the first label of each kind pass its distance check.
      int lastMonth = -1000, lastYear = -1000, years = 0;
      // The last tick is the end of the axis and has no month after it to measure, so it is left
      // out.
      for (size_t i = 0; i + 1 < layout.ticks.size(); ++i) {
        const TrendTick& tick = layout.ticks[i];
        const int span = layout.ticks[i + 1].x - tick.x;
        if (tick.monthLabel) {
          // A month name must fit between its own tick and the next with 6 pixels to spare; the
          // check after it covers names that are not on neighbouring ticks.
          EXPECT_GE(span, metrics.monthLabelWidth + 6);
          EXPECT_GE(tick.x - lastMonth, metrics.monthLabelWidth + 6);
          lastMonth = tick.x;
        }
        if (tick.yearLabel) {
          ++years;
          // Years are measured against each other only where no months are named.
          if (!layout.monthLabels) {
            EXPECT_GE(tick.x - lastYear, metrics.yearLabelWidth + 6);
          }
          lastYear = tick.x;
        }
      }
      EXPECT_GE(years, 1);  // the reader always learns the year
      if (days >= 365 && width >= 640) {
        EXPECT_GE(years, 2);
      }
    }
  }
}

TEST(TrendPlaces, TimesAcrossThePlotAndValuesUpItsHeight) {
  // The layout is filled in by hand, as these functions need only the plot rectangle and the ends
  // of the axis.
  TrendLayout layout;
  layout.scores = TrendRect{38, 27, 632, 220};
  layout.axisStart = 1000;
  layout.axisEnd = 2000;
  struct XCase {
    uint32_t time;
    int x;
  } xs[] = {
      {1000, 46},  // left + 8
      {2000, 624}, // right - 8
      {1500, 335}, // 46 + 578 / 2
      {1333, 238}, // 46 + 192.5, halves away
      {0, 46},     // before the axis: at its start
      {9000, 624},
  };
  for (const XCase& c : xs) EXPECT_EQ(TrendTimeX(layout, c.time), c.x) << c.time;
  // An axis without length would otherwise divide by 0; the middle is 46 + 578 / 2 = 335.
  layout.axisEnd = layout.axisStart;  // a single instant: the middle
  EXPECT_EQ(TrendTimeX(layout, 1000), 335);
  const TrendScale scale{800, 1000, 100};
  struct YCase {
    int32_t tenths;
    int y;
  } ys[] = {
      {800, 212},   // bottom - 8
      {1000, 35},   // top + 8
      {900, 123},   // 212 - 88.5, halves away
      {850, 168},   // 212 - 44.25
  };
  // The plot has 177 pixels for 200 tenths, so 900 lies 88.5 above the bottom. That distance is
  // what gets rounded, to 89, and 212 - 89 is 123; rounding the place 123.5 itself would give 124.
  for (const YCase& c : ys) EXPECT_EQ(TrendValueY(layout.scores, scale, c.tenths), c.y) << c.tenths;
}

TEST(TrendPlaces, TheNearestPointToAnX) {
  TrendLayout layout;
  layout.scores = TrendRect{38, 27, 632, 220};
  // Without points there is no nearest one, and callers get -1 in place of an index.
  EXPECT_EQ(TrendNearestPoint(layout, 300), -1);
  layout.pointX = {46, 100, 100, 300};  // two rounds on one day share a place
  layout.count = 4;
  struct Case {
    int x, index;
  } cases[] = {
      {0, 0}, {46, 0}, {73, 0},  // 27 from both: the first
      {74, 1}, {100, 1}, {200, 1},  // halfway: the first of the two on one day
      {201, 3}, {300, 3}, {2000, 3},
  };
  // 200 is 100 away from both 100 and 300, and ties go to the lower index, so it finds point 1.
  // Point 2 shares its place with point 1 and can therefore not be found by x.
  for (const Case& c : cases) EXPECT_EQ(TrendNearestPoint(layout, c.x), c.index) << c.x;
  // With distinct places every point is the nearest to its own.
  layout.pointX.clear();
  // The places rise by 2 or 3, so no two are equal and each lookup has one right answer.
  for (int i = 0; i < 257; ++i) layout.pointX.push_back(46 + 2 * i + i / 3);
  for (int i = 0; i < 257; ++i) EXPECT_EQ(TrendNearestPoint(layout, layout.pointX[static_cast<size_t>(i)]), i);
  // The spacing is the mean gap in whole pixels: 643 - 46 = 597 over 256 gaps gives 2.
  EXPECT_EQ(TrendPointSpacing(layout), (layout.pointX.back() - 46) / 256);
}

namespace {
class TrendDatabase : public ScratchDatabaseTest {
 protected:
  void SetUp() override {
    ScratchDatabaseTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so without this check the
    // course would be stored in a database that was not set up.
    if (HasFatalFailure()) return;
    course_ = TestCourse();
    // The rounds refer to the course by its record id, so it has to be stored before them.
    ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &course_));
  }
  // Takes the round by value, so the id returned is that of the stored copy. EXPECT is used
  // because ASSERT works only in functions that return void.
  int32_t Store(RoundRecord round, int courseId, uint32_t startTime) {
    round.courseId = courseId;
    round.startTime = startTime;
    EXPECT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
    return round.recordId;
  }
  CourseRecord course_;
};
}  // namespace

TEST_F(TrendDatabase, OnlyTheGivenRoundsThatReadAndGiveAScoreInDateOrder) {
  const PlayerRecord player = Player(0, 0);
  const int32_t late = Store(Round(Strokes(1), 1), course_.recordId, 9000);          // 90, 17.6
  const int32_t early = Store(Round(Strokes(2), 0), course_.recordId, 3000);         // 108, 36.0
  // No course is stored under this id. The gross score comes from the round itself, so the point
  // remains but has no differential.
  const int32_t lost = Store(Round(Strokes(0), 0), course_.recordId + 50, 5000);     // 72, no course
  // Hole 3 is a par 3 and ends up with 0 strokes, so the round gives no score and no point.
  const int32_t partial = Store(Round(Strokes(0, {{3, -3}}), 0), course_.recordId, 4000);
  // Left out of the list below and therefore not drawn, yet the handicap record still counts it.
  const int32_t unchecked = Store(Round(Strokes(0), 0), course_.recordId, 1000);
  ASSERT_NE(unchecked, 0);
  // Has to follow the Store calls, since the differentials and the index come from the rounds in
  // the database at this moment.
  const HandicapRecord record = ReadHandicapRecord(player.recordId, player.sex);
  // The list is in neither date nor id order, and 4321 is the id of no stored round; it is passed
  // over and does not end the walk.
  const std::vector<TrendPoint> points = TrendPointsFor(player, {late, early, lost, partial, 4321}, record);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].roundId, early);
  EXPECT_EQ(points[0].gross, 108);
  EXPECT_EQ(points[0].differentialTenths, 360);
  EXPECT_EQ(points[1].roundId, lost);
  EXPECT_EQ(points[1].hasDifferential, 0);
  EXPECT_EQ(points[2].roundId, late);
  // (90 - 70.5) * 113 / 125 is 17.63, kept as 176 tenths.
  EXPECT_EQ(points[2].differentialTenths, 176);
  // All on one day: 0.0 (the unchecked round), 36.0 and 17.6 count, so the index after
  // it is the lowest less 2.0, drawn at every point.
  for (const TrendPoint& p : points) {
    // Start times below 86400 all fall on day 0, so one revision serves every point, even the
    // round without a course.
    EXPECT_EQ(p.hasIndex, 1);
    EXPECT_EQ(p.indexTenths, -20);
  }
  EXPECT_TRUE(TrendPointsFor(player, {}, record).empty());
}
