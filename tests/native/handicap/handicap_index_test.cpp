// The arithmetic of the index: rounding, course handicaps, strokes received, the values
// of a tee for each sex, adjusted gross scores and differentials of hand-worked rounds,
// and the index of a list of differentials by the table of counts.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "stats/handicap_index.h"
#include "stats/handicap_record.h"

namespace {
using Holes = std::array<int32_t, HOLE_COUNT>;
// Par 72; the stroke index of each hole is its number.
constexpr Holes kPars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};

CourseRecord TestCourse() {
  CourseRecord c;
  std::memset(&c, 0, sizeof c);
  std::strcpy(c.name, "Linden Hills");
  for (int t = 0; t < COURSE_MAX_TEES; ++t) {
    std::strcpy(c.teeName[t], "Tee");
    for (int h = 0; h < HOLE_COUNT; ++h) {
      c.holePar[t][h] = kPars[static_cast<size_t>(h)];
      c.holeHandicap[t][h] = h + 1;
    }
  }
  c.rating[0][0] = 720, c.slope[0][0] = 113;  // tee 0: men only
  c.rating[1][0] = 705, c.slope[1][0] = 125;  // tee 1: men and women
  c.rating[1][1] = 731, c.slope[1][1] = 130;
  c.rating[2][0] = 700, c.slope[2][0] = 0;    // tee 2: no slope
  c.rating[3][0] = 660, c.slope[3][0] = 120;  // tee 3: 113 x 6.0 / 120 = 5.65
  c.rating[4][0] = 0, c.slope[4][0] = 120;    // tee 4: no rating
  return c;
}

// Par on every hole plus the given strokes over par on some holes (1-based).
Holes Strokes(std::initializer_list<std::pair<int, int>> over, int everywhere = 0) {
  Holes s = kPars;
  for (int32_t& v : s) v += everywhere;
  for (const auto& [hole, extra] : over) s[static_cast<size_t>(hole - 1)] += extra;
  return s;
}

}  // namespace

TEST(IndexCourseHandicap, IndexBySlopePlusRatingOverParRounded) {
  struct Case {
    int32_t index, slope, rating, par, strokes;
  } cases[] = {
      {123, 130, 720, 72, 14},   // 15990 / 1130 = 14.15
      {123, 125, 705, 72, 12},   // (15375 - 1695) / 1130 = 12.11
      {123, 130, 731, 72, 15},   // (15990 + 1243) / 1130 = 15.25
      {360, 113, 720, 72, 36},
      {0, 113, 700, 72, -2},
      {-20, 113, 720, 72, -2},   // a plus index
      {15, 113, 720, 72, 2},     // 1.5: halves away from zero
      {-15, 113, 720, 72, -2},
      {540, 155, 780, 72, 80},   // 83700 / 1130 + 6 = 80.07
  };
  for (const Case& c : cases)
    EXPECT_EQ(IndexCourseHandicap(c.index, c.slope, c.rating, c.par), c.strokes) << c.index;
}

TEST(StrokesReceived, SpreadByStrokeIndexAndGivenBackFromEighteenDown) {
  struct Case {
    int32_t handicap, strokeIndex, received;
  } cases[] = {
      {0, 1, 0},   {5, 5, 1},   {5, 6, 0},    {18, 18, 1},  {20, 2, 2},   {20, 3, 1},
      {36, 18, 2}, {40, 4, 3},  {40, 5, 2},   {-1, 18, -1}, {-1, 17, 0},  {-2, 17, -1},
      {-19, 18, -2}, {-19, 17, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StrokesReceived(c.handicap, c.strokeIndex), c.received)
        << c.handicap << " on " << c.strokeIndex;
}

TEST(RoundHalfAway, HalvesAwayFromZeroForEveryValueWithoutDoubling) {
  constexpr int64_t MAX = std::numeric_limits<int64_t>::max(), MIN = std::numeric_limits<int64_t>::min();
  struct Case {
    int64_t n, d, rounded;
  } cases[] = {
      {5, 10, 1},   {4, 10, 0},    {-5, 10, -1},  {-4, 10, 0},  {15, 10, 2},   {-15, 10, -2},
      {0, 7, 0},    {7, 1, 7},     {3, 2, 2},     {-3, 2, -2},  {1, 3, 0},     {2, 3, 1},
      // Doubling these overflowed 64 bits.
      {MAX, 2, MAX / 2 + 1},       {MIN, 2, MIN / 2},           {MIN + 1, 2, MIN / 2},
      {MAX, MAX, 1},               {MAX - 1, MAX, 1},           {MAX / 2, MAX, 0},
      {MIN, MAX, -1},              {5, 0, 0},     {5, -3, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundHalfAway(c.n, c.d), c.rounded) << c.n << " / " << c.d;
}

TEST(IndexCourseHandicap, StrayValuesAreHeld) {
  EXPECT_EQ(IndexCourseHandicap(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MIN), 10000);
  EXPECT_EQ(IndexCourseHandicap(INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX), -10000);
  EXPECT_EQ(StrokesReceived(INT32_MIN, 18), -556);  // -10000 / 18 and one back on 18
  EXPECT_EQ(StrokesReceived(INT32_MAX, 1), 556);
}

namespace {
struct TeeCase {
  const char* what;
  int tee;
  int32_t sex;
  HandicapReason reason;
  int32_t rating, slope;
};
}  // namespace

TEST(TeeRatingFor, EachSexOnItsOwnValuesAndStrayValuesLeftOut) {
  CourseRecord course = TestCourse();
  // Tee 2: women's values only; tee 3 of a damaged record.
  course.rating[2][0] = 0, course.slope[2][0] = 0;
  course.rating[2][1] = 735, course.slope[2][1] = 128;
  CourseRecord stray = TestCourse();
  stray.rating[0][0] = INT32_MAX;
  stray.slope[1][0] = -5;
  stray.slope[2][0] = 156;
  stray.rating[2][0] = 700;
  for (int h = 0; h < HOLE_COUNT; ++h) stray.holePar[3][h] = 200000000;
  stray.rating[4][0] = 399;
  const TeeCase cases[] = {
      {"man on a men's tee", 0, 0, HANDICAP_COUNTS, 720, 113},
      {"woman on a men's tee", 0, 1, HANDICAP_NOT_RATED_WOMEN, 0, 0},
      {"man on both", 1, 0, HANDICAP_COUNTS, 705, 125},
      {"woman on both", 1, 1, HANDICAP_COUNTS, 731, 130},
      {"any sex but 0 is a woman", 1, 7, HANDICAP_COUNTS, 731, 130},
      {"man on a women's tee", 2, 0, HANDICAP_NOT_RATED_MEN, 0, 0},
      {"woman on a women's tee", 2, 1, HANDICAP_COUNTS, 735, 128},
      {"slope without a rating", 4, 0, HANDICAP_NOT_RATED_MEN, 0, 0},
      {"tee beyond the course", 5, 0, HANDICAP_NO_TEE, 0, 0},
      {"negative tee", -1, 1, HANDICAP_NO_TEE, 0, 0},
  };
  for (const TeeCase& c : cases) {
    SCOPED_TRACE(c.what);
    TeeRating tee{};
    ASSERT_EQ(TeeRatingFor(course, c.tee, c.sex, &tee), c.reason);
    if (c.reason != HANDICAP_COUNTS) continue;
    EXPECT_EQ(tee.ratingTenths, c.rating);
    EXPECT_EQ(tee.slope, c.slope);
    EXPECT_EQ(tee.par, 72);
  }
  const TeeCase strays[] = {
      {"rating of 2^31 - 1", 0, 0, HANDICAP_STRAY_RATING, 0, 0},
      {"negative slope", 1, 0, HANDICAP_STRAY_SLOPE, 0, 0},
      {"slope past 155", 2, 0, HANDICAP_STRAY_SLOPE, 0, 0},
      {"hole pars of 200,000,000", 3, 0, HANDICAP_STRAY_PAR, 0, 0},
      {"rating below 40.0", 4, 0, HANDICAP_STRAY_RATING, 0, 0},
  };
  stray.slope[4][0] = 120;
  stray.slope[3][0] = 113;
  stray.rating[3][0] = 720;
  for (const TeeCase& c : strays) EXPECT_EQ(TeeRatingFor(stray, c.tee, c.sex, nullptr), c.reason) << c.what;
}

TEST(AdjustedGrossScore, NetDoubleBogeyOfTheIndexInForceOrParPlusFiveWithoutOne) {
  CourseRecord course = TestCourse();
  struct Case {
    const char* what;
    Holes strokes;
    int tee;
    int hasIndex;
    int32_t index;
    int32_t adjusted, differential;
  } cases[] = {
      // Index 36.0, course handicap 36: two strokes a hole, a 10 on hole 1 counts 8.
      {"high index", Strokes({{1, 5}}, 1), 0, 1, 360, 93, 210},
      // Scratch: net double bogey is par + 2; a 7 on the first par 4 counts 6.
      {"scratch", Strokes({{1, 3}}), 0, 1, 0, 74, 20},
      // Plus 2: strokes given back on stroke index 18 and 17, so they cap at par + 1.
      {"plus index", Strokes({{18, 3}, {17, 2}, {1, 2}}), 0, 1, -20, 76, 40},
      // 113 x (900 - 705) / 125 = 176.28 tenths.
      {"men's values", Strokes({}, 1), 1, 1, 123, 90, 176},
      // Without an index each hole caps at par + 5: a 12 on a par 4 counts 9, even
      // with an index value handed in.
      {"no index yet", Strokes({{1, 8}}), 0, 0, 360, 77, 50},
      {"half up", Strokes({}), 3, 0, 0, 72, 57},
      // 54 - 66.0 = -12.0 strokes: 113 x -120 / 120 = -113.0 tenths.
      {"under par", Strokes({}, -1), 3, 0, 0, 54, -113},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TeeRating tee{};
    ASSERT_EQ(TeeRatingFor(course, c.tee, 0, &tee), HANDICAP_COUNTS);
    const int32_t adjusted = AdjustedGrossScore(c.strokes, tee, c.hasIndex, c.index);
    EXPECT_EQ(adjusted, c.adjusted);
    EXPECT_EQ(ScoreDifferential(adjusted, tee), c.differential);
  }
  // Halves down: 72 strokes against 78.0 on slope 120 is -5.65.
  course.rating[3][0] = 780;
  TeeRating tee{};
  ASSERT_EQ(TeeRatingFor(course, 3, 0, &tee), HANDICAP_COUNTS);
  EXPECT_EQ(ScoreDifferential(72, tee), -57);
  // Stray strokes are capped like any other, and summed in 64 bits.
  Holes huge{};
  huge.fill(INT32_MAX);
  EXPECT_EQ(AdjustedGrossScore(huge, tee, 0, 0), 72 + 18 * 5);
}

namespace {
// n differentials 10.0, 11.0, ... from the oldest on.
std::vector<int32_t> Rising(int n) {
  std::vector<int32_t> differentials;
  for (int i = 0; i < n; ++i) differentials.push_back(100 + 10 * i);
  return differentials;
}
}  // namespace

TEST(IndexOfDifferentials, TheTableOfCounts) {
  struct Case {
    int n;
    int found;
    int32_t index;
    int used;
  } cases[] = {
      {2, 0, 0, 0},     {3, 1, 80, 1},    {4, 1, 90, 1},    {5, 1, 100, 1},   {6, 1, 95, 2},
      {7, 1, 105, 2},   {8, 1, 105, 2},   {9, 1, 110, 3},   {10, 1, 110, 3},  {11, 1, 110, 3},
      {12, 1, 115, 4},  {13, 1, 115, 4},  {14, 1, 115, 4},  {15, 1, 120, 5},  {16, 1, 120, 5},
      {17, 1, 125, 6},  {18, 1, 125, 6},  {19, 1, 130, 7},  {20, 1, 135, 8},
      // 21: the oldest (and lowest) leaves the window: 11.0 to 18.0.
      {21, 1, 145, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const IndexFromDifferentials r = IndexOfDifferentials(Rising(c.n));
    EXPECT_EQ(r.found, c.found);
    EXPECT_EQ(r.lookedAt, c.n < 20 ? c.n : 20);
    if (!c.found) continue;
    EXPECT_EQ(r.indexTenths, c.index);
    EXPECT_EQ(r.used, c.used);
    EXPECT_EQ(r.adjustmentTenths, c.n == 3 ? -20 : (c.n == 4 || c.n == 6) ? -10 : 0);
  }
}

TEST(IndexOfDifferentials, MeansRoundHalvesAwayFromZeroAndStrayValuesNeverWrap) {
  const auto index = [](std::vector<int32_t> d) { return IndexOfDifferentials(d).indexTenths; };
  EXPECT_EQ(index({101, 104, 300, 300, 300, 300, 300}), 103);     // 102.5
  EXPECT_EQ(index({-101, -104, 300, 300, 300, 300, 300}), -103);  // -102.5
  EXPECT_EQ(index({600, 610, 620}), 580);                         // the limit comes later
  EXPECT_EQ(IndexWithinLimits(index({600, 610, 620})), 540);
  EXPECT_EQ(IndexWithinLimits(index({560, 570, 580})), 540);      // 56.0 - 2.0
  EXPECT_EQ(IndexWithinLimits(index({555, 570, 580})), 535);
  // Three differentials of the lowest value once wrapped past the 54.0 limit.
  EXPECT_EQ(index({INT32_MIN, INT32_MIN, INT32_MIN}), INDEX_MIN_TENTHS);
  EXPECT_EQ(IndexWithinLimits(index(std::vector<int32_t>(20, INT32_MAX))), INDEX_MAX_TENTHS);
  EXPECT_EQ(IndexWithinLimits(int64_t{INT32_MIN} * 20), INDEX_MIN_TENTHS);
}
