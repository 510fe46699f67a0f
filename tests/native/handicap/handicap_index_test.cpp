// The handicap index from a player's rounds: course handicaps, strokes received, adjusted
// gross scores and differentials of hand-worked rounds, the index for every count of
// rounds, its limit and its window of the most recent 20, and the walk of a database.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "lcwin.h"
#include "stats/handicap_index.h"

namespace {
using Holes = std::array<int32_t, HOLE_COUNT>;
// Par 72; the stroke index of each hole is its number.
constexpr Holes kPars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};
constexpr int32_t kPlayer = 9;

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
  c.rating[3][0] = 719, c.slope[3][0] = 226;  // tee 3: differentials of halves
  c.rating[4][0] = 0, c.slope[4][0] = 120;    // tee 4: no rating
  return c;
}

PlayerRecord Player(int32_t kind, int32_t value, int32_t sex = 0) {
  PlayerRecord p{};
  p.recordId = kPlayer;
  p.handicapKind = kind;
  p.handicapValue = value;
  p.sex = sex;
  return p;
}

// Par on every hole plus the given strokes over par on some holes (1-based).
Holes Strokes(std::initializer_list<std::pair<int, int>> over, int everywhere = 0) {
  Holes s = kPars;
  for (int32_t& v : s) v += everywhere;
  for (const auto& [hole, extra] : over) s[static_cast<size_t>(hole - 1)] += extra;
  return s;
}

RoundRecord Round(const Holes& strokes, int tee, int slot = 0) {
  RoundRecord r;
  std::memset(&r, 0, sizeof r);
  r.recordId = 40;
  r.startTime = 1000;
  for (int k = 0; k <= slot; ++k) {
    r.players[k].playerId = k == slot ? kPlayer : 100 + k;
    r.players[k].teeIndex = tee;
    for (int h = 0; h < HOLE_COUNT; ++h) r.players[k].strokes[h] = strokes[static_cast<size_t>(h)];
  }
  return r;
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

TEST(RoundDifferentialFor, HandWorkedRounds) {
  const CourseRecord course = TestCourse();
  struct Case {
    const char* what;
    PlayerRecord player;
    Holes strokes;
    int tee;
    int32_t adjusted, differential;
  } cases[] = {
      // Index 36.0, course handicap 36: two strokes a hole, a 10 on hole 1 counts 8.
      {"high handicap", Player(1, 360), Strokes({{1, 5}}, 1), 0, 93, 210},
      // Scratch: net double bogey is par + 2; a 7 on the first par 4 counts 6.
      {"scratch", Player(1, 0), Strokes({{1, 3}}), 0, 74, 20},
      // Plus 2: strokes given back on stroke index 18 and 17, so they cap at par + 1.
      {"plus handicap", Player(1, -20), Strokes({{18, 3}, {17, 2}, {1, 2}}), 0, 76, 40},
      // 113 x (900 - 705) / 125 = 176.28 tenths.
      {"men's values", Player(1, 123), Strokes({}, 1), 1, 90, 176},
      // Women's rating and slope: 113 x (900 - 731) / 130 = 146.9.
      {"women's values", Player(1, 123, 1), Strokes({}, 1), 1, 90, 147},
      // No women's values on the tee: the men's.
      {"women on a men's tee", Player(1, 123, 1), Strokes({}, 1), 0, 90, 180},
      // Without an index each hole caps at par + 5: a 12 on a par 4 counts 9.
      {"no index", Player(0, 10), Strokes({{1, 8}}), 0, 77, 50},
      {"average score kind", Player(2, 95), Strokes({{2, 6}}), 0, 77, 50},
      // 113 x (720 - 719) / 226 = 0.5 tenths, and 113 x (710 - 719) / 226 = -4.5.
      {"half up", Player(0, 0), Strokes({}), 3, 72, 1},
      {"half down", Player(0, 0), Strokes({{1, -1}}), 3, 71, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoundDifferential d{};
    ASSERT_TRUE(RoundDifferentialFor(c.player, Round(c.strokes, c.tee, 2), course, &d));
    EXPECT_EQ(d.adjustedGross, c.adjusted);
    EXPECT_EQ(d.differentialTenths, c.differential);
    EXPECT_EQ(d.roundId, 40);
  }
}

TEST(RoundDifferentialFor, RoundsThatDoNotCount) {
  const CourseRecord course = TestCourse();
  const PlayerRecord player = Player(1, 100);
  Holes missing = Strokes({});
  missing[5] = 0;
  RoundRecord notIn = Round(Strokes({}), 0);
  notIn.players[0].playerId = 55;
  struct Case {
    const char* what;
    RoundRecord round;
  } cases[] = {
      {"a hole without a stroke", Round(missing, 0)},
      {"a tee without slope", Round(Strokes({}), 2)},
      {"a tee without rating", Round(Strokes({}), 4)},
      {"a tee index beyond the course", Round(Strokes({}), 7)},
      {"a negative tee index", Round(Strokes({}), -1)},
      {"the player in no slot", notIn},
  };
  for (const Case& c : cases) {
    RoundDifferential d{};
    EXPECT_FALSE(RoundDifferentialFor(player, c.round, course, &d)) << c.what;
  }
}

namespace {
// n rounds with differentials 10.0, 11.0, ... from the oldest on.
std::vector<RoundDifferential> Rising(int n) {
  std::vector<RoundDifferential> rounds;
  for (int i = 0; i < n; ++i)
    rounds.push_back({i + 1, static_cast<uint32_t>(1000 + i), 90, 100 + 10 * i});
  return rounds;
}
}  // namespace

TEST(HandicapIndexFromRounds, TheTableOfCounts) {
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
      // 21: the oldest (and lowest) round leaves the window: 11.0 to 18.0.
      {21, 1, 145, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const HandicapIndexResult r = HandicapIndexFromRounds(Rising(c.n));
    EXPECT_EQ(r.found, c.found);
    EXPECT_EQ(r.roundsCounting, c.n);
    EXPECT_EQ(r.roundsLookedAt, c.n < 20 ? c.n : 20);
    if (!c.found) continue;
    EXPECT_EQ(r.indexTenths, c.index);
    EXPECT_EQ(r.roundsUsed, c.used);
    EXPECT_EQ(r.adjustmentTenths, c.n == 3 ? -20 : (c.n == 4 || c.n == 6) ? -10 : 0);
  }
}

TEST(HandicapIndexFromRounds, MeansRoundHalvesAwayFromZeroAndTheIndexStopsAt54) {
  auto with = [](std::vector<int32_t> differentials) {
    std::vector<RoundDifferential> rounds;
    uint32_t t = 1;
    for (int32_t d : differentials) rounds.push_back({0, t++, 0, d});
    return HandicapIndexFromRounds(rounds).indexTenths;
  };
  EXPECT_EQ(with({101, 104, 300, 300, 300, 300, 300}), 103);      // 102.5
  EXPECT_EQ(with({-101, -104, 300, 300, 300, 300, 300}), -103);   // -102.5
  EXPECT_EQ(with({600, 610, 620}), 540);                          // 58.0 held
  EXPECT_EQ(with(std::vector<int32_t>(20, 600)), 540);
  EXPECT_EQ(with({560, 570, 580}), 540);                          // 56.0 - 2.0 = 54.0
  EXPECT_EQ(with({555, 570, 580}), 535);
}

TEST(HandicapIndexFromRounds, AnOldLowRoundDropsOutOfTheWindow) {
  std::vector<RoundDifferential> rounds;
  for (int i = 0; i < 20; ++i) rounds.push_back({i + 2, static_cast<uint32_t>(5000 + i), 0, 150});
  // Listed last but played first: outside the most recent 20.
  rounds.push_back({1, 100, 0, 20});
  EXPECT_EQ(HandicapIndexFromRounds(rounds).indexTenths, 150);
  // Played last: inside, and the lowest of the eight.
  rounds.back().startTime = 9000;
  EXPECT_EQ(HandicapIndexFromRounds(rounds).indexTenths, 134);  // (20 + 7 x 150) / 8
}

namespace {
class HandicapDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/pv_handicap_XXXXXX";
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
  void Store(RoundRecord round, int courseId, uint32_t startTime) {
    round.courseId = courseId;
    round.startTime = startTime;
    ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
  }
  std::string dir_;
  CourseRecord course_;
};
}  // namespace

TEST_F(HandicapDatabase, CountsTheRoundsOfThePlayerOnCoursesThatCanBeRead) {
  const PlayerRecord player = Player(1, 100);
  Store(Round(Strokes({}, 1), 0, 0), course_.recordId, 2000);  // 18.0
  Store(Round(Strokes({}, 2), 0, 3), course_.recordId, 3000);  // 36.0, in slot 3
  Store(Round(Strokes({}, 0), 0), course_.recordId + 50, 4000); // no such course
  RoundRecord other = Round(Strokes({}), 0);
  other.players[0].playerId = 77;
  Store(other, course_.recordId, 5000);
  // Course handicap 10 on tee 1: par + 3 counts on stroke index 1 to 10, par + 2 on the
  // rest, so 126 counts 118: 113 x (1180 - 705) / 125 = 429.4.
  Store(Round(Strokes({}, 3), 1), course_.recordId, 6000);
  const std::vector<RoundDifferential> counting = CountingRoundsOf(player);
  ASSERT_EQ(counting.size(), 3u);
  EXPECT_EQ(counting[0].differentialTenths, 180);
  EXPECT_EQ(counting[1].differentialTenths, 360);
  EXPECT_EQ(counting[2].adjustedGross, 118);
  EXPECT_EQ(counting[2].differentialTenths, 429);
  const HandicapIndexResult result = ComputeHandicapIndex(player);
  EXPECT_TRUE(result.found);
  EXPECT_EQ(result.indexTenths, 160);  // the lowest, 18.0, less 2.0
  // A player not yet stored has no rounds.
  PlayerRecord unsaved = Player(1, 100);
  unsaved.recordId = 0;
  EXPECT_FALSE(ComputeHandicapIndex(unsaved).found);
}
