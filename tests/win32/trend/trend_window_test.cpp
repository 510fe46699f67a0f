// The score trend window on the real Statistics tab: the menu item and its help, the
// window's owner, size and Escape, its points where its axes put them (read back from a
// memory drawing context), check changes and player changes, the point marked by mouse
// and keys, and zero, one and two thousand rounds.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bounded_text.h"
#include "drawn_pixels.h"
#include "resources/resource.h"
#include "stats/stats_view.h"
#include "stats/trend_draw.h"
#include "stats/trend_window.h"
#include "stats_view_fixture.h"

namespace {

constexpr RecordTime kDay = SECONDS_PER_DAY;
constexpr RecordTime kSpring = 45000 * kDay;

// The window's client as the window itself paints it, on a black canvas: anything the
// window leaves unpainted shows.
class Picture {
 public:
  explicit Picture(HWND window)
      : drawing_(ClientSize(window).right, ClientSize(window).bottom, RGB(0, 0, 0)) {
    SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(drawing_.dc()), PRF_CLIENT);
  }
  COLORREF At(int x, int y) const { return drawing_.At(x, y); }
  int Width() const { return drawing_.Width(); }
  int Height() const { return drawing_.Height(); }
  // Rows of the column with this colour, from the top.
  std::vector<int> RowsOf(int x, COLORREF colour, int top, int bottom) const {
    std::vector<int> rows;
    for (int y = top; y <= bottom; ++y)
      if (At(x, y) == colour) rows.push_back(y);
    return rows;
  }
  // Whether the colour lies within `reach` pixels of the point.
  bool Near(int x, int y, COLORREF colour, int reach) const {
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
        if (At(x + dx, y + dy) == colour) return true;
    return false;
  }

 private:
  static RECT ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
  }
  Drawing drawing_;
};

class TrendWindowTest : public StatsViewTest {
 protected:
  void SetUp() override {
    StatsViewTest::SetUp();
    if (HasFatalFailure()) return;
    course_ = AddRatedCourse();
    ASSERT_NE(course_, 0);
    SetCursorPos(0, 0);  // away from the window, so only the test marks a point
  }
  void TearDown() override {
    if (TrendWindow()) DestroyWindow(TrendWindow());
    StatsViewTest::TearDown();
  }

  // Par 4 on every hole (72), rated 72.0 with slope 113 on the first tee: a complete
  // round's differential is its score less 72 (the owner has no index, so no hole of
  // these scores is capped).
  static int AddRatedCourse() {
    CourseRecord course{};
    SetFieldText(course.name, "Linden Hills");
    SetFieldText(course.teeName[0], "White");
    for (int h = 0; h < HOLE_COUNT; ++h) {
      course.holePar[0][h] = 4;
      course.holeHandicap[0][h] = h + 1;
    }
    course.rating[0][0] = 720;
    course.slope[0][0] = 113;
    if (!LcWinNewRecord(RECORD_COURSE, &course)) return 0;
    return course.recordId;
  }

  HWND Open() {
    SendMessageA(MainWindow(), WM_COMMAND, IDC_STATS_TREND, 0);
    Pump();
    return TrendWindow();
  }

  static std::string Title(HWND window) {
    std::array<char, 128> text{};
    GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
    return text.data();
  }

  int course_ = 0;
};

TEST_F(TrendWindowTest, TheStatisticsMenuShowsTrendAfterSaveAsWebPageWithItsHelp) {
  HMENU popup = OpenBarPopup(1);
  ASSERT_NE(popup, nullptr);
  const int count = GetMenuItemCount(popup);
  ASSERT_GE(count, 2);
  EXPECT_EQ(GetMenuItemID(popup, count - 2), static_cast<UINT>(IDC_STATS_SAVE_WEB));
  EXPECT_EQ(GetMenuItemID(popup, count - 1), static_cast<UINT>(IDC_STATS_TREND));
  std::array<char, 64> text{};
  GetMenuStringA(popup, IDC_STATS_TREND, text.data(), static_cast<int>(text.size()), MF_BYCOMMAND);
  EXPECT_STREQ(text.data(), "Show &Trend...");
  SendMessageA(MainWindow(), WM_MENUSELECT, MAKEWPARAM(IDC_STATS_TREND, MF_HILITE),
               reinterpret_cast<LPARAM>(GetMenu(MainWindow())));
  EXPECT_EQ(StatusPart(0), GetResString(IDS_HELP_STATS_TREND));
  EXPECT_NE(StatusPart(0), GetResString(IDS_HELP_UNKNOWN));
  SendMessageA(MainWindow(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
}

TEST_F(TrendWindowTest, OpensOwnedAndResizableOnceAndClosesWithEscape) {
  AddRound(course_, kSpring, {{OWNER_PLAYER_ID, 5}});
  StatsViewRefresh();
  HWND window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(GetWindow(window, GW_OWNER), MainWindow());
  EXPECT_FALSE(GetWindowLongA(window, GWL_STYLE) & WS_CHILD);
  EXPECT_TRUE(GetWindowLongA(window, GWL_STYLE) & WS_THICKFRAME);
  PlayerRecord owner{};
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID));
  EXPECT_EQ(Title(window), std::string(GetResString(IDS_TREND_TITLE)) + std::string(FieldText(owner.fullName)));
  // The view's own popup (right click in its list) sends the command to the view.
  SendMessageA(Dialog(), WM_COMMAND, IDC_STATS_TREND, 0);
  EXPECT_EQ(TrendWindow(), window);  // the open one, brought forward
  // The smallest size still holds a chart.
  SetWindowPos(window, nullptr, 0, 0, 50, 40, SWP_NOMOVE | SWP_NOZORDER);
  RECT frame{};
  GetWindowRect(window, &frame);
  EXPECT_GE(frame.right - frame.left, 360);
  EXPECT_GE(frame.bottom - frame.top, 260);
  SendMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_TRUE(IsWindow(window));
  SendMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(TrendWindow(), nullptr);
  // Closed, it is no longer told of checks, and it opens again.
  Command(IDC_STATS_NONE);
  Command(IDC_STATS_ALL);
  EXPECT_NE(Open(), nullptr);
}

TEST_F(TrendWindowTest, PointsSitWhereTheAxesPutThem) {
  // Stored out of date order; oldest first they score 81, 99 and 90 (differentials
  // 9.0, 27.0 and 18.0).
  struct Round {
    RecordTime start;
    int holes[2];  // strokes on each of holes 1-9 and of holes 10-18
  } rounds[] = {{kSpring + 2 * kDay, {5, 5}}, {kSpring, {4, 5}}, {kSpring + kDay, {6, 5}}};
  for (const Round& r : rounds) {
    RoundRecord round{};
    round.courseId = course_;
    round.startTime = r.start;
    round.players[0].playerId = OWNER_PLAYER_ID;
    for (int h = 0; h < HOLE_COUNT; ++h) round.players[0].strokes[h] = r.holes[h < 9 ? 0 : 1];
    ASSERT_NE(StoreRound(round), 0);
  }
  const int gross[] = {81, 99, 90};  // oldest first
  StatsViewRefresh();
  HWND window = Open();
  ASSERT_NE(window, nullptr);
  const TrendLayout layout = TrendWindowLayout();
  ASSERT_EQ(layout.count, 3);
  ASSERT_TRUE(layout.hasDifferentials);
  const Picture picture(window);
  int y[3] = {};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const int x = TrendPointX(layout, i);
    y[i] = TrendValueY(layout.scores, layout.scoreScale, gross[i] * 10);
    // A square marker centred on the place: its four corners, which no line through
    // the centre covers all of.
    EXPECT_EQ(picture.At(x, y[i]), TREND_GROSS);
    for (const POINT corner : {POINT{-3, -3}, POINT{3, -3}, POINT{-3, 3}, POINT{3, 3}})
      EXPECT_EQ(picture.At(x + corner.x, y[i] + corner.y), TREND_GROSS) << corner.x << "," << corner.y;
    const int dy = TrendValueY(layout.differentials, layout.differentialScale, (gross[i] - 72) * 10);
    EXPECT_EQ(picture.At(x, dy), TREND_DIFFERENTIAL);
    EXPECT_GT(dy, layout.differentials.top);
    EXPECT_LT(dy, layout.differentials.bottom);
  }
  // Left to right in date order, higher scores higher up, in proportion: 90 lies
  // half of the way from 81 to 99.
  EXPECT_LT(TrendPointX(layout, 0), TrendPointX(layout, 1));
  EXPECT_LT(TrendPointX(layout, 1), TrendPointX(layout, 2));
  EXPECT_LT(y[1], y[2]);
  EXPECT_LT(y[2], y[0]);
  EXPECT_NEAR(y[2], (y[0] + y[1]) / 2.0, 1.0);
  // The grid lines drawn just right of the axis are the scale's ticks, evenly spaced,
  // the lowest on the scale's low value and the highest on its high one.
  const int gridX = layout.scores.left + 2;
  const std::vector<int> ticks = picture.RowsOf(gridX, TREND_GRID, layout.scores.top, layout.scores.bottom);
  const TrendScale& scale = layout.scoreScale;
  ASSERT_EQ(ticks.size(), static_cast<size_t>((scale.highTenths - scale.lowTenths) / scale.stepTenths + 1));
  EXPECT_EQ(ticks.back(), TrendValueY(layout.scores, scale, scale.lowTenths));
  EXPECT_EQ(ticks.front(), TrendValueY(layout.scores, scale, scale.highTenths));
  for (size_t k = 2; k < ticks.size(); ++k) EXPECT_NEAR(ticks[k] - ticks[k - 1], ticks[1] - ticks[0], 1);
  EXPECT_LE(scale.lowTenths, 810);
  EXPECT_GE(scale.highTenths, 990);
  // The axis and a quiet corner of the plot.
  EXPECT_EQ(picture.At(layout.scores.left, (layout.scores.top + layout.scores.bottom) / 2), TREND_AXIS);
  EXPECT_EQ(picture.At(layout.scores.right - 2, layout.scores.top + 2), TREND_BACKGROUND);
  // Stroke labels left of the axis and dates below the lowest plot: text pixels there.
  bool dateText = false;
  for (int x = 0; x < picture.Width() && !dateText; ++x)
    for (int yy = layout.differentials.bottom + 5; yy < picture.Height(); ++yy)
      if (picture.At(x, yy) == TREND_TEXT) dateText = true;
  EXPECT_TRUE(dateText);
  bool labelText = false;
  for (int x = 0; x < layout.scores.left - 4 && !labelText; ++x)
    if (!picture.RowsOf(x, TREND_TEXT, layout.scores.top, layout.scores.bottom).empty()) labelText = true;
  EXPECT_TRUE(labelText);
}

TEST_F(TrendWindowTest, DatesStandOnATimeAxisAndTheChartSaysWhatItDraws) {
  // Seven weeks, then a year, between three complete rounds; two more checked rounds
  // miss a hole.
  const RecordTime starts[] = {kSpring, kSpring + 49 * kDay, kSpring + (49 + 365) * kDay};
  for (RecordTime start : starts) ASSERT_NE(AddRound(course_, start, {{OWNER_PLAYER_ID, 4}}), 0);
  for (int i = 0; i < 2; ++i) {
    RoundRecord round{};
    round.courseId = course_;
    round.startTime = kSpring + (10 + i) * kDay;
    round.players[0].playerId = OWNER_PLAYER_ID;
    for (int h = 0; h < HOLE_COUNT - 1; ++h) round.players[0].strokes[h] = 4;
    ASSERT_NE(StoreRound(round), 0);
  }
  StatsViewRefresh();
  HWND window = Open();
  ASSERT_NE(window, nullptr);
  const TrendLayout layout = TrendWindowLayout();
  ASSERT_EQ(layout.count, 3);
  const double shortGap = TrendPointX(layout, 1) - TrendPointX(layout, 0);
  const double longGap = TrendPointX(layout, 2) - TrendPointX(layout, 1);
  EXPECT_NEAR(shortGap / longGap, 49.0 / 365.0, 0.02);
  EXPECT_EQ(TrendCountNote(3, 2), "3 of 5 checked rounds (complete 18-hole rounds only)");
  EXPECT_EQ(TrendCountNote(0, 0), "");
  const Picture picture(window);
  // The markers where the time axis puts them, the note's text on its line, and the
  // January tick below the lowest plot longer than a month's.
  const int y = TrendValueY(layout.scores, layout.scoreScale, 720);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(picture.At(TrendPointX(layout, i), y), TREND_GROSS) << i;
  bool note = false;
  for (int x = layout.scores.left; x < layout.scores.left + 200 && !note; ++x)
    note = !picture.RowsOf(x, TREND_AXIS, layout.noteTop, layout.noteTop + 16).empty();
  EXPECT_TRUE(note);
  const TrendRect& lowest = layout.hasDifferentials ? layout.differentials : layout.scores;
  int januaries = 0;
  for (const TrendTick& tick : layout.ticks) {
    if (!tick.drawn) continue;
    const std::vector<int> rows = picture.RowsOf(tick.x, TREND_AXIS, lowest.bottom + 1, lowest.bottom + 8);
    EXPECT_EQ(rows.size(), tick.month == 1 ? 5u : 2u) << tick.year << "-" << tick.month;
    januaries += tick.month == 1;
  }
  EXPECT_EQ(januaries, 1);
}

TEST_F(TrendWindowTest, TheIndexOfTheHandicapRecordStepsAlongTheDifferentials) {
  // Six days, differentials 10.0, 20.0, 14.0, 8.0, 16.0, 12.0. The index after each day:
  // none, none, 10.0 - 2.0 = 8.0, 8.0 - 1.0 = 7.0, 8.0, (8.0 + 10.0) / 2 - 1.0 = 8.0.
  const int over[] = {10, 20, 14, 8, 16, 12};
  for (int d = 0; d < 6; ++d) {
    RoundRecord round{};
    round.courseId = course_;
    round.startTime = kSpring + static_cast<RecordTime>(d) * kDay;
    round.players[0].playerId = OWNER_PLAYER_ID;
    for (int h = 0; h < HOLE_COUNT; ++h) round.players[0].strokes[h] = h < over[d] ? 5 : 4;
    ASSERT_NE(StoreRound(round), 0);
  }
  StatsViewRefresh();
  HWND window = Open();
  ASSERT_NE(window, nullptr);
  const TrendLayout layout = TrendWindowLayout();
  ASSERT_EQ(layout.count, 6);
  const Picture picture(window);
  const auto indexY = [&](int32_t tenths) {
    return TrendValueY(layout.differentials, layout.differentialScale, tenths);
  };
  const auto between = [&](int a, int b) { return (TrendPointX(layout, a) + TrendPointX(layout, b)) / 2; };
  // Level from each point to the next, at the index in force after its day.
  EXPECT_TRUE(picture.Near(between(2, 3), indexY(80), TREND_INDEX, 1));
  EXPECT_TRUE(picture.Near(between(3, 4), indexY(70), TREND_INDEX, 1));
  EXPECT_TRUE(picture.Near(between(4, 5), indexY(80), TREND_INDEX, 1));
  // The step down at the fourth point, and nothing before the first index.
  EXPECT_TRUE(picture.Near(TrendPointX(layout, 3), (indexY(80) + indexY(70)) / 2, TREND_INDEX, 1));
  EXPECT_FALSE(picture.Near(between(3, 4), indexY(80), TREND_INDEX, 1));
  for (int x = TrendPointX(layout, 0); x < TrendPointX(layout, 2) - 2; ++x)
    EXPECT_TRUE(picture.RowsOf(x, TREND_INDEX, layout.differentials.top, layout.differentials.bottom).empty()) << x;
}

TEST_F(TrendWindowTest, FollowsEveryChangeOfTheChecks) {
  std::vector<int> ids;
  for (int i = 0; i < 6; ++i) ids.push_back(AddRound(course_, kSpring + i * kDay, {{OWNER_PLAYER_ID, 4 + i % 3}}));
  // A round with a hole not played is checked but gives no point.
  AddRound(course_, kSpring + 9 * kDay, {{OWNER_PLAYER_ID, 0}});
  const int other = AddPlayer("Rhona Keir");
  AddRound(course_, kSpring, {{other, 5}});
  StatsViewRefresh();
  HWND window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(TrendWindowLayout().count, 6);

  const TrendLayout before = TrendWindowLayout();
  const int x0 = TrendPointX(before, 0);
  const int y0 = TrendValueY(before.scores, before.scoreScale, 72 * 10);
  EXPECT_EQ(Picture(window).At(x0, y0), TREND_GROSS);

  struct Step {
    const char* name;
    std::function<void()> act;
    int count;
  } steps[] = {
      {"none", [&] { Command(IDC_STATS_NONE); }, 0},
      {"check one selected", [&] { SelectOnly({RowOfRound(ids[2])}); Command(IDC_STATS_CHECK); }, 1},
      {"a click on two boxes", [&] { SelectOnly({RowOfRound(ids[0]), RowOfRound(ids[4])});
                                     ClickRow(RowOfRound(ids[4]), 5); }, 3},
      {"uncheck one", [&] { SelectOnly({RowOfRound(ids[2])}); Command(IDC_STATS_UNCHECK); }, 2},
      {"all", [&] { SendMessageA(MainWindow(), WM_COMMAND, IDC_STATS_ALL, 0); }, 6},
      {"another player", [&] { ChoosePlayer(other); }, 1},
      {"back, all checked again", [&] { ChoosePlayer(OWNER_PLAYER_ID); }, 6},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    const TrendLayout layout = TrendWindowLayout();
    EXPECT_EQ(layout.count, step.count);
    const Picture picture(window);
    if (step.count == 0) {
      // Nothing drawn where the first point was.
      EXPECT_EQ(picture.At(x0, y0), TREND_BACKGROUND);
      continue;
    }
    const int x = TrendPointX(layout, step.count - 1);
    bool found = false;
    for (int y = layout.scores.top; y <= layout.scores.bottom && !found; ++y)
      found = picture.At(x, y) == TREND_GROSS;
    EXPECT_TRUE(found) << "no point at the last place";
  }
  PlayerRecord owner{};
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID));
  EXPECT_NE(Title(window).find(std::string(FieldText(owner.fullName))), std::string::npos);
}

TEST_F(TrendWindowTest, SurvivesZeroOneAndTwoThousandRounds) {
  const struct {
    int rounds;
  } cases[] = {{0}, {1}, {2000}};
  // Scores of 72, 90 and 108 in turn; the very last a 126, well clear of its average.
  const auto holeStrokes = [](int round) { return round == 1999 ? 7 : 4 + round % 3; };
  int stored = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rounds);
    for (; stored < c.rounds; ++stored)
      ASSERT_NE(AddRound(course_, kSpring + static_cast<RecordTime>(stored) * kDay,
                         {{OWNER_PLAYER_ID, holeStrokes(stored)}}), 0);
    StatsViewRefresh();
    HWND window = Open();
    ASSERT_NE(window, nullptr);
    for (const SIZE size : {SIZE{360, 260}, SIZE{700, 460}, SIZE{1200, 800}}) {
      SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
      Pump();
      const TrendLayout layout = TrendWindowLayout();
      ASSERT_EQ(layout.count, c.rounds);
      const Picture picture(window);
      // The whole client is painted.
      EXPECT_NE(picture.At(0, 0), RGB(0, 0, 0));
      EXPECT_NE(picture.At(picture.Width() - 1, picture.Height() - 1), RGB(0, 0, 0));
      if (c.rounds == 0) continue;
      const int last = c.rounds - 1;
      const int gross = 18 * holeStrokes(last);
      EXPECT_TRUE(picture.Near(TrendPointX(layout, last),
                               TrendValueY(layout.scores, layout.scoreScale, gross * 10), TREND_GROSS, 1));
      // Months and years under the plots, the year always named.
      ASSERT_FALSE(layout.ticks.empty());
      EXPECT_TRUE(std::any_of(layout.ticks.begin(), layout.ticks.end(),
                              [](const TrendTick& t) { return t.yearLabel; }));
      // Thousands of rounds: each score a dot, not a marker.
      if (c.rounds > 1000) {
        EXPECT_LT(TrendPointSpacing(layout), TREND_MARKER_SPACING);
      }
    }
    DestroyWindow(window);
  }
}

TEST_F(TrendWindowTest, TheMouseAndTheArrowKeysMarkAPoint) {
  for (int i = 0; i < 3; ++i) AddRound(course_, kSpring + i * kDay, {{OWNER_PLAYER_ID, 4 + i}});
  StatsViewRefresh();
  HWND window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(TrendWindowMarkedPoint(), -1);
  const TrendLayout layout = TrendWindowLayout();
  ASSERT_EQ(layout.count, 3);
  ASSERT_TRUE(layout.hasDifferentials);
  // The guide line crosses the gap between the plots, where nothing else is drawn.
  const int x = TrendPointX(layout, 1);
  const auto guideRows = [&] {
    const Picture picture(window);
    return picture.RowsOf(x, TREND_AXIS, layout.scores.bottom + 2, layout.differentials.top - 2).size();
  };
  EXPECT_EQ(guideRows(), 0u);
  SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(x + 2, layout.scores.top + 5));
  EXPECT_EQ(TrendWindowMarkedPoint(), 1);
  EXPECT_GT(guideRows(), 2u);
  // The mouse's mark goes with the mouse; a key's stays.
  SendMessageA(window, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(TrendWindowMarkedPoint(), -1);
  EXPECT_EQ(guideRows(), 0u);
  SendMessageA(window, WM_KEYDOWN, VK_RIGHT, 0);
  SendMessageA(window, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(TrendWindowMarkedPoint(), 0);
  const struct {
    WPARAM key;
    int marked;
  } keys[] = {{VK_HOME, 0}, {VK_LEFT, 0}, {VK_RIGHT, 1}, {VK_END, 2}, {VK_RIGHT, 2}, {VK_LEFT, 1}};
  for (const auto& k : keys) {
    SendMessageA(window, WM_KEYDOWN, k.key, 0);
    EXPECT_EQ(TrendWindowMarkedPoint(), k.marked) << k.key;
  }
  SendMessageA(window, WM_KEYDOWN, VK_END, 0);
  // Fewer points than the mark: no mark.
  SelectOnly({0});
  Command(IDC_STATS_UNCHECK);
  EXPECT_EQ(TrendWindowLayout().count, 2);
  EXPECT_EQ(TrendWindowMarkedPoint(), -1);
  Command(IDC_STATS_NONE);
  SendMessageA(window, WM_KEYDOWN, VK_END, 0);
  EXPECT_EQ(TrendWindowMarkedPoint(), -1);
}

TEST_F(TrendWindowTest, ClosingTheMainWindowTakesTheTrendWindowAlong) {
  AddRound(course_, kSpring, {{OWNER_PLAYER_ID, 5}});
  StatsViewRefresh();
  HWND window = Open();
  ASSERT_NE(window, nullptr);
  DestroyMain();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(TrendWindow(), nullptr);
}

}  // namespace
