/*
 * Drives the Statistics tab of the real main window for the tests and reads its controls back as
 * text, image indexes and round ids. Records go straight to the library, so a test that adds some
 * calls StatsViewRefresh before it looks at the lists. Choosing a player, giving a command and
 * selecting rows use sent messages, whose effect can be read on return. Row clicks are posted
 * instead and need the message pump to deliver them.
 */
#include "stats_view_fixture.h"

#include <array>
#include <cstring>

#include "bounded_text.h"
#include "resources/resource.h"
#include "stats/stats_rounds_list.h"
#include "shell/tab_view.h"

void StatsViewTest::SetUp() {
  MainWindowTest::SetUp();
  // A fatal assertion in the base SetUp only leaves that function, so without this check the tab
  // would be clicked in a window that may not exist.
  if (HasFatalFailure()) return;
  ClickTab(TAB_STATISTICS);
}

void StatsViewTest::PrepareSettings() {
  // With left and top at 0 the other two values are also the size, 1200 by 900. The divider tests
  // need that width for a stored split of 500 to be shown unchanged.
  WriteSettingsDword("Window Rect Left", 0);
  WriteSettingsDword("Window Rect Top", 0);
  WriteSettingsDword("Window Rect Right", 1200);
  WriteSettingsDword("Window Rect Bottom", 900);
}

// Asked for anew on each call, so the helpers still work after a test destroys the main window and
// creates another.
HWND StatsViewTest::Dialog() { return StatisticsTabView.commandWindow(); }
HWND StatsViewTest::Rounds() { return GetDlgItem(Dialog(), IDC_STATS_ROUNDS); }
HWND StatsViewTest::Scores() { return GetDlgItem(Dialog(), IDC_STATS_SCORES); }
HWND StatsViewTest::Perf() { return GetDlgItem(Dialog(), IDC_STATS_PERF); }
HWND StatsViewTest::PlayerBox() { return GetDlgItem(Dialog(), IDC_STATS_PLAYER); }

std::string StatsViewTest::Cell(HWND list, int row, int column) {
  std::array<char, 256> text{};
  ListView_GetItemText(list, row, column, text.data(), static_cast<int>(text.size()));
  return text.data();
}

// The tests read 1 as a checked round and 0 as an unchecked one. The item starts zeroed, so a row
// that can't be read gives 0 as well.
int StatsViewTest::Image(HWND list, int row) {
  LVITEMA item{};
  item.mask = LVIF_IMAGE;
  item.iItem = row;
  SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return item.iImage;
}

std::string StatsViewTest::ControlText(int id) {
  std::array<char, 64> text{};
  GetDlgItemTextA(Dialog(), id, text.data(), static_cast<int>(text.size()));
  return text.data();
}

std::vector<int> StatsViewTest::RoundOrder() {
  std::vector<int> ids;
  for (int i = 0; i < ListView_GetItemCount(Rounds()); ++i)
    ids.push_back(RoundsListRoundId(i));
  return ids;
}

int StatsViewTest::RowOfRound(int roundId) {
  const std::vector<int> ids = RoundOrder();
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == roundId) return static_cast<int>(i);
  // Don't hand this to SelectOnly unchecked: to a list view, row -1 means every row.
  return -1;
}

int StatsViewTest::AddPlayer(const char* name) {
  PlayerRecord player{};
  SetFieldText(player.fullName, name);
  SetFieldText(player.shortName, name);
  if (!LcWinNewRecord(RECORD_PLAYER, &player)) return 0;
  return player.recordId;
}

// Takes the record by reference because the library fills in its id. Returns 0 on failure, which
// the tests use as false.
int StatsViewTest::StoreRound(RoundRecord& round) {
  if (!LcWinNewRecord(RECORD_ROUND, &round)) return 0;
  return round.recordId;
}

int StatsViewTest::AddRound(int courseId, RecordTime start, const std::vector<Seat>& seats) {
  RoundRecord round{};
  round.courseId = courseId;
  round.startTime = start;
  // Seats beyond the last slot are ignored. Fields not set here stay 0, including the tee index.
  for (size_t slot = 0; slot < seats.size() && slot < ROUND_MAX_PLAYERS; ++slot) {
    round.players[slot].playerId = seats[slot].playerId;
    for (int& strokes : round.players[slot].strokes) strokes = seats[slot].strokesEach;
  }
  return StoreRound(round);
}

RoundRecord StatsViewTest::ReadRound(int id) {
  RoundRecord round{};
  LcWinGetRecordByID(RECORD_ROUND, &round, id);
  return round;
}

void StatsViewTest::ChoosePlayer(int playerId) {
  HWND box = PlayerBox();
  const int count = static_cast<int>(SendMessageA(box, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    if (SendMessageA(box, CB_GETITEMDATA, i, 0) != playerId) continue;
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification has to follow by hand or the view
    // would not reload.
    SendMessageA(box, CB_SETCURSEL, i, 0);
    SendMessageA(Dialog(), WM_COMMAND, MAKEWPARAM(IDC_STATS_PLAYER, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(box));
    return;
  }
  ADD_FAILURE() << "player " << playerId << " is not in the box";
}

void StatsViewTest::Command(int id) { SendMessageA(Dialog(), WM_COMMAND, id, 0); }

void StatsViewTest::SelectOnly(const std::vector<int>& rows) {
  ListView_SetItemState(Rounds(), -1, 0, LVIS_SELECTED);
  for (int row : rows) ListView_SetItemState(Rounds(), row, LVIS_SELECTED, LVIS_SELECTED);
}

void StatsViewTest::ClickRow(int row, int x, bool doubleClick) {
  RECT rect{};
  ListView_GetItemRect(Rounds(), row, &rect, LVIR_BOUNDS);
  const LPARAM at = MAKELPARAM(x, (rect.top + rect.bottom) / 2);
  // The list view can wait for the button to come up while it handles the press, so the release
  // has to be in the queue already.
  PostMessageA(Rounds(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(Rounds(), WM_LBUTTONUP, 0, at);
  if (doubleClick) {
    PostMessageA(Rounds(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageA(Rounds(), WM_LBUTTONUP, 0, at);
  }
  Pump();
}

void StatsViewTest::Pump() {
  MSG message;
  // Ends after passes without messages, 20 ms apart. A pass that dispatched something restarts the
  // count, and two empty passes must follow it, so messages posted by handlers are caught too.
  for (int quiet = 0; quiet < 3; ++quiet) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      // A quit message is dropped, so closing a window doesn't end the pump early.
      if (message.message == WM_QUIT) continue;
      TranslateMessage(&message);
      DispatchMessageA(&message);
      quiet = 0;
    }
    Sleep(20);
  }
}
