// The bar of the main window's two-pane tabs: cursor, Split command with keys, the
// click-and-drag, the stored share and the clamping of a stored one.
#include <array>

#include "lcreg.h"
#include "main_window_fixture.h"
#include "resources/resource.h"
#include "kit/splitter.h"

namespace {
// Passed as the fallback for reads, so getting it back means the setting was never written. A
// share runs from 0 to 1000 and can't be mistaken for it.
constexpr DWORD MISSING = 0xDEADBEEF;

// The tests queue the input of a drag first and start the drag last with a sent message. The
// drag's own loop takes the queued input, and the send returns only when the drag is over, so
// results can be checked on the next line.
class MainSplitTest : public MainWindowTest {
 protected:
  RECT ListRect() {
    RECT rect{};
    GetWindowRect(RoundsTabView.list(), &rect);
    // Two points turn the whole rectangle from screen to client coordinates, the space
    // SplitterBarRect() uses.
    MapWindowPoints(nullptr, MainWindow(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
  // Height the two panes share: from the display area's top to the tab control's bottom.
  int Splittable() { return TabRect().bottom - DisplayArea().top - 8; }
  // The tab's display area, the limits of the drag.
  RECT DisplayArea() {
    RECT area = TabRect();
    SendMessageA(TabControl(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    return area;
  }
  static void Post(UINT message, WPARAM wParam, LPARAM lParam) {
    PostMessageA(MainWindow(), message, wParam, lParam);
  }
  static void Split() { SendMessageA(MainWindow(), WM_COMMAND, IDC_VIEW_SPLIT, 0); }
  // WM_SETCURSOR carries no coordinates, so the real mouse cursor has to be at the point before
  // the message is sent.
  HCURSOR CursorOver(POINT client) {
    ClientToScreen(MainWindow(), &client);
    SetCursorPos(client.x, client.y);
    // A known other cursor goes first, so a splitter cursor found afterwards is not left over from
    // an earlier call.
    SetCursor(LoadCursor(nullptr, IDC_IBEAM));
    SendMessageA(MainWindow(), WM_SETCURSOR, reinterpret_cast<WPARAM>(MainWindow()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  }
};

TEST_F(MainSplitTest, TheRoundsBarLiesBelowTheListAndTakesADefaultThird) {
  const RECT list = ListRect();
  const RECT bar = SplitterBarRect();
  EXPECT_EQ(bar.left, list.left);
  EXPECT_EQ(bar.right, list.right);
  EXPECT_EQ(bar.top, list.bottom);
  EXPECT_EQ(bar.bottom, list.bottom + 4);
  // MulDiv rounds to the nearest pixel: 300 splittable pixels give 99.9, so 100.
  EXPECT_EQ(list.bottom - list.top, MulDiv(Splittable(), 333, 1000));
}

TEST_F(MainSplitTest, SplitCommandWithThreeDownArrowsAndEnterStoresTheNewShare) {
  const RECT before = SplitterBarRect();
  const RECT area = DisplayArea();
  // These must be in the queue before Split(), which does not return until Enter or another ending
  // input arrives.
  for (int i = 0; i < 3; ++i) Post(WM_KEYDOWN, VK_DOWN, 0);
  Post(WM_KEYDOWN, VK_RETURN, 0);
  Split();
  // Each arrow moves the bar 4 pixels, so three make 12. The share is measured over the whole
  // display area: a bar 133 pixels down an area of 400 goes to 145, stored as 363 (362.5 rounded).
  const int expected = MulDiv(before.top + 12 - area.top, 1000, area.bottom - area.top);
  EXPECT_EQ(ReadSettingsDword(SETTING_ROUND_SPLIT, MISSING), static_cast<DWORD>(expected));
  EXPECT_EQ(ReadSettingsDword(SETTING_COURSE_SPLIT, MISSING), MISSING);
  // Laid out at once with the new share.
  EXPECT_EQ(ListRect().bottom - ListRect().top, MulDiv(Splittable(), expected, 1000));
  EXPECT_EQ(SplitterBarRect().top, ListRect().bottom);
}

TEST_F(MainSplitTest, EscapeClickAndOtherTabsStoreNothing) {
  const RECT before = ListRect();
  const RECT bar = SplitterBarRect();
  const POINT onBar{bar.left + 30, bar.top + 2};
  struct Case {
    const char* name;
    int tab;
    bool escape;  // else a click without moving
  };
  // The first case really moves the bar and then cancels, the second starts a drag that goes
  // nowhere, and on the last two tabs no drag may start.
  constexpr std::array<Case, 4> cases = {{{"escape after arrows", TAB_ROUNDS, true},
                                          {"click and release", TAB_ROUNDS, false},
                                          {"statistics tab", TAB_STATISTICS, false},
                                          {"players tab", TAB_PLAYERS, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClickTab(c.tab);
    // Without a bar set by hand the click would miss for lack of a bar, and the case would not
    // show that the tab itself rules the drag out.
    if (c.tab != TAB_ROUNDS) SetSplitterBarRect(bar);  // where the Rounds bar was
    if (c.escape) {
      Post(WM_KEYDOWN, VK_DOWN, 0);
      Post(WM_KEYDOWN, VK_DOWN, 0);
      Post(WM_KEYDOWN, VK_ESCAPE, 0);
      Split();
    } else {
      // The release is queued before the press is sent and lies at the same point, so a drag that
      // starts ends at once without movement.
      Post(WM_LBUTTONUP, 0, MAKELPARAM(onBar.x, onBar.y));
      SendMessageA(MainWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onBar.x, onBar.y));
    }
    // Anything left (the button up of a drag that never started) goes now.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    EXPECT_EQ(ReadSettingsDword(SETTING_ROUND_SPLIT, MISSING), MISSING);
    EXPECT_EQ(ReadSettingsDword(SETTING_COURSE_SPLIT, MISSING), MISSING);
  }
  ClickTab(TAB_ROUNDS);
  const RECT after = ListRect();
  EXPECT_TRUE(EqualRect(&before, &after));
}

TEST_F(MainSplitTest, DraggingAboveTheWindowStopsAtTheTopLimit) {
  const RECT bar = SplitterBarRect();
  const RECT area = DisplayArea();
  // The cast keeps the sign within 16 bits: -200 travels as 0xFF38 and reads back as -200 when
  // taken as a signed word.
  Post(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(bar.left + 30, static_cast<WORD>(-200)));
  Post(WM_LBUTTONUP, 0, MAKELPARAM(bar.left + 30, static_cast<WORD>(-200)));
  SendMessageA(MainWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(bar.left + 30, bar.top + 1));
  // The bar is held where it was grabbed (1 pixel below its top).
  const int top = area.top + 3 * GetSystemMetrics(SM_CYVSCROLL);
  // The limit lies three scroll arrow heights below the area's top. With an arrow of 17 pixels and
  // an area of 400 that is 51 pixels, stored as 128.
  EXPECT_EQ(ReadSettingsDword(SETTING_ROUND_SPLIT, MISSING),
            static_cast<DWORD>(MulDiv(top - area.top, 1000, area.bottom - area.top)));
  EXPECT_EQ(SplitterBarRect().top, ListRect().bottom);
  EXPECT_LT(ListRect().bottom - ListRect().top, bar.top - area.top);
}

TEST_F(MainSplitTest, TheCoursesTabStoresItsOwnSplit) {
  ClickTab(TAB_COURSES);
  const RECT area = DisplayArea();
  // The bar starts 150 pixels below the area's top, so one arrow up leaves it at 146; in an area
  // of 400 that is a share of 365.
  const RECT bar{4, area.top + 150, 300, area.top + 154};
  SetSplitterBarRect(bar);  // as a two-pane Courses view sets it when shown
  Post(WM_KEYDOWN, VK_UP, 0);
  Post(WM_KEYDOWN, VK_RETURN, 0);
  Split();
  EXPECT_EQ(ReadSettingsDword(SETTING_COURSE_SPLIT, MISSING),
            static_cast<DWORD>(MulDiv(150 - 4, 1000, area.bottom - area.top)));
  EXPECT_EQ(ReadSettingsDword(SETTING_ROUND_SPLIT, MISSING), MISSING);
}

TEST_F(MainSplitTest, TheCursorChangesOverTheBarOnlyOnTheTwoPaneTabs) {
  const RECT bar = SplitterBarRect();
  const POINT onBar{bar.left + 40, bar.top + 1};
  // 20 pixels above the bar's top, which is over the list.
  const POINT offBar{bar.left + 40, bar.top - 20};
  EXPECT_EQ(CursorOver(onBar), SplitCursor(true));
  EXPECT_NE(CursorOver(offBar), SplitCursor(true));
  for (int tab : {TAB_STATISTICS, TAB_PLAYERS}) {
    ClickTab(tab);
    SetSplitterBarRect(bar);  // even with the old bar still set
    const HCURSOR cursor = CursorOver(onBar);
    EXPECT_NE(cursor, SplitCursor(true)) << "tab " << tab;
    EXPECT_NE(cursor, SplitCursor(false)) << "tab " << tab;
  }
  // Switching tabs drops the bar of the view that was hidden.
  ClickTab(TAB_PLAYERS);
  // The loop's last pass left a bar set on this tab, so an empty rectangle shows that the click on
  // the tab cleared it.
  const RECT none = SplitterBarRect();
  EXPECT_TRUE(IsRectEmpty(&none));
  ClickTab(TAB_ROUNDS);
  const RECT again = SplitterBarRect();
  EXPECT_TRUE(EqualRect(&again, &bar));
}

TEST_F(MainSplitTest, AStoredSplitOutsideTheRangeIsClamped) {
  struct Case {
    DWORD stored;
    int used;
  };
  // -40 is stored as 0xFFFFFFD8. It has to be read back as a signed number to end at 0; as an
  // unsigned one it would be held to 1000.
  constexpr std::array<Case, 3> cases = {{{static_cast<DWORD>(-40), 0}, {4000, 1000}, {500, 500}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.used);
    // The setting is written while no main window exists, so the new window has to pick it up as
    // it is created.
    DestroyMain();
    WriteSettingsDword(SETTING_ROUND_SPLIT, c.stored);
    ASSERT_TRUE(CreateMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL));
    EXPECT_EQ(ListRect().bottom - ListRect().top, MulDiv(Splittable(), c.used, 1000));
  }
}
}  // namespace
