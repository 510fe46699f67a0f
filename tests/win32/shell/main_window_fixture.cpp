/*
 * Puts a real main window on its own golf database before each test and takes both down
 * afterwards. SetUp opens the database and prepares the settings before it creates the window, and
 * TearDown destroys the window before it closes the database. The helpers in between send the
 * window the messages a user's action would cause, then read the result back from its menus,
 * toolbar and status bar. They look up the current window and view at each call, so they need a
 * window that is still alive.
 */
#include "main_window_fixture.h"

#include "wide_text.h"

#include <vector>

#include "records.h"
#include "shell/tab_view.h"

void MainWindowTest::SetUp() {
  database_ = folder_.File("golf.gdb");
  ASSERT_TRUE(LcWinOpenGolfDatabase(database_.c_str()));
  LcWinProcessPilotUser(0);
  SetCurrentDatabasePath(database_);
  CreateSettingsKey();
  // Runs with the database open and the settings key made, so an override can add records as well
  // as settings.
  PrepareSettings();
  RegisterMainWindowClass(GetModuleHandleA(nullptr));  // a second registration fails harmlessly
  ASSERT_TRUE(CreateMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL));
}

void MainWindowTest::DestroyMain() {
  // A test may have destroyed the window itself; TearDown then only drains the queue.
  if (MainWindow()) DestroyWindow(MainWindow());
  // The shutdown posted quit; take it (and anything else) off the queue.
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
}

void MainWindowTest::TearDown() {
  DestroyMain();
  LcWinCloseGolfDatabase();
}

void MainWindowTest::ClickTab(int tab) {
  SendMessageA(TabControl(), TCM_SETCURSEL, tab, 0);
  // TCM_SETCURSEL sends no TCN_SELCHANGE of its own, so the notification is sent by hand.
  NMHDR header{TabControl(), TAB_CONTROL_ID, static_cast<UINT>(TCN_SELCHANGE)};
  SendMessageA(MainWindow(), WM_NOTIFY, TAB_CONTROL_ID, reinterpret_cast<LPARAM>(&header));
}

void MainWindowTest::FillRows(int rows, int selected) {
  HWND list = CurrentView()->list();
  ASSERT_NE(list, nullptr);
  if (CurrentTab() == TAB_ROUNDS) {
    RoundRecord round{};
    std::vector<int> old;
    for (int more = LcWinGetFirstRecord(RECORD_ROUND, &round); more;
         more = LcWinGetNextRecord(RECORD_ROUND, &round))
      old.push_back(round.recordId);
    // The ids are collected first, so that no record is deleted while the first/next walk is under
    // way.
    for (int id : old) ASSERT_TRUE(LcWinMarkRecordDeleted(RECORD_ROUND, id));
    const int course = AddCourse("Row Course", "Here");
    for (int i = 0; i < rows; ++i) {
      round = RoundRecord{};
      round.courseId = course;
      round.players[0].playerId = OWNER_PLAYER_ID;
      // Gives each round its own start time: 86400, 172800, 259200 for three rows.
      round.startTime = 86400u * (i + 1);
      ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
    }
    RoundsTabView.refresh();
    ASSERT_EQ(ListView_GetItemCount(list), rows);
  }
  for (int i = 0; CurrentTab() != TAB_ROUNDS && i < rows; ++i) {
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = i;
    item.pszText = const_cast<char*>("row");
    item.lParam = i + 1;
    ListView_InsertItem(list, &item);
  }
  // Index -1 addresses all rows, so no earlier selection adds to the count.
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
  for (int i = 0; i < selected; ++i) ListView_SetItemState(list, i, LVIS_SELECTED, LVIS_SELECTED);
}

std::string MainWindowTest::StatusPart(int part) {
  wchar_t text[512] = L"";
  const LRESULT length = SendMessageW(MainStatusBar(), SB_GETTEXTLENGTHW, part, 0);
  // The low word is the length without the terminator: 511 characters still fit, 512 do not.
  if (LOWORD(length) >= 512) return "(too long)";
  SendMessageW(MainStatusBar(), SB_GETTEXTW, part, reinterpret_cast<LPARAM>(text));
  return Utf8FromWide(text);
}

std::string MainWindowTest::MenuBarText(int position) {
  char text[64] = "";
  GetMenuStringA(GetMenu(MainWindow()), position, text, sizeof text, MF_BYPOSITION);
  return text;
}

bool MainWindowTest::ToolbarEnabled(int command) {
  return SendMessageA(MainToolbar(), TB_ISBUTTONENABLED, command, 0) != 0;
}

HMENU MainWindowTest::OpenBarPopup(int position) {
  HMENU popup = GetSubMenu(GetMenu(MainWindow()), position);
  SendMessageA(MainWindow(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), position);
  return popup;
}

bool MainWindowTest::ItemEnabled(HMENU menu, UINT command) {
  const UINT state = GetMenuState(menu, command, MF_BYCOMMAND);
  // A missing item gives -1, which counts as not enabled.
  return state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
}

bool MainWindowTest::ItemChecked(HMENU menu, UINT command) {
  return (GetMenuState(menu, command, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

RECT MainWindowTest::TabRect() {
  RECT rect{};
  GetWindowRect(TabControl(), &rect);
  // A RECT is mapped as two points, from the screen to the window's client area.
  MapWindowPoints(nullptr, MainWindow(), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}
