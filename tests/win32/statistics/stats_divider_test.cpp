// The divider between the rounds and the tables: its stored place, held to its range on
// read, the narrow window, the drag and the Split command, and what the registry keeps.
#include "lcreg.h"
#include "resources/resource.h"
#include "kit/splitter.h"
#include "stats/stats_layout.h"
#include "stats/stats_rounds_list.h"
#include "stats_view_fixture.h"

namespace {

// Passed as the fallback of each settings read, so getting it back means that the name holds no
// value.
constexpr DWORD MISSING = 0xFFFFFFFF;

class StatsDivider : public StatsViewTest {
 protected:
  RECT Child(int id) { return StatsChildRect(Dialog(), id); }
  // The divider's x as the layout placed it: the tables begin 4 pixels right of it.
  int SplitShown() { return Child(IDC_STATS_SCORES).left - 4; }
  // The tables begin 4 pixels right of the divider's x, so 2 pixels left of them is the middle of
  // the gap. The point is used as the dialog's client coordinates, the form its mouse messages
  // carry.
  POINT DividerCentre() {
    const RECT scores = Child(IDC_STATS_SCORES);
    const RECT perf = Child(IDC_STATS_PERF);
    return POINT{scores.left - 2, (scores.top + perf.bottom) / 2};
  }
  // Queues input before the call that starts a drag or a keyboard split. That call is sent, not
  // posted, so the test gets control back only when it returns; input posted afterwards would come
  // too late.
  static void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PostMessageA(window, message, wParam, lParam);
  }
  void ExpectNothingStored() {
    for (const char* name : {SETTING_STATS_SPLIT, "Stats Round Width", "Stats Score Width",
                             "Stats Perf Width"})
      EXPECT_EQ(ReadSettingsDword(name, MISSING), MISSING) << name;
  }
};

TEST_F(StatsDivider, StartsWhereTheRoundsShowTheirColumnsWholeAndStoresNothingWithoutADrag) {
  // The rounds list is as wide as its three columns and its scroll bar, so no course
  // name is cut.
  HWND rounds = GetDlgItem(Dialog(), IDC_STATS_ROUNDS);
  int columns = 0;
  for (int i = 0; i < 3; ++i) columns += ListView_GetColumnWidth(rounds, i);
  RECT client{};
  GetClientRect(rounds, &client);
  // The client width leaves out the scroll bar, so this checks the columns alone.
  EXPECT_GE(client.right, columns);
  EXPECT_EQ(SplitShown(), Child(IDC_STATS_ROUNDS).left + RoundsListFullWidth(rounds));
  EXPECT_EQ(Child(IDC_STATS_ROUNDS).right, SplitShown());
  StatsViewRefresh();
  // The registry is looked at after the window is gone, so a value written during teardown would
  // be noticed too.
  DestroyMain();
  ExpectNothingStored();
}

TEST_F(StatsDivider, AStoredPlaceOutsideItsRangeIsHeldToIt) {
  const int low = StatsSplitLow(), high = StatsSplitHigh();
  // 300 has to lie strictly inside the range, or the case that expects it back unchanged would
  // prove nothing.
  ASSERT_LT(low, 300);
  ASSERT_GT(high, 300);
  const struct {
    int stored;
    int read;
  } cases[] = {{-5000, low}, {0, low}, {low - 1, low}, {low, low}, {300, 300},
               {high, high}, {high + 1, high}, {INT32_MAX, high}};
  for (const auto& c : cases) {
    // The cast wraps negative places: -5000 is stored as 4294962296. The read has to take it as
    // signed again, or it would end at the high limit instead of the low one.
    WriteSettingsDword(SETTING_STATS_SPLIT, static_cast<DWORD>(c.stored));
    EXPECT_EQ(ReadStatsSplit(222), c.read) << c.stored;
  }
  // Dropping the whole key removes the last case's value, so the next read has to return its
  // fallback.
  DeleteSettingsKey();
  CreateSettingsKey();
  EXPECT_EQ(ReadStatsSplit(222), 222);
  // A new view reads it at creation: a negative place gives the lowest one.
  WriteSettingsDword(SETTING_STATS_SPLIT, static_cast<DWORD>(-40));
  DestroyMain();
  ASSERT_TRUE(CreateMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL));
  ClickTab(TAB_STATISTICS);
  EXPECT_EQ(SplitShown(), low);
  EXPECT_GE(Child(IDC_STATS_ROUNDS).right - Child(IDC_STATS_ROUNDS).left, 0);
}

TEST_F(StatsDivider, ANarrowWindowMovesTheDividerButKeepsTheSetting) {
  WriteSettingsDword(SETTING_STATS_SPLIT, 500);
  DestroyMain();
  ASSERT_TRUE(CreateMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL));
  ClickTab(TAB_STATISTICS);
  EXPECT_EQ(SplitShown(), 500);
  SetWindowPos(MainWindow(), nullptr, 0, 0, 420, 500, SWP_NOMOVE | SWP_NOZORDER);
  RECT client{};
  GetClientRect(Dialog(), &client);
  // In a window this small the divider stops three scroll bar widths from the right edge. With a
  // client width of 400 and a 17 pixel bar that is 400 - 51 = 349.
  EXPECT_EQ(SplitShown(), client.right - 3 * GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(Child(IDC_STATS_SCORES).right, client.right);
  // Only a drag or the Split command stores a place; the move forced by the window size must leave
  // the 500 alone.
  EXPECT_EQ(ReadSettingsDword(SETTING_STATS_SPLIT, MISSING), 500u);
}

TEST_F(StatsDivider, ADragMovesAndStoresItEscapeAndAClickDoNot) {
  const int start = SplitShown();
  const POINT centre = DividerCentre();
  const struct {
    const char* name;
    int moveBy;
    UINT end;  // WM_LBUTTONUP or the key that ends the drag
    int movedBy;
  } cases[] = {{"escape", 60, VK_ESCAPE, 0}, {"click without moving", 0, WM_LBUTTONUP, 0},
               {"drag", 60, WM_LBUTTONUP, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LPARAM to = MAKELPARAM(centre.x + c.moveBy, centre.y);
    Post(Dialog(), WM_MOUSEMOVE, MK_LBUTTON, to);
    if (c.end == WM_LBUTTONUP)
      Post(Dialog(), WM_LBUTTONUP, 0, to);
    else
      Post(Dialog(), WM_KEYDOWN, c.end, 0);
    // Sent after the move and the ending message are queued, so the whole drag is over when this
    // returns and the new place can be read at once.
    SendMessageA(Dialog(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    EXPECT_EQ(SplitShown(), start + c.movedBy);
    if (c.movedBy == 0) {
      EXPECT_EQ(ReadSettingsDword(SETTING_STATS_SPLIT, MISSING), MISSING);
    }
  }
  EXPECT_EQ(ReadSettingsDword(SETTING_STATS_SPLIT, MISSING), static_cast<DWORD>(start + 60));
  EXPECT_EQ(Child(IDC_STATS_ROUNDS).right, start + 60);
  // The divider moved with the tables: the next drag grabs it at its new place.
  const POINT moved = DividerCentre();
  EXPECT_EQ(moved.x, centre.x + 60);
  DestroyMain();
  EXPECT_EQ(ReadSettingsDword(SETTING_STATS_SPLIT, MISSING), static_cast<DWORD>(start + 60));
  EXPECT_EQ(ReadSettingsDword("Stats Perf Width", MISSING), MISSING);
}

TEST_F(StatsDivider, SplitCommandWithThreeRightArrowsAndEnter) {
  const int start = SplitShown();
  // Three presses are expected to move the divider 12 pixels, so each arrow is worth 4.
  for (int i = 0; i < 3; ++i) Post(Dialog(), WM_KEYDOWN, VK_RIGHT, 0);
  Post(Dialog(), WM_KEYDOWN, VK_RETURN, 0);
  SendMessageA(MainWindow(), WM_COMMAND, IDC_VIEW_SPLIT, 0);
  EXPECT_EQ(SplitShown(), start + 12);
  EXPECT_EQ(ReadSettingsDword(SETTING_STATS_SPLIT, MISSING), static_cast<DWORD>(start + 12));
}

TEST_F(StatsDivider, TheCursorChangesOverTheDividerOnly) {
  const struct {
    POINT at;
    bool split;
  } cases[] = {{DividerCentre(), true}, {POINT{DividerCentre().x - 20, DividerCentre().y}, false}};
  for (const auto& c : cases) {
    POINT screen = c.at;
    ClientToScreen(Dialog(), &screen);
    // WM_SETCURSOR carries no position, so the real pointer has to be at the point before the
    // message is sent.
    SetCursorPos(screen.x, screen.y);
    // Starts each case from a different cursor, so the split cursor left by the first case can't
    // be mistaken for an answer in the second.
    SetCursor(LoadCursor(nullptr, IDC_IBEAM));
    SendMessageA(Dialog(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Dialog()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor() == SplitCursor(false), c.split) << c.at.x;
  }
}

}  // namespace
