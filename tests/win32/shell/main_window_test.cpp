// The main window for real: tabs and views, the merged menu, item and button states,
// status texts, menu help, tooltips, layout and the state stored at shutdown.
#include <array>
#include <cstring>
#include <utility>

#include "lcreg.h"
#include "records.h"
#include "resources/resource.h"
#include "scorecard/scorecard.h"
#include "main_window_fixture.h"

namespace {
// Gives one window per tab whose visibility stands for the view: its list, or the command window
// where the view has no list function.
HWND ViewWindow(int tab) {
  const TabView* view = TabViewAt(tab);
  return view->list ? view->list() : view->commandWindow();
}

// What the window must show once the tab is selected: the popup at menu position 1, the text of
// status part 0 and the state of the Add button.
struct TabCase {
  int tab;
  const char* popupText;
  const char* countText;
  bool addEnabled;
};
// The counts hold for a fresh database only, so a test that adds records cannot use them.
constexpr std::array<TabCase, 4> TAB_CASES = {{
    {TAB_ROUNDS, "&Rounds", "0 Rounds", true},
    {TAB_STATISTICS, "&Statistics", "Statistics information", false},
    {TAB_COURSES, "&Courses", "0 Courses", true},
    {TAB_PLAYERS, "&Players", "1 Player", true},  // the owner
}};
}  // namespace

TEST_F(MainWindowTest, StartsOnRoundsWithItsPopupMergedAndTheDatabaseShown) {
  EXPECT_EQ(CurrentTab(), TAB_ROUNDS);
  EXPECT_EQ(MenuBarText(1), "&Rounds");
  // The tab's popup is one of these four, at position 1 between the fixed ones.
  EXPECT_EQ(GetMenuItemCount(GetMenu(MainWindow())), 4);
  EXPECT_EQ(StatusPart(0), "0 Rounds");
  EXPECT_EQ(StatusPart(1), database_);
  char title[64] = "";
  GetWindowTextA(MainWindow(), title, sizeof title);
  EXPECT_STREQ(title, "Pinvale");
  // The class and title together are how another process finds this window, so both must stay as
  // they are here.
  EXPECT_EQ(FindWindowA("pinvale", "Pinvale"), MainWindow());
}

TEST_F(MainWindowTest, TabsShowOneViewMergeTheirPopupAndSetTheBars) {
  // The second pass goes from Players back to Rounds, so each popup is also merged again after it
  // had been taken out.
  for (int pass = 0; pass < 2; ++pass) {  // there and back again
    for (const TabCase& c : TAB_CASES) {
      SCOPED_TRACE(c.popupText);
      ClickTab(c.tab);
      // Exactly one view may be visible: on Courses, the other three must be hidden.
      for (int other = 0; other < TAB_COUNT; ++other)
        EXPECT_EQ(IsWindowVisible(ViewWindow(other)) != 0, other == c.tab) << "view " << other;
      EXPECT_EQ(MenuBarText(1), c.popupText);
      EXPECT_EQ(StatusPart(0), c.countText);
      EXPECT_EQ(ToolbarEnabled(IDC_ADD), c.addEnabled);
      EXPECT_TRUE(ToolbarEnabled(IDC_FILE_PRINT));
      // These three commands act on selected rows and stay off here, while Print above is on for
      // each tab.
      if (c.tab == TAB_STATISTICS) {
        for (int command : {IDC_EDIT, IDC_DELETE, IDC_TOGGLE_SYNC})
          EXPECT_FALSE(ToolbarEnabled(command));
      }
    }
  }
  // After eight clicks there are still four popups: a merge that did not remove the previous tab's
  // popup would have raised the count.
  EXPECT_EQ(GetMenuItemCount(GetMenu(MainWindow())), 4);
}

// Edit needs exactly one selected row, Delete and Toggle Sync need at least one. With two
// selected, Edit is therefore gray while the other two stay enabled.
TEST_F(MainWindowTest, ItemAndButtonStatesFollowTheSelectedCount) {
  for (int tab : {TAB_ROUNDS, TAB_COURSES, TAB_PLAYERS}) {
    for (int selected = 0; selected <= 2; ++selected) {
      SCOPED_TRACE(testing::Message() << "tab " << tab << ", " << selected << " selected");
      ClickTab(tab);
      // FillRows appends plain rows on Courses and Players, so the owner's row and the rows of the
      // previous round of this loop have to go first.
      ListView_DeleteAllItems(CurrentView()->list());
      FillRows(3, selected);
      // The popup's items are brought up to date by the init message, so it has to be sent before
      // their states are read.
      HMENU popup = OpenBarPopup(1);
      EXPECT_TRUE(ItemEnabled(popup, IDC_ADD));
      EXPECT_EQ(ItemEnabled(popup, IDC_EDIT), selected == 1);
      EXPECT_EQ(ItemEnabled(popup, IDC_DELETE), selected >= 1);
      EXPECT_EQ(ItemEnabled(popup, IDC_TOGGLE_SYNC), selected >= 1);
      if (tab == TAB_ROUNDS) {
        EXPECT_EQ(ItemEnabled(popup, IDC_ROUNDS_SAVE_WEB), selected == 1);
      }
      if (tab == TAB_PLAYERS) {
        EXPECT_EQ(ItemEnabled(popup, IDC_PLAYERS_HANDICAP_RECORD), selected == 1);
      }
      // Copy and Import do not depend on the selection, so they are enabled with nothing selected
      // too.
      if (tab == TAB_COURSES) {
        EXPECT_TRUE(ItemEnabled(popup, IDC_COURSES_COPY));
        EXPECT_TRUE(ItemEnabled(popup, IDC_COURSES_IMPORT));
      }
      // The buttons are read without any popup message of their own: they have to follow the
      // selection change itself.
      EXPECT_TRUE(ToolbarEnabled(IDC_ADD));
      EXPECT_EQ(ToolbarEnabled(IDC_EDIT), selected == 1);
      EXPECT_EQ(ToolbarEnabled(IDC_DELETE), selected >= 1);
      EXPECT_EQ(ToolbarEnabled(IDC_TOGGLE_SYNC), selected >= 1);
    }
  }
}

TEST_F(MainWindowTest, CountTextsSayOneOrTheNumber) {
  struct Case {
    int tab, rows;
    const char* text;
  };
  // The Courses and Players rows are plain list rows without records behind them, so "5 Players"
  // shows that the text counts the rows of the list, not those of the database.
  const Case cases[] = {{TAB_ROUNDS, 1, "1 Round"},   {TAB_ROUNDS, 3, "3 Rounds"},
                        {TAB_COURSES, 1, "1 Course"}, {TAB_COURSES, 2, "2 Courses"},
                        {TAB_PLAYERS, 1, "1 Player"}, {TAB_PLAYERS, 5, "5 Players"}};
  for (const Case& c : cases) {
    ClickTab(c.tab);
    ListView_DeleteAllItems(CurrentView()->list());
    FillRows(c.rows, 1);  // the selection change updates the status bar
    EXPECT_EQ(StatusPart(0), c.text);
  }
}

TEST_F(MainWindowTest, ViewPopupGraysSplitOnPlayersAndChecksTheBars) {
  for (int tab = 0; tab < TAB_COUNT; ++tab) {
    ClickTab(tab);
    EXPECT_EQ(ItemEnabled(OpenBarPopup(2), IDC_VIEW_SPLIT), tab != TAB_PLAYERS) << tab;
  }
  // Both bars are shown by default, so both items start checked.
  HMENU view = OpenBarPopup(2);
  EXPECT_TRUE(ItemChecked(view, IDC_VIEW_TOOLBAR));
  EXPECT_TRUE(ItemChecked(view, IDC_VIEW_STATUSBAR));
  SendMessageA(MainWindow(), WM_COMMAND, IDC_VIEW_TOOLBAR, 0);
  SendMessageA(MainWindow(), WM_COMMAND, IDC_VIEW_STATUSBAR, 0);
  // The popup is opened again because the check marks are set when it opens, not when the command
  // runs.
  view = OpenBarPopup(2);
  EXPECT_FALSE(ItemChecked(view, IDC_VIEW_TOOLBAR));
  EXPECT_FALSE(ItemChecked(view, IDC_VIEW_STATUSBAR));
}

TEST_F(MainWindowTest, BarsSwitchedOffGiveTheirRoomToTheTabs) {
  // Taken once: switching a bar changes the layout inside the window, not the size of its client
  // area.
  RECT client{};
  GetClientRect(MainWindow(), &client);
  const RECT before = TabRect();
  EXPECT_EQ(before.top, ToolbarHeight() + 2);
  EXPECT_LT(before.bottom, client.bottom);

  SendMessageA(MainWindow(), WM_COMMAND, IDC_VIEW_TOOLBAR, 0);
  // The gap of two pixels goes along with the toolbar, so the tabs start at 0 and not at 2.
  EXPECT_EQ(TabRect().top, 0);
  EXPECT_FALSE(IsWindowVisible(MainToolbar()));
  SendMessageA(MainWindow(), WM_COMMAND, IDC_VIEW_STATUSBAR, 0);
  EXPECT_EQ(TabRect().bottom, client.bottom);
  EXPECT_FALSE(IsWindowVisible(MainStatusBar()));

  SendMessageA(MainWindow(), WM_COMMAND, IDC_VIEW_TOOLBAR, 0);
  SendMessageA(MainWindow(), WM_COMMAND, IDC_VIEW_STATUSBAR, 0);
  // Switching both bars on again must give back the first layout exactly, with no drift from
  // repeated layouts.
  const RECT after = TabRect();
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.bottom, before.bottom);
  // A one-pane view sits 4 pixels inside the tab's display area.
  RECT list{};
  // Rounds is the current tab here, so this also shows that a hidden view is laid out together
  // with the visible one.
  GetWindowRect(PlayersTabView.list(), &list);
  MapWindowPoints(nullptr, MainWindow(), reinterpret_cast<POINT*>(&list), 2);
  EXPECT_EQ(list.left, 4);
  EXPECT_EQ(list.right, client.right - 4);
  EXPECT_EQ(list.bottom, after.bottom - 4);
}

TEST_F(MainWindowTest, MenuHelpReplacesThePartsUntilTheMenuCloses) {
  struct Case {
    UINT item, flags;
    const char* text;
  };
  // With MF_POPUP the item is the position of a popup in the menu bar, otherwise it is a command
  // id. An id without a help text, such as 999, gets the fallback sentence.
  const Case cases[] = {
      {IDC_FILE_OPEN, MF_HILITE, "Opens a Pinvale database file."},
      {IDC_INSTALL_HANDHELD, MF_HILITE,
       "Installs Pinvale handheld software during the next synchronization."},
      {IDC_ROUNDS_SAVE_WEB, MF_HILITE, "Saves scorecard as a web page."},
      {0, MF_HILITE | MF_POPUP, "Open, save, print, and import."},
      {1, MF_HILITE | MF_POPUP, "Actions for selected list items."},
      {3, MF_HILITE | MF_POPUP, "Contains commands for displaying help."},
      {999, MF_HILITE, "MUST HAVE ADDED A NEW MENU ITEM."},
      {IDC_EXTENSION_FIRST, MF_HILITE, "MUST HAVE ADDED A NEW MENU ITEM."},
  };
  HMENU bar = GetMenu(MainWindow());
  for (const Case& c : cases) {
    // WM_MENUSELECT carries the item in the low word and the flags in the high word.
    SendMessageA(MainWindow(), WM_MENUSELECT, MAKEWPARAM(c.item, c.flags),
                 reinterpret_cast<LPARAM>(bar));
    EXPECT_TRUE(SendMessageA(MainStatusBar(), SB_ISSIMPLE, 0, 0));
    EXPECT_EQ(StatusPart(0), c.text) << c.item;  // the simple part is read as part 0
  }
  // Flags of 0xFFFF with a null menu are how Windows reports that the menu has closed.
  SendMessageA(MainWindow(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  EXPECT_FALSE(SendMessageA(MainStatusBar(), SB_ISSIMPLE, 0, 0));
  // The parts kept their texts behind the simple text and show them again unchanged.
  EXPECT_EQ(StatusPart(0), "0 Rounds");
  EXPECT_EQ(StatusPart(1), database_);
}

TEST_F(MainWindowTest, TooltipsNameTheObjectOfTheTab) {
  struct Case {
    int tab;
    UINT command;
    const char* text;  // null: the buffer stays as the tooltip gave it
  };
  const Case cases[] = {
      {TAB_ROUNDS, IDC_ADD, "Adds a new round"},
      {TAB_ROUNDS, IDC_EDIT, "Edits the selected rounds"},
      {TAB_COURSES, IDC_DELETE, "Deletes the selected course(s)"},
      {TAB_PLAYERS, IDC_EDIT, "Edits the selected player"},
      {TAB_PLAYERS, IDC_TOGGLE_SYNC, "Toggles sync with handheld state"},
      {TAB_STATISTICS, IDC_FILE_PRINT, "Print"},
      {TAB_STATISTICS, IDC_TOGGLE_SYNC, nullptr},
      {TAB_STATISTICS, IDC_ADD, nullptr},
  };
  for (const Case& c : cases) {
    ClickTab(c.tab);
    // Builds the request a tooltip sends for its text and passes it straight to the main window,
    // so no mouse or visible tooltip is needed.
    NMTTDISPINFOA info{};
    info.hdr.hwndFrom = MainToolbar();
    info.hdr.idFrom = c.command;
    info.hdr.code = TTN_NEEDTEXTA;
    // Starts as a real module so that the null expected below proves the handler cleared it. With
    // an instance set, the tooltip would take the text for a string resource.
    info.hinst = GetModuleHandleA(nullptr);
    // A marker: where the table has no text, finding it again proves that the handler wrote
    // nothing into the buffer.
    std::strcpy(info.szText, "as given");
    SendMessageA(MainWindow(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_STREQ(info.szText, c.text ? c.text : "as given") << c.tab << "/" << c.command;
    EXPECT_EQ(info.hinst, nullptr);
  }
}

TEST_F(MainWindowTest, TheToolbarsOwnTooltipAsksTheShellForItsText) {
  // The tooltip window the toolbar made for itself, unlike the previous test, which fills in the
  // request by hand.
  HWND tips = reinterpret_cast<HWND>(SendMessageA(MainToolbar(), TB_GETTOOLTIPS, 0, 0));
  ASSERT_NE(tips, nullptr);
  for (const auto& [tab, text] :
       {std::pair{TAB_ROUNDS, "Adds a new round"}, std::pair{TAB_PLAYERS, "Adds a new player"}}) {
    ClickTab(tab);
    char buffer[80] = "";
    TOOLINFOA tool{};
    // The V1 size ends the structure at lpszText, which older and newer versions of the common
    // controls both accept.
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.hwnd = MainToolbar();
    tool.uId = IDC_ADD;
    tool.lpszText = buffer;
    // The same tool is asked on both tabs. The different answers show that its text is fetched
    // when needed and not stored with the button.
    SendMessageA(tips, TTM_GETTEXTA, sizeof buffer, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(buffer, text);
  }
}

TEST_F(MainWindowTest, ShutdownStoresTheNormalRectangleTabBarsAndColumnWidths) {
  MoveWindow(MainWindow(), 30, 40, 700, 500, TRUE);
  ClickTab(TAB_COURSES);
  SendMessageA(MainWindow(), WM_COMMAND, IDC_VIEW_TOOLBAR, 0);
  ListView_SetColumnWidth(CoursesTabView.list(), 1, 123);
  ShowWindow(MainWindow(), SW_MAXIMIZE);  // the maximised size is not what is stored
  DestroyMain();
  // The edges are stored, not the size: 30 + 700 gives the right edge 730, and 40 + 500 the bottom
  // edge 540.
  EXPECT_EQ(ReadSettingsDword("Window Rect Left", 0), 30u);
  EXPECT_EQ(ReadSettingsDword("Window Rect Top", 0), 40u);
  EXPECT_EQ(ReadSettingsDword("Window Rect Right", 0), 730u);
  EXPECT_EQ(ReadSettingsDword("Window Rect Bottom", 0), 540u);
  // The default of 9 is no valid tab, so a value that was never written would show. The Courses
  // tab is 2.
  EXPECT_EQ(ReadSettingsDword("Tab Index", 9), 2u);
  EXPECT_EQ(ReadSettingsDword("Show Toolbar", 9), 0u);
  EXPECT_EQ(ReadSettingsDword("Show Status", 9), 1u);
  // Column 1 has the width set above; its neighbours keep theirs. The Rounds and Players widths
  // are stored as well, although neither tab was open at shutdown.
  EXPECT_EQ(ReadSettingsDword("Course Width 0", 0), 200u);
  EXPECT_EQ(ReadSettingsDword("Course Width 1", 0), 123u);
  EXPECT_EQ(ReadSettingsDword("Course Width 2", 0), 65u);
  EXPECT_EQ(ReadSettingsDword("Round Width 3", 0), 300u);
  EXPECT_EQ(ReadSettingsDword("Player Width 1", 0), 90u);
  // The database was closed on the way out.
  PlayerRecord owner{};
  // The owner's record exists in the file, so the lookup can fail only because the database is no
  // longer open.
  EXPECT_FALSE(LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID));
}

TEST_F(MainWindowTest, ExitClosesWithoutAskingAndEndsTheLoop) {
  // The window is gone when this returns. A question would hold the call until someone answered
  // it, and nothing here does.
  SendMessageA(MainWindow(), WM_COMMAND, IDC_FILE_EXIT, 0);
  EXPECT_EQ(MainWindow(), nullptr);
  EXPECT_EQ(FindWindowA("pinvale", "Pinvale"), nullptr);
  MSG quit{};
  ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 0u);
  // Leaving through the menu stores the settings too; 9 would mean that nothing was written.
  EXPECT_EQ(ReadSettingsDword("Show Status", 9), 1u);
}

TEST_F(MainWindowTest, EndOfSessionRunsTheSameShutdown) {
  ClickTab(TAB_PLAYERS);
  // A result of 1 agrees to the end of the session. Another program may still refuse, so the
  // window must stay usable and save nothing yet.
  EXPECT_EQ(SendMessageA(MainWindow(), WM_QUERYENDSESSION, 0, 0), 1);
  EXPECT_EQ(ReadSettingsDword("Tab Index", 9), 9u);  // nothing saved when asked
  // TRUE says the session really is ending, so this message has to do the whole shutdown:
  // settings, tab 3 for Players, and the quit message.
  SendMessageA(MainWindow(), WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ(ReadSettingsDword("Tab Index", 9), 3u);
  EXPECT_EQ(ReadSettingsDword("Player Width 0", 0), 250u);
  MSG quit{};
  EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(MainWindowTest, ContextMenuOnCoursesKeepsItsItemsEnabledAndStatisticsShowsNone) {
  // The window procedure below is a lambda turned into a plain function pointer, which cannot
  // capture, so it shares its findings with the test through statics.
  static HMENU seen;
  static bool copyEnabled, editEnabled;
  static WNDPROC original;
  seen = nullptr;
  // Puts a procedure in front of the window's own to watch the menu from inside its modal loop,
  // where the test itself cannot run.
  original = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      MainWindow(), GWLP_WNDPROC,
      reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == WM_INITMENUPOPUP) seen = reinterpret_cast<HMENU>(wp);
        // The idle message comes once the menu is up, after the init message has been handled, so
        // the states read here are final. EndMenu then closes the menu; without it the loop would
        // wait for a user and the test would hang.
        if (m == WM_ENTERIDLE && wp == MSGF_MENU && seen) {
          copyEnabled = ItemEnabled(seen, IDC_COURSES_COPY);
          editEnabled = ItemEnabled(seen, IDC_EDIT);
          EndMenu();
        }
        return CallWindowProcA(original, w, m, wp, lp);
      })));
  ClickTab(TAB_COURSES);
  NMHDR click{CoursesTabView.list(), 0, static_cast<UINT>(NM_RCLICK)};
  // The menu's loop runs inside this call, so the statics are filled when it returns.
  SendMessageA(MainWindow(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
  ASSERT_NE(seen, nullptr);
  EXPECT_TRUE(copyEnabled);
  EXPECT_TRUE(editEnabled);  // context menus are never grayed, even with nothing selected

  seen = nullptr;
  ClickTab(TAB_STATISTICS);
  // The notification still names the Courses list as its sender, so it is the current tab that
  // must keep the menu away.
  SendMessageA(MainWindow(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
  EXPECT_EQ(seen, nullptr);
  // Puts the window's own procedure back before TearDown destroys the window.
  SetWindowLongPtrA(MainWindow(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
}

TEST_F(MainWindowTest, InstallHandheldRecordsTheRequestOnlyOnYes) {
  // WithDialogs presses the button in the dialog with this caption while the command runs, and
  // returns how many dialogs it answered.
  const int answered =
      WithDialogs({{"Confirm Handheld Installation", [](HWND d) { PressButton(d, IDNO); }}},
                  [] { SendMessageA(MainWindow(), WM_COMMAND, 139, 0); });
  EXPECT_EQ(answered, 1);
  // Getting the default 77 back shows that No stored nothing, not even a 0.
  EXPECT_EQ(ReadSettingsDword("Install Handheld Software", 77), 77u);
  WithDialogs({{"Confirm Handheld Installation", [](HWND d) { PressButton(d, IDYES); }}},
              [] { SendMessageA(MainWindow(), WM_COMMAND, 139, 0); });
  EXPECT_EQ(ReadSettingsDword("Install Handheld Software", 77), 1u);
}

TEST_F(MainWindowTest, ReleasesAndReopensItsDatabaseForAnImportingProcess) {
  PlayerRecord owner{};
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID));
  // The window gives up the database but stays open itself; the failing lookup below shows that it
  // was really released.
  EXPECT_EQ(SendMessageA(MainWindow(), UM_CLOSE_DATABASE, 0, 0), 0);
  EXPECT_FALSE(LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID));
  EXPECT_EQ(SendMessageA(MainWindow(), UM_REOPEN_DATABASE, 0, 0), 0);
  // The same record is found again, so the reopened database is the one that was closed.
  EXPECT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID));
}

TEST_F(MainWindowTest, SaysSoWhenItCannotReopenItsDatabase) {
  // The file exists and can be read but holds plain text, so the reopening fails on its content,
  // not on a missing file.
  const std::string foreign = folder_.File("notes.txt");
  WriteFileBytes(foreign, "these are not golf records\r\n");
  SendMessageA(MainWindow(), UM_CLOSE_DATABASE, 0, 0);
  // Set after the close, since the reopening takes whatever path is current at that moment.
  SetCurrentDatabasePath(foreign);
  std::string text;
  const int answered = WithDialogs({{"Pinvale",
                                     [&](HWND box) {
                                       // The text is copied before the button is pressed, because
                                       // the box does not outlive its answer.
                                       text = MessageBoxText(box);
                                       PressButton(box, IDOK);
                                     }}},
                                   [] { SendMessageA(MainWindow(), UM_REOPEN_DATABASE, 0, 0); });
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(text, "The file " + foreign +
                      " is not a Pinvale database. Pinvale has left it unchanged.\n\nThe lists "
                      "stay empty until you open a database from the File menu.");
  // The failed attempt must not have created a database over the file or changed a byte of it.
  EXPECT_EQ(ReadFileBytes(foreign), "these are not golf records\r\n");
}

// Starts the window from stored values it cannot use as they are: a rectangle that is too low and
// a tab index past the last tab, 3. The hidden toolbar is a valid value and must be obeyed.
class StoredStateTest : public MainWindowTest {
  void PrepareSettings() override {
    WriteSettingsDword("Window Rect Left", 50);
    WriteSettingsDword("Window Rect Right", 650);
    WriteSettingsDword("Window Rect Top", 100);
    WriteSettingsDword("Window Rect Bottom", 150);  // 50 high: too small
    WriteSettingsDword("Tab Index", 7);
    WriteSettingsDword("Show Toolbar", 0);
  }
};

TEST_F(StoredStateTest, SmallRectangleTabOutOfRangeAndHiddenToolbar) {
  RECT window{};
  GetWindowRect(MainWindow(), &window);
  EXPECT_EQ(window.left, 50);
  EXPECT_EQ(window.right, 650);
  // Each direction is judged by itself: 50 to 650 is wide enough and stays, while 100 to 150 is
  // replaced by 0 to 400.
  EXPECT_EQ(window.top, 0);
  EXPECT_EQ(window.bottom, 400);
  // Index 7 falls back to the first tab, and its view must be the visible one.
  EXPECT_EQ(CurrentTab(), TAB_ROUNDS);
  EXPECT_TRUE(IsWindowVisible(RoundsTabView.list()));
  EXPECT_FALSE(IsWindowVisible(MainToolbar()));
  EXPECT_EQ(TabRect().top, 0);
}

// A first start: no place stored for the window. On the suite's 1280x1024 screen the
// old default (600x400 in the corner) showed a corner of the card and a few rows.
class FirstStartTest : public MainWindowTest {
  // Writes no settings at all, which is what makes this a first start; the hook is used to add one
  // full round while the database is open.
  void PrepareSettings() override {
    const int course = AddCourse("Pine Hill", "Pinvale");
    RoundRecord round{};
    round.courseId = course;
    round.startTime = 1;
    for (int s = 0; s < ROUND_MAX_PLAYERS; ++s) {
      PlayerRecord player{};
      player.shortName[0] = static_cast<char>('A' + s);
      ASSERT_TRUE(LcWinNewRecord(RECORD_PLAYER, &player));
      // The new player's recordId was filled in by LcWinNewRecord, so the seat can be linked only
      // after that call.
      RoundPlayer& seat = round.players[s];
      seat.playerId = player.recordId;
      for (int h = 0; h < HOLE_COUNT; ++h) {  // every detail row of the card
        // Gives 4, 5, 6, 4 and so on, shifted by one for each seat, so neighbouring players differ
        // on a hole.
        seat.strokes[h] = 4 + (h + s) % 3;
        seat.putts[h] = 2;
        // One penalty on holes 0, 5, 10 and so on; the line below adds a bunker to holes 0, 4, 8
        // and so on.
        seat.penalties[h] = h % 5 == 0;
        seat.holeFlags[h] = HOLE_FAIRWAY | (h % 4 == 0 ? HOLE_BUNKER : 0);
      }
    }
    round.puttsTracked = 0xF;
    // Four games of all four players, as most demo rounds have.
    for (int k = 0; k < 4; ++k) {
      GameEntry& game = round.games[k];
      game.gameType = k;
      for (int s = 0; s < ROUND_MAX_PLAYERS; ++s) game.seatFlags[s] = 1;
      game.wagerWhole = 1;
      // Holes are counted from 0, so with the first hole left at 0 the game covers the whole
      // round.
      game.lastHole = HOLE_COUNT - 1;
    }
    round.gameCount = 4;
    ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
  }
};

TEST_F(FirstStartTest, TheWindowOpensCentredWithTheRoundsListAndAWholeCard) {
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  RECT window{};
  GetWindowRect(MainWindow(), &window);
  EXPECT_GE(window.left, work.left);
  EXPECT_GE(window.top, work.top);
  EXPECT_LE(window.right, work.right);
  EXPECT_LE(window.bottom, work.bottom);
  // The margins may differ by one pixel, since an odd rest cannot be halved: 81 spare pixels give
  // 40 and 41.
  EXPECT_NEAR(window.left - work.left, work.right - window.right, 1);
  EXPECT_NEAR(window.top - work.top, work.bottom - window.bottom, 1);

  HWND list = RoundsTabView.list();
  ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // Handles whatever the selection has posted, so the card is up to date before it is looked for.
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  // Counts the rows that fit in full, not those present: the list holds a single round.
  EXPECT_GE(ListView_GetCountPerPage(list), 8);
  HWND card = FindWindowExA(RoundsTabView.commandWindow(), nullptr, SCORECARD_CLASS, nullptr);
  ASSERT_NE(card, nullptr);
  // The card keeps the id of its round in its window data; 1 is the only round in this database.
  EXPECT_EQ(GetWindowLongA(card, CARD_ROUND_ID), 1);
  // The card needs no scrolling either way: all of it and its games are in view.
  const LONG style = GetWindowLongA(card, GWL_STYLE);
  EXPECT_FALSE(style & WS_HSCROLL);
  EXPECT_FALSE(style & WS_VSCROLL);
}

TEST_F(FirstStartTest, APlacedWindowKeepsItsPlace) {
  // The shutdown stores the rectangle of the window SetUp made, so the new one has to be written
  // after it or it would be overwritten.
  DestroyMain();
  // Left, top, right and bottom: a window of 800 by 600 that must come back unchanged, neither
  // centred nor resized.
  SettingsWriteWindowRect({40, 30, 840, 630});
  ASSERT_TRUE(CreateMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL));
  RECT window{};
  GetWindowRect(MainWindow(), &window);
  EXPECT_EQ(window.left, 40);
  EXPECT_EQ(window.top, 30);
  EXPECT_EQ(window.right, 840);
  EXPECT_EQ(window.bottom, 630);
}
