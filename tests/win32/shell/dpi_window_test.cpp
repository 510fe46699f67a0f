// The main window on a screen of another dpi: WM_DPICHANGED as the system sends it, and
// the sizes read back from the windows; the stored place and widths in 96-dpi units.
#include <cstdlib>

#include "kit/dpi_scale.h"
#include "kit/splitter.h"
#include "kit/ui_font.h"
#include "main_window_fixture.h"
#include "resources/resource.h"
#include "shell/first_window_rect.h"
#include "shell/window_place.h"
#include "stats/stats_view.h"

namespace {
int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

// What the system does when the window moves to a screen of another dpi: the new dpi
// and the rectangle it suggests, the old one scaled about its corner.
void MoveToDpi(HWND window, UINT from, UINT to) {
  RECT now{};
  GetWindowRect(window, &now);
  RECT suggested{now.left, now.top, now.left + MulDiv(Width(now), to, from),
                 now.top + MulDiv(Height(now), to, from)};
  SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));
}

int FontHeight(HWND window) {
  LOGFONTA font{};
  HFONT handle = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
  if (!handle || !GetObjectA(handle, sizeof font, &font)) return 0;
  return std::abs(font.lfHeight);
}

SIZE ImageSize(HIMAGELIST images) {
  int cx = 0, cy = 0;
  if (images) ImageList_GetIconSize(images, &cx, &cy);
  return SIZE{cx, cy};
}

HWND StatsItem(int id) { return GetDlgItem(StatisticsTabView.commandWindow(), id); }

// Whether the score table shows its six rows whole above its horizontal scroll bar.
bool ScoreRowsShowWhole() {
  HWND table = StatsItem(IDC_STATS_SCORES);
  RECT client{}, last{};
  GetClientRect(table, &client);
  last.left = LVIR_BOUNDS;
  SendMessageA(table, LVM_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&last));
  return last.bottom > last.top && last.bottom <= client.bottom;
}
}  // namespace

using DpiWindowTest = MainWindowTest;

TEST_F(DpiWindowTest, EveryPixelSizeFollowsTheScreensDpiAndComesBack) {
  HWND main = MainWindow();
  const UINT start = WindowDpi(main);
  ASSERT_EQ(start, SystemDpi());
  MoveWindow(main, 0, 0, 600, 450, TRUE);  // twice that still fits the suites' screen
  ClickTab(TAB_STATISTICS);
  const int columnAt96 = ListView_GetColumnWidth(RoundsTabView.list(), 2);
  const int tableColumn = ListView_GetColumnWidth(StatsItem(IDC_STATS_SCORES), 1);
  const int tabFont = FontHeight(TabControl());
  ASSERT_GT(tabFont, 0);

  struct Case {
    UINT dpi;
    int images;  // the sync picture's and the toolbar's size
  };
  for (const Case c : {Case{144, 24}, Case{192, 32}, Case{start, 16}}) {
    SCOPED_TRACE(c.dpi);
    RECT before{};
    GetWindowRect(main, &before);
    const UINT from = WindowDpi(main);
    MoveToDpi(main, from, c.dpi);
    EXPECT_EQ(WindowDpi(main), c.dpi);
    EXPECT_EQ(WindowDpi(RoundsTabView.list()), c.dpi);
    // The window took the suggested size.
    RECT after{};
    GetWindowRect(main, &after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(Width(after), MulDiv(Width(before), c.dpi, from));
    // Fonts: the message font at the new dpi on the tabs and the lists.
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(TabControl(), WM_GETFONT, 0, 0)),
              MessageFontForDpi(c.dpi));
    EXPECT_NEAR(FontHeight(TabControl()), MulDiv(tabFont, c.dpi, start), 1);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(RoundsTabView.list(), WM_GETFONT, 0, 0)),
              MessageFontForDpi(c.dpi));
    // Columns and pictures.
    EXPECT_NEAR(ListView_GetColumnWidth(RoundsTabView.list(), 2), MulDiv(columnAt96, c.dpi, start), 2);
    EXPECT_NEAR(ListView_GetColumnWidth(StatsItem(IDC_STATS_SCORES), 1),
                MulDiv(tableColumn, c.dpi, start), 2);
    EXPECT_EQ(ImageSize(ListView_GetImageList(RoundsTabView.list(), LVSIL_SMALL)).cy, c.images);
    EXPECT_EQ(ImageSize(ListView_GetImageList(StatsItem(IDC_STATS_ROUNDS), LVSIL_SMALL)).cx,
              (15 * c.images + 8) / 16);
    const SIZE buttons = ImageSize(reinterpret_cast<HIMAGELIST>(
        SendMessageA(MainToolbar(), TB_GETIMAGELIST, 0, 0)));
    EXPECT_EQ(buttons.cx, c.images);
    EXPECT_GE(ToolbarHeight(), buttons.cy);
    // The status bar's count part, the table rows, the splitter bar.
    int parts[2] = {};
    SendMessageA(MainStatusBar(), SB_GETPARTS, 2, reinterpret_cast<LPARAM>(parts));
    EXPECT_EQ(parts[0], MulDiv(200, c.dpi, 96));
    RECT row{};
    row.left = LVIR_BOUNDS;
    SendMessageA(StatsItem(IDC_STATS_SCORES), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
    EXPECT_GE(Height(row), MulDiv(15, c.dpi, 96));
    EXPECT_TRUE(ScoreRowsShowWhole());
    ClickTab(TAB_ROUNDS);
    const RECT bar = SplitterBarRect();
    EXPECT_EQ(Height(bar), MulDiv(SPLIT_BAR_SIZE, c.dpi, 96));
    ClickTab(TAB_STATISTICS);
  }
}

TEST_F(DpiWindowTest, StoredPlaceAndColumnWidthsAreIn96DpiUnits) {
  HWND main = MainWindow();
  ASSERT_EQ(WindowDpi(main), 96u) << "the suites run on a 96-dpi screen";
  MoveWindow(main, 30, 40, 700, 500, TRUE);
  ListView_SetColumnWidth(CoursesTabView.list(), 1, 120);
  MoveToDpi(main, 96, 144);  // now 1050 by 750 on a 150 % screen
  RECT now{};
  GetWindowRect(main, &now);
  EXPECT_EQ(Width(now), 1050);
  EXPECT_EQ(ListView_GetColumnWidth(CoursesTabView.list(), 1), 180);
  DestroyMain();
  EXPECT_EQ(ReadSettingsDword("Window Rect Left", 0), 30u);
  EXPECT_EQ(ReadSettingsDword("Window Rect Top", 0), 40u);
  EXPECT_EQ(ReadSettingsDword("Window Rect Right", 0), 730u);
  EXPECT_EQ(ReadSettingsDword("Window Rect Bottom", 0), 540u);
  EXPECT_EQ(ReadSettingsDword("Course Width 1", 0), 120u);
}

TEST(WindowPlace, APlaceIsMovedAndShrunkOntoTheWorkArea) {
  const RECT work{0, 0, 1280, 984};
  struct Case {
    RECT wanted, placed;
  };
  const Case cases[] = {
      {{40, 30, 880, 620}, {40, 30, 880, 620}},           // already on it
      {{5000, 30, 5600, 430}, {680, 30, 1280, 430}},      // off to the right
      {{-300, -50, 300, 350}, {0, 0, 600, 400}},          // above and left of it
      {{10, 10, 2010, 1510}, {0, 0, 1280, 984}},          // larger than the screen
      {{900, 900, 1400, 1300}, {780, 584, 1280, 984}},    // over the lower right corner
  };
  for (const Case& c : cases) {
    const RECT placed = FitIntoWorkArea(c.wanted, work);
    EXPECT_EQ(placed.left, c.placed.left) << c.wanted.left;
    EXPECT_EQ(placed.top, c.placed.top) << c.wanted.left;
    EXPECT_EQ(placed.right, c.placed.right) << c.wanted.left;
    EXPECT_EQ(placed.bottom, c.placed.bottom) << c.wanted.left;
  }
}

TEST(WindowPlace, StoredPlacesAreIn96DpiUnitsOfTheWindowsScreen) {
  // The size at the window's dpi, the corner at the system's (96 here).
  const WindowRect stored = StoredWindowRect(RECT{30, 40, 30 + 1500, 40 + 1200}, 144);
  EXPECT_EQ(stored.left, 30);
  EXPECT_EQ(stored.top, 40);
  EXPECT_EQ(stored.right - stored.left, 1000);
  EXPECT_EQ(stored.bottom - stored.top, 800);
  // And back on the 96-dpi screen of the suites.
  const RECT opened = MainWindowStartRect(WindowRect{30, 40, 630, 440}, true);
  EXPECT_EQ(opened.left, 30);
  EXPECT_EQ(opened.right, 630);
}

class DefaultWindowTest : public MainWindowTest {
  void PrepareSettings() override { DeleteSettingsKey(), CreateSettingsKey(); }
};

TEST_F(DefaultWindowTest, OpensAtLeastAtTheDefaultSizeCentredOnTheWorkArea) {
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  RECT window{};
  GetWindowRect(MainWindow(), &window);
  EXPECT_GE(Width(window), std::min(ScaleToDpi(DEFAULT_WINDOW_WIDTH, SystemDpi()), Width(work)));
  EXPECT_GE(Height(window), std::min(ScaleToDpi(DEFAULT_WINDOW_HEIGHT, SystemDpi()), Height(work)));
  EXPECT_GE(window.left, work.left);
  EXPECT_GE(window.top, work.top);
  EXPECT_LE(window.right, work.right);
  EXPECT_LE(window.bottom, work.bottom);
  EXPECT_NEAR(window.left - work.left, work.right - window.right, 1);
}

TEST(FirstStartWindowRect, GrowsWithTheDpiAndStaysOnTheWorkArea) {
  struct Case {
    RECT work;
    UINT dpi;
  };
  const Case cases[] = {
      {{0, 0, 4000, 3000}, 96},  {{0, 0, 4000, 3000}, 144}, {{0, 0, 4000, 3000}, 192},
      {{0, 0, 800, 600}, 96},    {{0, 0, 1280, 984}, 192},  {{-1920, 40, 0, 1120}, 144},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << Width(c.work) << " wide");
    const RECT r = FirstStartWindowRect(c.work, c.dpi);
    // At least the default width, unless the work area is narrower.
    EXPECT_GE(Width(r), std::min(Width(c.work), ScaleToDpi(DEFAULT_WINDOW_WIDTH, c.dpi)));
    EXPECT_EQ(Height(r), std::min(Height(c.work), std::max(Height(c.work) * 7 / 8,
                                                             ScaleToDpi(DEFAULT_WINDOW_HEIGHT, c.dpi))));
    EXPECT_GE(r.left, c.work.left);
    EXPECT_GE(r.top, c.work.top);
    EXPECT_LE(r.right, c.work.right);
    EXPECT_LE(r.bottom, c.work.bottom);
    EXPECT_NEAR(r.left - c.work.left, c.work.right - r.right, 1);
    EXPECT_NEAR(r.top - c.work.top, c.work.bottom - r.bottom, 1);
  }
  // The card's width scales with its font: twice the dpi, about twice as wide.
  const RECT work{0, 0, 8000, 6000};
  EXPECT_NEAR(Width(FirstStartWindowRect(work, 192)), 2 * Width(FirstStartWindowRect(work, 96)),
              Width(FirstStartWindowRect(work, 96)) / 10);
}

TEST_F(DefaultWindowTest, TheStatisticsTabShowsEveryScoreRowAndWholeCourseNames) {
  ClickTab(TAB_STATISTICS);
  EXPECT_TRUE(ScoreRowsShowWhole());
  // The rounds list is as wide as its columns and its scroll bar.
  HWND rounds = StatsItem(IDC_STATS_ROUNDS);
  RECT client{};
  GetClientRect(rounds, &client);
  int columns = 0;
  for (int i = 0; i < 3; ++i) columns += ListView_GetColumnWidth(rounds, i);
  EXPECT_GE(client.right + GetSystemMetrics(SM_CXVSCROLL), columns);
}
