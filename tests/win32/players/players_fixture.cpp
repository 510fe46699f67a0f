/*
 * Drives the real main window and its dialogs as a user would, and reads back what the list, the
 * editor and the statistics box then show. Records go in through the library, so a test has to
 * refresh a view before it can find them there. Dialog answers are built as steps that run later,
 * inside the open dialog, and work on its controls mostly with key messages. Keys meant for a
 * control itself are sent; Enter and Escape are posted, because the dialog's message loop has to
 * see them.
 */
#include "players_fixture.h"

#include <cstring>

#include "bounded_text.h"
#include "lcwin.h"
#include "resources/resource.h"
#include "stats/stats_view.h"

namespace {
constexpr int STATS_PLAYER_BOX = 3007;

// The view may leave this function pointer unset, so null passes on to the callers, which then
// report no box.
HWND StatsWindow() {
  return StatisticsTabView.commandWindow ? StatisticsTabView.commandWindow() : nullptr;
}

HWND StatsPlayerBox() {
  HWND stats = StatsWindow();
  return stats ? GetDlgItem(stats, STATS_PLAYER_BOX) : nullptr;
}

std::string WindowText(HWND window) {
  char text[256] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// Sent messages reach the control's window procedure before the call returns, so its state can be
// read at once. The key-up value sets bits 30 and 31 (key was down, now released) with a repeat
// count of 1.
void PressKey(HWND control, WPARAM key) {
  SendMessageA(control, WM_KEYDOWN, key, 1);
  SendMessageA(control, WM_KEYUP, key, 0xC0000001);
}

// Null leaves the field alone, while an empty string clears it.
void SetEdit(HWND dialog, int id, const char* text) {
  if (!text) return;
  HWND edit = GetDlgItem(dialog, id);
  SetFocus(edit);
  ClearText(edit);
  TypeText(edit, text);
}

// The kinds are appended, so pass a fresh EditorShown for each dialog.
void ReadShown(HWND dialog, EditorShown* shown) {
  shown->fullName = WindowText(GetDlgItem(dialog, IDC_PLAYER_FULL_NAME));
  shown->shortName = WindowText(GetDlgItem(dialog, IDC_PLAYER_SHORT_NAME));
  shown->value = WindowText(GetDlgItem(dialog, IDC_PLAYER_HANDICAP_VALUE));
  HWND kinds = GetDlgItem(dialog, IDC_PLAYER_KIND);
  // With nothing chosen this is CB_ERR, -1, which differs from the -3 of an EditorShown that was
  // never filled.
  shown->kindItem = static_cast<int>(SendMessageA(kinds, CB_GETCURSEL, 0, 0));
  shown->kindCount = static_cast<int>(SendMessageA(kinds, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < shown->kindCount; ++i) {
    char text[64] = "";
    // The length excludes the terminator: 63 characters still fit in the buffer, 64 do not. A
    // longer entry is stored as an empty string, so positions in kinds still match the list.
    if (SendMessageA(kinds, CB_GETLBTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof text))
      SendMessageA(kinds, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    shown->kinds.push_back(text);
  }
  shown->male = IsDlgButtonChecked(dialog, IDC_PLAYER_MALE) == BST_CHECKED;
  shown->female = IsDlgButtonChecked(dialog, IDC_PLAYER_FEMALE) == BST_CHECKED;
  shown->sync = IsDlgButtonChecked(dialog, IDC_PLAYER_SYNC) == BST_CHECKED;
  shown->fullNameEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_PLAYER_FULL_NAME)) != 0;
  shown->syncEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_PLAYER_SYNC)) != 0;
}
}  // namespace

void PlayersTest::SetUp() {
  MainWindowTest::SetUp();
  // A fatal assertion in the base SetUp only returns from that function, so it is checked here
  // before the window is used.
  if (HasFatalFailure()) return;
  ClickTab(TAB_PLAYERS);
}

int PlayersTest::AddPlayer(const PlayerFields& fields) {
  PlayerRecord player{};
  SetFieldText(player.fullName, fields.fullName);
  SetFieldText(player.shortName, fields.shortName);
  player.handicapKind = fields.kind;
  player.handicapValue = fields.value;
  player.sex = fields.sex;
  player.syncFlag = fields.sync;
  // The new id is read from the record itself after the library accepts it.
  return LcWinNewRecord(RECORD_PLAYER, &player) ? player.recordId : 0;
}

bool PlayersTest::ReadPlayer(int id, PlayerRecord* player) {
  return LcWinGetRecordByID(RECORD_PLAYER, player, id) != 0;
}

int PlayersTest::CountPlayers() {
  PlayerRecord player{};
  int count = 0;
  for (int more = LcWinGetFirstRecord(RECORD_PLAYER, &player); more;
       more = LcWinGetNextRecord(RECORD_PLAYER, &player))
    ++count;
  return count;
}

// Each call also makes its own course. Ids beyond ROUND_MAX_PLAYERS are dropped, and unused slots
// stay zeroed.
int PlayersTest::AddRound(const std::vector<int>& playerIds) {
  RoundRecord round{};
  round.courseId = AddCourse("Pine Hill", "Here");
  round.startTime = 3'000'000'000u;
  for (size_t slot = 0; slot < playerIds.size() && slot < ROUND_MAX_PLAYERS; ++slot) {
    round.players[slot].playerId = playerIds[slot];
    for (int h = 0; h < HOLE_COUNT; ++h) round.players[slot].strokes[h] = 4;
  }
  return LcWinNewRecord(RECORD_ROUND, &round) ? round.recordId : 0;
}

HWND PlayersTest::List() const { return PlayersTabView.list(); }

std::string PlayersTest::Cell(int item, int column) const {
  char text[256] = "";
  ListView_GetItemText(List(), item, column, text, sizeof text);
  return text;
}

std::vector<std::string> PlayersTest::Column(int column) const {
  std::vector<std::string> texts;
  const int count = ListView_GetItemCount(List());
  for (int i = 0; i < count; ++i) texts.push_back(Cell(i, column));
  return texts;
}

// Rows carry the player's record id in lParam, which stays with the player when sorting moves the
// row.
int PlayersTest::RowId(int item) const {
  LVITEMA row{};
  row.mask = LVIF_PARAM;
  row.iItem = item;
  return ListView_GetItem(List(), &row) ? static_cast<int>(row.lParam) : -1;
}

int PlayersTest::ImageOf(int item) const {
  LVITEMA row{};
  row.mask = LVIF_IMAGE;
  row.iItem = item;
  // The failure value cannot be mistaken for picture 0, which the tests look for.
  return ListView_GetItem(List(), &row) ? row.iImage : -99;
}

std::vector<int> PlayersTest::SelectedRows() const {
  std::vector<int> rows;
  for (int i = ListView_GetNextItem(List(), -1, LVNI_SELECTED); i >= 0;
       i = ListView_GetNextItem(List(), i, LVNI_SELECTED))
    rows.push_back(i);
  return rows;
}

void PlayersTest::Select(const std::vector<int>& rows) {
  // Index -1 addresses every row. Without this the new rows would join the old selection.
  ListView_SetItemState(List(), -1, 0, LVIS_SELECTED);
  for (int row : rows) ListView_SetItemState(List(), row, LVIS_SELECTED, LVIS_SELECTED);
}

// Ids are turned into rows at the moment of the call, so a later sort or refill needs a new call.
// Ids without a row are skipped silently.
void PlayersTest::SelectIds(const std::vector<int>& ids) {
  std::vector<int> rows;
  const int count = ListView_GetItemCount(List());
  for (int i = 0; i < count; ++i)
    for (int id : ids)
      if (RowId(i) == id) rows.push_back(i);
  Select(rows);
}

void PlayersTest::ClickColumn(int column) {
  NMLISTVIEW click{};
  click.hdr = {List(), 0, static_cast<UINT>(LVN_COLUMNCLICK)};
  click.iItem = -1;
  click.iSubItem = column;
  SendMessageA(MainWindow(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
}

void PlayersTest::PressListKey(WPARAM key) {
  SetFocus(List());
  PressKey(List(), key);
}

// A zero high word and a zero lParam make this look like a menu command.
void PlayersTest::Command(int id) { SendMessageA(MainWindow(), WM_COMMAND, id, 0); }

// The step copies the input's pointers, not their texts, so the strings and shown must live until
// the dialog is answered.
DialogStep FillEditor(const EditorInput& input, EditorShown* shown, bool ok) {
  return {"Player", [input, shown, ok](HWND dialog) {
            // Read before any typing, so shown holds what the editor opened with.
            if (shown) ReadShown(dialog, shown);
            SetEdit(dialog, IDC_PLAYER_FULL_NAME, input.fullName);
            SetEdit(dialog, IDC_PLAYER_SHORT_NAME, input.shortName);
            if (input.kindItem == -1) {
              SendDlgItemMessageA(dialog, IDC_PLAYER_KIND, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
            } else if (input.kindItem >= 0) {
              HWND kinds = GetDlgItem(dialog, IDC_PLAYER_KIND);
              SetFocus(kinds);
              // Home goes to item 0 and each Down moves one further: for kindItem 2, Home and two
              // Downs.
              PressKey(kinds, VK_HOME);
              for (int i = 0; i < input.kindItem; ++i) PressKey(kinds, VK_DOWN);
            }
            SetEdit(dialog, IDC_PLAYER_HANDICAP_VALUE, input.value);
            if (input.female >= 0) {
              HWND radio = GetDlgItem(dialog, input.female ? IDC_PLAYER_FEMALE : IDC_PLAYER_MALE);
              SetFocus(radio);
              PressKey(radio, VK_SPACE);
            }
            // Space toggles the box, so it is pressed only when the state differs from the wanted
            // one.
            if (input.sync >= 0 &&
                (IsDlgButtonChecked(dialog, IDC_PLAYER_SYNC) == BST_CHECKED) != (input.sync == 1)) {
              HWND box = GetDlgItem(dialog, IDC_PLAYER_SYNC);
              SetFocus(box);
              PressKey(box, VK_SPACE);
            }
            if (ok) {
              PressEnter(dialog);
            } else {
              PostMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
            }
          }};
}

DialogStep AnswerBox(std::string* text, int button) {
  return {"Pinvale", [text, button](HWND box) {
            // The text has to be read first, since the button closes the box.
            if (text) *text = MessageBoxText(box);
            PressButton(box, button);
          }};
}

void TypeText(HWND control, const std::string& text) {
  // The unsigned type keeps characters above 127 from being sign-extended in WPARAM: 0xE9 stays
  // 0xE9.
  for (unsigned char c : text) SendMessageA(control, WM_CHAR, c, 1);
}

void ClearText(HWND edit) {
  SendMessageA(edit, EM_SETSEL, 0, -1);
  SendMessageA(edit, WM_CHAR, VK_BACK, 1);
}

void PressEnter(HWND dialog) {
  HWND focus = GetFocus();
  // Posted so that the dialog's loop can turn it into the default button. If the focus is outside
  // the dialog, the dialog itself gets the key.
  PostMessageA(focus && IsChild(dialog, focus) ? focus : dialog, WM_KEYDOWN, VK_RETURN, 1);
}

std::vector<std::string> StatsPlayerBoxTexts() {
  std::vector<std::string> texts;
  HWND box = StatsPlayerBox();
  if (!box) return texts;
  const int count = static_cast<int>(SendMessageA(box, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[64] = "";
    if (SendMessageA(box, CB_GETLBTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof text))
      SendMessageA(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    texts.push_back(text);
  }
  return texts;
}
