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
#include "stats/trend_chart.h"

namespace {

using Holes = std::array<int32_t, HOLE_COUNT>;
constexpr Holes kPars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};  // 72
constexpr int32_t kPlayer = 9;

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
  for (const auto& [hole, more] : extra) s[static_cast<size_t>(hole - 1)] += more;
  return s;
}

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
  std::vector<TrendPoint> points = {Point(500, 88, 1), Point(100, 80, 2), Point(300, 84, 3),
                                    Point(300, 85, 4), Point(200, 82, 5), Point(600, 91, 6),
                                    Point(700, 79, 7)};
  OrderTrendPoints(&points);
  std::vector<int32_t> ids;
  for (const TrendPoint& p : points) ids.push_back(p.roundId);
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 5, 3, 4, 1, 6, 7}));
  // Scores in order: 80 82 84 85 88 91 79.
  const struct {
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
  std::mt19937 random(16);
  const std::vector<int32_t> steps = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
  for (int run = 0; run < 2000; ++run) {
    const int32_t low = static_cast<int32_t>(random() % 2000) - 300;
    const int32_t high = low + static_cast<int32_t>(random() % 1500) + 1;
    const int most = 1 + static_cast<int>(random() % 20);
    const TrendScale s = TrendScaleFor(low, high, most);
    SCOPED_TRACE(std::to_string(low) + ".." + std::to_string(high) + " in " + std::to_string(most));
    ASSERT_LE(s.lowTenths, low);
    ASSERT_GE(s.highTenths, high);
    ASSERT_EQ(s.lowTenths % s.stepTenths, 0);
    ASSERT_EQ(s.highTenths % s.stepTenths, 0);
    const int allowed = std::max(most, low < 0 && high > 0 ? 2 : 1);
    ASSERT_LE((s.highTenths - s.lowTenths) / s.stepTenths, allowed);
    // Every finer step needs more than the steps allowed.
    for (int32_t finer : steps) {
      if (finer >= s.stepTenths) break;
      const int32_t fl = (low >= 0 ? low / finer : -((-low + finer - 1) / finer)) * finer;
      const int32_t fh = (high >= 0 ? (high + finer - 1) / finer : -(-high / finer)) * finer;
      EXPECT_GT((fh - fl) / finer, allowed) << "step " << finer;
    }
  }
}

TEST(LayoutTrend, PlotsLegendDatesAndLabelsInTheClientRectangle) {
  const TrendMetrics metrics{13, 24, 60};
  // Left 8 + 24 + 6, right 640 - 8, top 8 + 13 + 6, bottom 400 - 8 - 13 - 6.
  std::vector<TrendPoint> plain = {Point(1, 90), Point(2, 95)};
  std::vector<TrendPoint> rated = plain;
  rated[1].hasDifferential = 1;
  rated[1].differentialTenths = 183;
  const struct {
    const char* name;
    const std::vector<TrendPoint>* points;
    TrendRect scores, differentials;
    int hasDifferentials;
  } cases[] = {
      {"scores only", &plain, {38, 27, 632, 373}, {38, 373, 632, 373}, 0},
      // 373 - 27 less the title gap 23 gives 323; three fifths, 193, for the scores.
      {"with differentials", &rated, {38, 27, 632, 220}, {38, 243, 632, 373}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TrendLayout layout = LayoutTrend(*c.points, TrendRect{0, 0, 640, 400}, metrics);
    EXPECT_EQ(layout.count, 2);
    EXPECT_EQ(layout.hasDifferentials, c.hasDifferentials);
    const TrendRect* got[] = {&layout.scores, &layout.differentials};
    const TrendRect* want[] = {&c.scores, &c.differentials};
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(got[k]->left, want[k]->left) << k;
      EXPECT_EQ(got[k]->top, want[k]->top) << k;
      EXPECT_EQ(got[k]->right, want[k]->right) << k;
      EXPECT_EQ(got[k]->bottom, want[k]->bottom) << k;
    }
    EXPECT_LE(layout.scoreScale.lowTenths, 900);
    EXPECT_GE(layout.scoreScale.highTenths, 950);
  }
}

TEST(LayoutTrend, TinyAndEmptyClientsGiveUprightPlots) {
  const TrendMetrics metrics{13, 24, 60};
  std::vector<TrendPoint> points = {Point(1, 90), Point(2, 95)};
  points[0].hasDifferential = 1;
  for (const TrendRect client : {TrendRect{0, 0, 20, 20}, TrendRect{0, 0, 0, 0}, TrendRect{5, 5, 1, 1}}) {
    for (size_t n : {size_t{0}, size_t{1}, size_t{2}}) {
      const std::vector<TrendPoint> some(points.begin(), points.begin() + static_cast<long>(n));
      const TrendLayout layout = LayoutTrend(some, client, metrics);
      for (const TrendRect& r : {layout.scores, layout.differentials}) {
        EXPECT_LE(r.left, r.right);
        EXPECT_LE(r.top, r.bottom);
      }
      EXPECT_EQ(layout.dateLabels.size(), n == 0 ? 0u : 1u);
      EXPECT_GT(layout.scoreScale.stepTenths, 0);
    }
  }
}

TEST(TrendPlaces, PointsSpreadOverThePlotAndValuesUpItsHeight) {
  TrendLayout layout;
  layout.scores = TrendRect{38, 27, 632, 220};
  struct XCase {
    int count, index, x;
  } xs[] = {
      {1, 0, 335},            // the middle
      {3, 0, 46},             // left + 8
      {3, 1, 335},            // 46 + 578 / 2
      {3, 2, 624},            // right - 8
      {4, 1, 239},            // 46 + 192.7
  };
  for (const XCase& c : xs) {
    layout.count = c.count;
    EXPECT_EQ(TrendPointX(layout, c.index), c.x) << c.count << " " << c.index;
  }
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
  for (const YCase& c : ys) EXPECT_EQ(TrendValueY(layout.scores, scale, c.tenths), c.y) << c.tenths;
}

TEST(TrendPlaces, DateLabelsNeverCrowdOneAnother) {
  const TrendMetrics metrics{13, 24, 60};
  for (int n : {2, 5, 40, 100, 2000}) {
    for (int width : {200, 640, 1200}) {
      std::vector<TrendPoint> points;
      for (int i = 0; i < n; ++i) points.push_back(Point(static_cast<uint32_t>(i), 80 + i % 9));
      const TrendLayout layout = LayoutTrend(points, TrendRect{0, 0, width, 400}, metrics);
      SCOPED_TRACE(std::to_string(n) + " points in " + std::to_string(width));
      ASSERT_FALSE(layout.dateLabels.empty());
      EXPECT_EQ(layout.dateLabels.front(), 0);
      for (size_t k = 1; k < layout.dateLabels.size(); ++k) {
        EXPECT_GE(TrendPointX(layout, layout.dateLabels[k]) - TrendPointX(layout, layout.dateLabels[k - 1]),
                  metrics.dateLabelWidth);
      }
      // No more than one label could hold between two labels and still keep apart: the
      // spacing is the smallest that fits, so labels are not needlessly sparse.
      if (layout.dateLabels.size() > 1) {
        const int step = layout.dateLabels[1] - layout.dateLabels[0];
        if (step > 1) {
          EXPECT_LT(TrendPointX(layout, step - 1) - TrendPointX(layout, 0), metrics.dateLabelWidth + 12 + 1);
        }
      }
    }
  }
}

TEST(TrendPlaces, TheNearestPointToAnX) {
  TrendLayout layout;
  layout.scores = TrendRect{38, 27, 632, 220};  // points from 46 to 624
  struct Case {
    int count, x, index;
  } cases[] = {
      {0, 300, -1},  {1, 0, 0},     {1, 900, 0},
      {3, 46, 0},    {3, 0, 0},     {3, 190, 0},   // 190 is 144 past the first, under half way
      {3, 191, 1},   {3, 335, 1},   {3, 624, 2},   {3, 2000, 2},
  };
  for (const Case& c : cases) {
    layout.count = c.count;
    EXPECT_EQ(TrendNearestPoint(layout, c.x), c.index) << c.count << " points, x " << c.x;
  }
  // Every point is the nearest to its own place.
  layout.count = 257;
  for (int i = 0; i < layout.count; ++i) EXPECT_EQ(TrendNearestPoint(layout, TrendPointX(layout, i)), i);
}

namespace {
class TrendDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/pv_trend_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    ASSERT_TRUE(LcWinOpenGolfDatabase((dir_ + "/golf.gdb").c_str()));
    course_ = TestCourse();
    ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &course_));
  }
  void TearDown() override {
    LcWinCloseGolfDatabase();
    const std::string cmd = "rm -rf '" + dir_ + "'";
    (void)!system(cmd.c_str());
  }
  int32_t Store(RoundRecord round, int courseId, uint32_t startTime) {
    round.courseId = courseId;
    round.startTime = startTime;
    EXPECT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
    return round.recordId;
  }
  std::string dir_;
  CourseRecord course_;
};
}  // namespace

TEST_F(TrendDatabase, OnlyTheGivenRoundsThatReadAndGiveAScoreInDateOrder) {
  const PlayerRecord player = Player(0, 0);
  const int32_t late = Store(Round(Strokes(1), 1), course_.recordId, 9000);          // 90, 17.6
  const int32_t early = Store(Round(Strokes(2), 0), course_.recordId, 3000);         // 108, 36.0
  const int32_t lost = Store(Round(Strokes(0), 0), course_.recordId + 50, 5000);     // 72, no course
  const int32_t partial = Store(Round(Strokes(0, {{3, -3}}), 0), course_.recordId, 4000);
  const int32_t unchecked = Store(Round(Strokes(0), 0), course_.recordId, 1000);
  ASSERT_NE(unchecked, 0);
  const HandicapRecord record = ReadHandicapRecord(player.recordId, player.sex);
  const std::vector<TrendPoint> points = TrendPointsFor(player, {late, early, lost, partial, 4321}, record);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].roundId, early);
  EXPECT_EQ(points[0].gross, 108);
  EXPECT_EQ(points[0].differentialTenths, 360);
  EXPECT_EQ(points[1].roundId, lost);
  EXPECT_EQ(points[1].hasDifferential, 0);
  EXPECT_EQ(points[2].roundId, late);
  EXPECT_EQ(points[2].differentialTenths, 176);
  // All on one day: 0.0 (the unchecked round), 36.0 and 17.6 count, so the index after
  // it is the lowest less 2.0, drawn at every point.
  for (const TrendPoint& p : points) {
    EXPECT_EQ(p.hasIndex, 1);
    EXPECT_EQ(p.indexTenths, -20);
  }
  EXPECT_TRUE(TrendPointsFor(player, {}, record).empty());
}
