// The round editor (dialog 122). It edits a copy of the caller's buffer and hands the
// copy back only on OK, so Cancel leaves the caller's round exactly as it was.
#include "round_editor.h"

#include <commctrl.h>

#include <array>
#include <cstdint>
#include <string>

#include "shell/app_state.h"
#include "bounded_text.h"
#include "kit/center_window.h"
#include "courses/course_combo.h"
#include "kit/list_heading.h"
#include "kit/owner_combo.h"
#include "kit/dialog_state.h"
#include "courses/course_add.h"
#include "lcwin.h"
#include "kit/message_box.h"
#include "players/player_add.h"
#include "record_readings.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "core/round_group.h"
#include "scores_editor.h"
#include "shell/tab_view.h"
#include "slot_name.h"
#include "core/util.h"

namespace {

// Runs the modal dialog in which a round's course, tees, date and players are set.
// RoundEditorDialog prepares the state on its stack, and EditorProc reaches it through the dialog
// and sends each message to a handler. The handlers for course, tee, date and players write
// straight into the working round, while the sync, start-hole and drive-unit controls are read
// only in Finish. Group rows carry slot numbers and available rows carry player record ids, so a
// selection leads back to the round without comparing names. When the group changes, both lists
// are refilled before the buttons are set, because the buttons depend on the selection.
struct EditorState {
  RoundRecord round;
  // Each slot's tee as the record or the user last set it: a course without that tee
  // puts the slot on tee 0, and the course it has it on gives it back.
  std::array<int, ROUND_MAX_PLAYERS> wantedTee{};
};

EditorState* State(HWND dialog) { return DialogStateOf<EditorState>(dialog); }

HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

// ---- the two player lists

void AddColumn(HWND list, UINT titleId, int narrowBy) {
  RECT client{};
  GetClientRect(list, &client);
  std::array<char, 64> title;
  LoadResText(titleId, title.data(), static_cast<int>(title.size()));
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH | LVCF_TEXT;
  // The single column fills the list less narrowBy: a client area 200 wide with narrowBy 17 gives
  // a column of 183.
  column.cx = client.right - client.left - narrowBy;
  column.pszText = title.data();
  SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
}

// Appends a row by inserting at the present count. The data is what the handlers later get back
// from RowData: a slot in the group list, a record id in the available list.
void InsertRow(HWND list, const char* text, LPARAM data) {
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = ListView_GetItemCount(list);
  // LVITEMA uses one non-const pointer for both setting and getting text. An insert only reads it,
  // so the cast does not let the caller's string be changed.
  item.pszText = const_cast<char*>(text);
  item.lParam = data;
  SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

// Starting from -1 searches from the first row on; the result is -1 when no row is selected.
int SelectedRow(HWND list) { return ListView_GetNextItem(list, -1, LVNI_SELECTED); }

LPARAM RowData(HWND list, int row) {
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  return ListView_GetItem(list, &item) ? item.lParam : -1;
}

// The slot a group row stands for (its item data), or -1.
int SelectedSlot(HWND dialog) {
  HWND group = Item(dialog, IDC_RE_GROUP);
  const int row = SelectedRow(group);
  if (row < 0) return -1;
  const LPARAM slot = RowData(group, row);
  return slot >= 0 && slot < ROUND_MAX_PLAYERS ? static_cast<int>(slot) : -1;
}

// Group rows are the filled slots in slot order; each row's data is its slot, so a gap
// left by the handheld never puts a row on the wrong player.
void FillGroupList(HWND dialog) {
  // Clearing the list also drops its selection, so SelectedSlot gives -1 after a refill until the
  // user picks a row again.
  const RoundRecord& round = State(dialog)->round;
  HWND group = Item(dialog, IDC_RE_GROUP);
  ListView_DeleteAllItems(group);
  for (int slot = 0; slot < ROUND_MAX_PLAYERS; ++slot) {
    const int playerId = round.players[slot].playerId;
    if (playerId == 0) continue;
    InsertRow(group, SlotPlayerName(playerId, slot).c_str(), slot);
  }
}

// An id of 0 would match an empty slot, so callers must rule out 0 before asking.
bool InGroup(const RoundRecord& round, int playerId) {
  for (const RoundPlayer& slot : round.players)
    if (slot.playerId == playerId) return true;
  return false;
}

// Walks the whole player table and leaves out those already in the group, which is what keeps a
// player from being added to the round twice.
void FillAvailableList(HWND dialog) {
  const RoundRecord& round = State(dialog)->round;
  HWND available = Item(dialog, IDC_RE_AVAILABLE);
  ListView_DeleteAllItems(available);
  PlayerRecord player{};
  for (int more = LcWinGetFirstRecord(RECORD_PLAYER, &player); more;
       more = LcWinGetNextRecord(RECORD_PLAYER, &player)) {
    if (player.recordId == 0 || InGroup(round, player.recordId)) continue;
    // One byte longer than the record's field, so a name that fills the field completely still has
    // room for its terminator.
    std::array<char, sizeof player.fullName + 1> name{};
    CopyText(name.data(), name.size(), FieldText(player.fullName));
    InsertRow(available, name.data(), player.recordId);
  }
}

// Derives both buttons from the current selections, so it has to run after a list is refilled as
// well as after a selection changes.
void UpdateButtons(HWND dialog) {
  EnableWindow(Item(dialog, IDC_RE_ADD), SelectedRow(Item(dialog, IDC_RE_AVAILABLE)) >= 0);
  // The first row, the round's first player, never leaves the group.
  EnableWindow(Item(dialog, IDC_RE_REMOVE), SelectedRow(Item(dialog, IDC_RE_GROUP)) > 0);
}

void FillPlayerLists(HWND dialog) {
  FillGroupList(dialog);
  FillAvailableList(dialog);
  UpdateButtons(dialog);
}

// ---- course, tees, date

void ShowDate(HWND dialog) {
  std::array<char, 32> text{};
  FormatRecordDate(text.data(), static_cast<int>(text.size()), State(dialog)->round.startTime);
  SetDlgItemTextA(dialog, IDC_RE_DATE, text.data());
}

// Shows a slot's tee without changing the round: CB_SETCURSEL sends no CBN_SELCHANGE, so this does
// not come back through TeeChosen. A count of zero or CB_ERR means there is no tee to show.
void ShowTee(HWND dialog, int slot) {
  HWND tees = Item(dialog, IDC_RE_TEES);
  const int count = static_cast<int>(SendMessageA(tees, CB_GETCOUNT, 0, 0));
  if (count <= 0) return;
  SendMessageA(tees, CB_SETCURSEL, HeldTeeIndex(State(dialog)->round.players[slot].teeIndex, count),
               0);
}

// Stores the chosen course and fits each filled slot to it. The wanted tees are read but not
// altered: a player who wants tee 3 goes to tee 0 on a course with two tees, and back to tee 3
// when a course with five is chosen.
void CourseChosen(HWND dialog) {
  RoundRecord& round = State(dialog)->round;
  HWND courses = Item(dialog, IDC_RE_COURSE);
  if (SendMessageA(courses, CB_GETCURSEL, 0, 0) < 0) return;
  round.courseId = SelectedCourseId(courses);
  const int teeCount =
      FillTeeCombo(Item(dialog, IDC_RE_TEES), round.courseId, round.players[0].teeIndex);
  for (int k = 0; k < ROUND_MAX_PLAYERS; ++k) {
    RoundPlayer& slot = round.players[k];
    if (slot.playerId == 0) continue;
    // A tee the new course does not have would leave the player on no tee at all.
    if (teeCount >= 0) slot.teeIndex = HeldTeeIndex(State(dialog)->wantedTee[k], teeCount);
    // Must follow the tee assignment, since the handicap is worked out from the player, the course
    // and the tee the slot ends up on.
    slot.courseHandicap = CourseHandicap(slot.playerId, round.courseId, slot.teeIndex);
  }
}

// The choice belongs to the selected group row. With no row selected no slot changes, but
// AddPlayer still reads the box and gives that tee to the next player added.
void TeeChosen(HWND dialog) {
  const int slot = SelectedSlot(dialog);
  const LRESULT tee = SendMessageA(Item(dialog, IDC_RE_TEES), CB_GETCURSEL, 0, 0);
  if (slot < 0 || tee < 0) return;
  State(dialog)->round.players[slot].teeIndex = static_cast<int>(tee);
  // Recorded as wanted too, or the next course change would bring back the tee held before this
  // choice.
  State(dialog)->wantedTee[slot] = static_cast<int>(tee);
}

// Moves the date by whole days, never past either end of the record-time range.
void MoveDate(HWND dialog, int delta) {
  RoundRecord& round = State(dialog)->round;
  // A positive delta goes to an earlier day. The sum is done in 64 bits so that a start time of 0
  // with delta 1 comes out negative and is refused below; in 32 unsigned bits it would wrap to a
  // date near the top of the range.
  const int64_t moved =
      static_cast<int64_t>(round.startTime) - static_cast<int64_t>(delta) * SECONDS_PER_DAY;
  if (moved < 0 || moved > static_cast<int64_t>(UINT32_MAX)) return;
  round.startTime = static_cast<uint32_t>(moved);
  ShowDate(dialog);
}

// ---- the group

void AddPlayer(HWND dialog) {
  RoundRecord& round = State(dialog)->round;
  HWND available = Item(dialog, IDC_RE_AVAILABLE);
  const int row = SelectedRow(available);
  if (row < 0) return;
  // The row's data is the player's record id, put there by FillAvailableList.
  const int playerId = static_cast<int>(RowData(available, row));
  const LRESULT tee = SendMessageA(Item(dialog, IDC_RE_TEES), CB_GETCURSEL, 0, 0);
  // Takes the first empty slot, so a gap between players is filled before the slots after it.
  for (int k = 0; k < ROUND_MAX_PLAYERS; ++k) {
    RoundPlayer& slot = round.players[k];
    if (slot.playerId != 0) continue;
    slot.playerId = playerId;
    // CB_GETCURSEL gives a negative value when nothing is selected; the player then starts on tee
    // 0.
    slot.teeIndex = tee < 0 ? 0 : static_cast<int>(tee);
    State(dialog)->wantedTee[k] = slot.teeIndex;
    slot.courseHandicap = CourseHandicap(playerId, round.courseId, slot.teeIndex);
    FillPlayerLists(dialog);
    return;
  }
  // Reached only when the loop found no empty slot.
  ShowResMessage(dialog, IDS_RE_FOUR_PLAYERS, MB_OK | MB_ICONWARNING);
}

void RemovePlayer(HWND dialog) {
  // A double click gets here without the Remove button, so the rule that guards the first row is
  // tested again. Testing the row as well as the slot protects the first player shown even when
  // slot 0 is empty and that row stands for a later slot.
  if (SelectedRow(Item(dialog, IDC_RE_GROUP)) <= 0) return;
  const int removed = SelectedSlot(dialog);
  if (removed <= 0) return;
  EditorState& state = *State(dialog);
  RemoveGroupSlot(&state.round, removed);
  // The wanted tees must move the same way as the players, or a later course change would give
  // someone another player's tee. With four slots, removing slot 1 moves entries 2 and 3 down to 1
  // and 2, and the last is cleared.
  for (int k = removed; k + 1 < ROUND_MAX_PLAYERS; ++k) state.wantedTee[k] = state.wantedTee[k + 1];
  state.wantedTee[ROUND_MAX_PLAYERS - 1] = 0;
  FillPlayerLists(dialog);
}

// A course or player made here shows in its tab's list (a player in the Statistics tab's
// too) when the user goes there.
void RefreshView(const TabView& view) {
  if (view.refresh) view.refresh();
}

void NewCourse(HWND dialog) {
  CourseRecord course{};
  const int courseId = AddCourseRecord(dialog, &course);
  // Zero means no course was added, and the round keeps the course it has.
  if (courseId == 0) return;
  RefreshView(CoursesTabView);
  HWND courses = Item(dialog, IDC_RE_COURSE);
  // The box must be filled again before the new course can be selected in it. Selecting from code
  // raises no CBN_SELCHANGE, so CourseChosen is called directly to bring the round, tees and
  // handicaps into line.
  FillCourseCombo(courses);
  // By id: course names need not be unique.
  if (SelectCourseById(courses, courseId) >= 0) CourseChosen(dialog);
}

void NewPlayer(HWND dialog) {
  PlayerRecord player{};
  if (!AddPlayerRecord(dialog, &player)) return;
  RefreshView(PlayersTabView);
  RefreshView(StatisticsTabView);
  // The new player is only offered, not put into the round, so the group list and its selection
  // are left alone.
  FillAvailableList(dialog);
  UpdateButtons(dialog);
}

void Scores(HWND dialog) {
  EditorState& state = *State(dialog);
  ScoresEditorDialog(dialog, &state.round);
  // The scores editor works on the same round, so its tees are taken over as the wanted ones;
  // otherwise the next course change would undo them.
  for (int k = 0; k < ROUND_MAX_PLAYERS; ++k) state.wantedTee[k] = state.round.players[k].teeIndex;
  // The scores editor may have moved players to other tees.
  const int slot = SelectedSlot(dialog);
  ShowTee(dialog, slot >= 0 ? slot : 0);
}

void Finish(HWND dialog) {
  RoundRecord& round = State(dialog)->round;
  round.syncFlag = IsDlgButtonChecked(dialog, IDC_RE_SYNC) == BST_CHECKED ? 1 : 0;
  // Start holes count from 0: the front nine begins at 0 and the back nine at 9.
  round.startHole = IsDlgButtonChecked(dialog, IDC_RE_FRONT9) == BST_CHECKED ? 0 : 9;
  if (IsDlgButtonChecked(dialog, IDC_RE_YARDS) == BST_CHECKED)
    round.flags &= ~ROUND_DRIVE_METERS;
  else
    round.flags |= ROUND_DRIVE_METERS;
  // Checked after the fields above are stored, which does no harm: they are in the working copy,
  // the dialog stays open, and the next OK reads the controls again.
  if (SendMessageA(Item(dialog, IDC_RE_COURSE), CB_GETCURSEL, 0, 0) < 0) {
    ShowResMessage(dialog, IDS_RE_NO_COURSE, MB_OK | MB_ICONWARNING);
    return;
  }
  EndDialog(dialog, IDOK);
}

void Open(HWND dialog) {
  const RoundRecord& round = State(dialog)->round;
  UpdateButtons(dialog);
  HWND courses = Item(dialog, IDC_RE_COURSE);
  FillCourseCombo(courses);
  SendMessageA(courses, CB_SETCURSEL, 0, 0);
  AddColumn(Item(dialog, IDC_RE_GROUP), IDS_RE_COL_GROUP, 0);
  // This list can hold many players, so its column leaves room for a vertical scroll bar; the
  // group has at most ROUND_MAX_PLAYERS rows and uses the full width.
  AddColumn(Item(dialog, IDC_RE_AVAILABLE), IDS_RE_COL_AVAILABLE, GetSystemMetrics(SM_CXVSCROLL));
  // Their titles drawn as headings, apart from the names below them.
  DrawListHeadingRaised(Item(dialog, IDC_RE_GROUP));
  DrawListHeadingRaised(Item(dialog, IDC_RE_AVAILABLE));
  FillAvailableList(dialog);

  CheckDlgButton(dialog, IDC_RE_SYNC, round.syncFlag ? BST_CHECKED : BST_UNCHECKED);
  CheckRadioButton(dialog, IDC_RE_FRONT9, IDC_RE_BACK9,
                   round.startHole ? IDC_RE_BACK9 : IDC_RE_FRONT9);
  CheckRadioButton(dialog, IDC_RE_YARDS, IDC_RE_METERS,
                   (round.flags & ROUND_DRIVE_METERS) ? IDC_RE_METERS : IDC_RE_YARDS);
  ShowDate(dialog);
  FillGroupList(dialog);
  SelectCourseOfRound(courses, round.courseId);
  // No group row is selected yet, so the box starts on the first slot's tee.
  FillTeeCombo(Item(dialog, IDC_RE_TEES), round.courseId, round.players[0].teeIndex);
  // Run again now that both lists have been filled.
  UpdateButtons(dialog);
  CenterOverOwnerByHalves(dialog);
}

void OnListNotify(HWND dialog, const NMHDR* header) {
  if (header->code == NM_DBLCLK) {
    if (header->idFrom == IDC_RE_AVAILABLE) AddPlayer(dialog);
    if (header->idFrom == IDC_RE_GROUP) RemovePlayer(dialog);
    return;
  }
  if (header->code != LVN_ITEMCHANGED) return;
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  if (!(change->uChanged & LVIF_STATE)) return;
  // Passes only changes of the selected bit. A row going from unselected to focused and selected
  // gets through; one that loses the focus but stays selected does not.
  if (((change->uOldState ^ change->uNewState) & LVIS_SELECTED) == 0) return;
  if (header->idFrom == IDC_RE_GROUP) {
    const int slot = SelectedSlot(dialog);
    // When a selection moves, the old row may be reported as deselected first; no slot is selected
    // then, and the tee box keeps what it shows until the new row is reported.
    if (slot >= 0) ShowTee(dialog, slot);
  }
  UpdateButtons(dialog);
}

INT_PTR CALLBACK EditorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The course box is measured while the dialog is still being made.
  if (message == WM_MEASUREITEM && wParam == IDC_RE_COURSE)
    return MeasureOwnerCombo(dialog, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
  const DialogStage stage = KeepDialogState(dialog, message, lParam, Open);
  // Messages that come before the Ready stage end here, so the handlers below can rely on the
  // state.
  if (stage != DialogStage::Ready) return stage == DialogStage::Opened;
  switch (message) {
    case WM_DRAWITEM:
      return wParam == IDC_RE_COURSE && DrawOwnerCombo(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->idFrom == IDC_RE_DATE_SPIN && header->code == UDN_DELTAPOS) {
        MoveDate(dialog, reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        // The control's own position is not used; keeping it still keeps it off its ends.
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
        // A dialog procedure answers a notification through DWLP_MSGRESULT and returns TRUE to
        // have that value used; nonzero there refuses the spin control's own move.
        return TRUE;
      }
      if (header->idFrom == IDC_RE_GROUP || header->idFrom == IDC_RE_AVAILABLE)
        OnListNotify(dialog, header);
      return FALSE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_RE_COURSE:
          // The box reports other events, such as dropping down, under the same id; only a changed
          // selection counts.
          if (HIWORD(wParam) == CBN_SELCHANGE) CourseChosen(dialog);
          return TRUE;
        case IDC_RE_TEES:
          if (HIWORD(wParam) == CBN_SELCHANGE) TeeChosen(dialog);
          return TRUE;
        case IDC_RE_ADD:
          AddPlayer(dialog);
          return TRUE;
        case IDC_RE_REMOVE:
          RemovePlayer(dialog);
          return TRUE;
        case IDC_RE_NEW_COURSE:
          NewCourse(dialog);
          return TRUE;
        case IDC_RE_NEW_PLAYER:
          NewPlayer(dialog);
          return TRUE;
        case IDC_RE_SCORES:
          Scores(dialog);
          return TRUE;
        case IDOK:
          Finish(dialog);
          return TRUE;
        // Esc and the window's close box arrive as this command too.
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

int RoundEditorDialog(HWND owner, RoundRecord* buffer, int addMode) {
  if (!buffer) return 0;
  // The list and up-down window classes must be registered before the dialog is created, or its
  // template cannot be built.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&controls);
  EditorState state{*buffer};
  if (addMode) {
    // Only the working copy is cleared for a new round; the caller's buffer keeps its contents
    // unless the dialog ends with OK.
    state.round = RoundRecord{};
    state.round.startTime = RecordTimeToday();
    state.round.players[0].playerId = OWNER_PLAYER_ID;
    state.round.players[0].courseHandicap =
        CourseHandicap(OWNER_PLAYER_ID, state.round.courseId, 0);
  }
  // Has to come after the add-mode setup, so that the wanted tees match the round the dialog
  // really opens with.
  for (int k = 0; k < ROUND_MAX_PLAYERS; ++k) state.wantedTee[k] = state.round.players[k].teeIndex;
  const INT_PTR result = DialogBoxParamA(AppInstance(), MAKEINTRESOURCEA(IDD_ROUND_EDITOR), owner,
                                         EditorProc, reinterpret_cast<LPARAM>(&state));
  // Covers Cancel and also a dialog that could not be created, for which DialogBoxParamA returns
  // -1.
  if (result != IDOK) return 0;
  *buffer = state.round;
  return 1;
}
