// The player scores editor (dialog 131), built for fast keyboard entry: a plausible
// value moves the focus on to the next box by itself.
#include "scores_editor.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

#include "shell/app_state.h"
#include "bounded_text.h"
#include "kit/center_window.h"
#include "courses/course_combo.h"
#include "kit/dialog_state.h"
#include "core/decimal_text.h"
#include "lcwin.h"
#include "record_readings.h"
#include "kit/dpi_scale.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "core/round_group.h"
#include "slot_name.h"

namespace {

// The row's boxes have consecutive control ids: hole h, counted from 0, is first + h. For strokes,
// putts and penalties, first + HOLE_COUNT is the box of the row's total. InRow leaves that id out,
// so a change of a total is never taken for an entry.
struct Row {
  int first;
  int low, high;  // the values the row's boxes hold
  int limit;      // characters
};
constexpr Row STROKES{IDC_SE_STROKES_FIRST, 0, 99, 2};
constexpr Row PUTTS{IDC_SE_PUTTS_FIRST, 0, 99, 2};
constexpr Row PENALTIES{IDC_SE_PENALTIES_FIRST, 0, 99, 2};
constexpr Row DRIVE{IDC_SE_DRIVE_FIRST, 0, 999, 3};
// Two characters are enough for the whole range, from "-9" to "99".
constexpr int HANDICAP_LOW = -9, HANDICAP_HIGH = 99, HANDICAP_LIMIT = 2;

struct HoleBox {
  int first;
  int32_t flag;
};
constexpr std::array<HoleBox, 3> BOXES{{{IDC_SE_FAIRWAY_FIRST, HOLE_FAIRWAY},
                                        {IDC_SE_BUNKER_FIRST, HOLE_BUNKER},
                                        {IDC_SE_SAND_SAVE_FIRST, HOLE_SAND_SAVE}}};
// ScoresProc tests one id range for all three rows of hole boxes, so their ids must lie together,
// fairway first and sand save last, with no other control's id in between.
constexpr int BOXES_FIRST = IDC_SE_FAIRWAY_FIRST;
constexpr int BOXES_LAST = IDC_SE_SAND_SAVE_FIRST + HOLE_COUNT - 1;

// Lives on the stack of ScoresEditorDialog for as long as the dialog runs. The round is the
// caller's and is edited in place; slot is the player whose values the boxes hold at the moment.
struct EditorState {
  RoundRecord* round;
  int slot = 0;
  int loading = 0;  // above zero while the editor fills the boxes itself
};

EditorState* State(HWND dialog) { return DialogStateOf<EditorState>(dialog); }

bool InRow(const Row& row, int id) { return id >= row.first && id < row.first + HOLE_COUNT; }

int ReadBox(HWND dialog, int id, int low, int high) {
  std::array<char, 64> text{};
  GetDlgItemTextA(dialog, id, text.data(), static_cast<int>(text.size()));
  return ReadDecimalInRange(text.data(), low, high);
}

// A box still showing the stored value as loaded keeps that value, even one beyond the
// box's range (from the handheld); anything typed or pasted is read and held to it.
void StoreBox(HWND dialog, int id, int low, int high, int32_t* stored) {
  std::array<char, 64> text{};
  GetDlgItemTextA(dialog, id, text.data(), static_cast<int>(text.size()));
  std::array<char, 16> loaded{};
  std::snprintf(loaded.data(), loaded.size(), "%d", *stored);
  // A stored 120 strokes is shown as "120", compares equal and stays 120, though the row ends at
  // 99. The comparison only works against the slot the boxes were loaded from.
  if (std::strcmp(text.data(), loaded.data()) != 0)
    *stored = ReadDecimalInRange(text.data(), low, high);
}

// Setting the text of an edit box sends EN_CHANGE before the call returns, so hole boxes are
// filled with state.loading raised; otherwise TextChanged would move the focus during the fill.
void ShowNumber(HWND dialog, int id, int value) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%d", value);
  SetDlgItemTextA(dialog, id, text.data());
}

// Adds up what the boxes show now, not what the round holds, so the total follows typing that
// Store has not yet written.
void ShowTotal(HWND dialog, const Row& row) {
  int sum = 0;
  for (int h = 0; h < HOLE_COUNT; ++h) sum += ReadBox(dialog, row.first + h, row.low, row.high);
  ShowNumber(dialog, row.first + HOLE_COUNT, sum);
}

// A disabled box keeps its text and Store still reads it: switching a row off clears no values, it
// only keeps the focus and typing out.
void EnableRow(HWND dialog, const Row& row, bool enable) {
  for (int h = 0; h < HOLE_COUNT; ++h) EnableWindow(GetDlgItem(dialog, row.first + h), enable);
}

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

// The tee whose pars the slot is shown with: its own when the course has it, else 0.
int ShownTee(const CourseRecord& course, int teeIndex) {
  return HeldTeeIndex(teeIndex, TeeCount(course));
}

// Fills every box from the slot, overwriting what was typed. Callers that change player or tee
// must Store first.
void Load(HWND dialog, int slotIndex) {
  EditorState& state = *State(dialog);
  ++state.loading;
  const RoundPlayer& slot = state.round->players[slotIndex];
  CourseRecord course{};
  const bool known = LcWinGetRecordByID(RECORD_COURSE, &course, state.round->courseId) != 0;
  const int tee = known ? ShownTee(course, slot.teeIndex) : 0;
  // CB_SETCURSEL sends no CBN_SELCHANGE, so TeeChosen does not run. The slot's own teeIndex stays
  // as it is, even when another tee is shown.
  SendMessageA(GetDlgItem(dialog, IDC_SE_TEES), CB_SETCURSEL, tee, 0);

  int penalties = 0;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    // When the course cannot be read every hole counts as par 4, which keeps all drive and fairway
    // boxes in view.
    const int par = known ? course.holePar[tee][h] : 4;
    ShowNumber(dialog, IDC_SE_PAR_FIRST + h, par);
    ShowNumber(dialog, STROKES.first + h, slot.strokes[h]);
    ShowNumber(dialog, PUTTS.first + h, slot.putts[h]);
    ShowNumber(dialog, PENALTIES.first + h, slot.penalties[h]);
    const bool drive = par > 3;
    // The empty text also wipes the drive of the player shown before.
    if (drive && slot.driveLength[h] != 0)
      ShowNumber(dialog, DRIVE.first + h, slot.driveLength[h]);
    else
      SetDlgItemTextA(dialog, DRIVE.first + h, "");
    ShowWindow(GetDlgItem(dialog, DRIVE.first + h), drive ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(dialog, IDC_SE_FAIRWAY_FIRST + h), drive ? SW_SHOW : SW_HIDE);
    for (const HoleBox& box : BOXES)
      CheckDlgButton(dialog, box.first + h,
                     (slot.holeFlags[h] & box.flag) ? BST_CHECKED : BST_UNCHECKED);
    penalties += slot.penalties[h];
  }
  ShowNumber(dialog, IDC_SE_HANDICAP, slot.courseHandicap);
  // The totals come after the loop because they read the boxes, and TextChanged ignores the
  // changes made while loading.
  for (const Row* row : {&STROKES, &PUTTS, &PENALTIES}) ShowTotal(dialog, *row);

  // One bit per slot: a puttsTracked of 5 (binary 101) means slots 0 and 2 track putts.
  const bool putts = (state.round->puttsTracked >> slotIndex) & 1;
  CheckDlgButton(dialog, IDC_SE_PUTTS_BOX, putts ? BST_CHECKED : BST_UNCHECKED);
  EnableRow(dialog, PUTTS, putts);
  // Whether penalties are tracked is derived from the values: on when their sum is above zero. A
  // box ticked over zeros alone comes back unticked at the next load.
  CheckDlgButton(dialog, IDC_SE_PENALTIES_BOX, penalties > 0 ? BST_CHECKED : BST_UNCHECKED);
  EnableRow(dialog, PENALTIES, penalties > 0);
  --state.loading;
}

// Writes the boxes back into the slot they were loaded from. The tee is not among them: TeeChosen
// sets it.
void Store(HWND dialog, int slotIndex) {
  EditorState& state = *State(dialog);
  RoundPlayer& slot = state.round->players[slotIndex];
  for (int h = 0; h < HOLE_COUNT; ++h) {
    // field points into the slot's own arrays, so &field[h] writes straight into the round.
    for (const auto& [row, field] : {std::pair{&STROKES, slot.strokes},
                                     {&PUTTS, slot.putts},
                                     {&PENALTIES, slot.penalties},
                                     {&DRIVE, slot.driveLength}})
      StoreBox(dialog, row->first + h, row->low, row->high, &field[h]);
    // A hidden fairway box still holds the state it was loaded with.
    for (const HoleBox& box : BOXES) {
      // Only this box's bit changes; the hole's other flags are kept.
      if (Checked(dialog, box.first + h))
        slot.holeFlags[h] |= box.flag;
      else
        slot.holeFlags[h] &= ~box.flag;
    }
  }
  const int32_t bit = 1 << slotIndex;
  if (Checked(dialog, IDC_SE_PUTTS_BOX))
    state.round->puttsTracked |= bit;
  else
    state.round->puttsTracked &= ~bit;
  StoreBox(dialog, IDC_SE_HANDICAP, HANDICAP_LOW, HANDICAP_HIGH, &slot.courseHandicap);
}

// Both a missing row and no selection (LB_ERR, passed on as row -1) come out as -1, so callers
// test for a negative slot only.
int RowSlot(HWND dialog, LRESULT row) {
  const LRESULT slot = SendDlgItemMessageA(dialog, IDC_SE_PLAYER, LB_GETITEMDATA, row, 0);
  return slot >= 0 && slot < ROUND_MAX_PLAYERS ? static_cast<int>(slot) : -1;
}

void PlayerChosen(HWND dialog) {
  EditorState& state = *State(dialog);
  const int slot = RowSlot(dialog, SendDlgItemMessageA(dialog, IDC_SE_PLAYER, LB_GETCURSEL, 0, 0));
  if (slot < 0) return;
  // The boxes still hold the old player's values, so they are stored before state.slot changes.
  Store(dialog, state.slot);
  state.slot = slot;
  Load(dialog, slot);
}

void TeeChosen(HWND dialog) {
  EditorState& state = *State(dialog);
  const LRESULT tee = SendDlgItemMessageA(dialog, IDC_SE_TEES, CB_GETCURSEL, 0, 0);
  if (tee < 0) return;
  // Load refills all boxes for the new tee's pars; what was typed survives only by way of the
  // round.
  Store(dialog, state.slot);
  state.round->players[state.slot].teeIndex = static_cast<int>(tee);
  Load(dialog, state.slot);
}

// Where typing in box `id` moves on to; 0 for nowhere.
int NextBox(HWND dialog, int id) {
  // A row's last box leads to a check box rather than into the next row, which may be disabled.
  if (id == STROKES.first + HOLE_COUNT - 1) return IDC_SE_PUTTS_BOX;
  if (id == PUTTS.first + HOLE_COUNT - 1) return IDC_SE_PENALTIES_BOX;
  if (id == PENALTIES.first + HOLE_COUNT - 1) return IDC_SE_BUNKER_FIRST;
  if (id == IDC_SE_DRIVE_LAST) return STROKES.first;
  // Upward by id, wrapping after the last drive box; only to a box that can take the
  // focus (a par 3's hidden drive box cannot).
  int next = id;
  // Visits each id of the range once, the starting one last, so the search ends even when no other
  // box can take the focus. Ids without a window are passed over. If the next hole's drive box is
  // hidden, the one after it is taken.
  for (int steps = 0; steps <= IDC_SE_DRIVE_LAST - STROKES.first; ++steps) {
    next = next >= IDC_SE_DRIVE_LAST ? STROKES.first : next + 1;
    HWND window = GetDlgItem(dialog, next);
    if (window && IsWindowEnabled(window) && IsWindowVisible(window)) return next;
  }
  return 0;
}

void MoveOn(HWND dialog, int id) {
  const int next = NextBox(dialog, id);
  if (next == 0) return;
  HWND target = GetDlgItem(dialog, next);
  // With the whole text selected the next digit replaces it; a box already at its character limit
  // would otherwise refuse the digit.
  SendMessageA(target, EM_SETSEL, 0, -1);
  SetFocus(target);
}

// Returns the address of the constant itself, which TextChanged relies on when it compares with
// &DRIVE and &STROKES.
const Row* RowOf(int id) {
  for (const Row* row : {&STROKES, &PUTTS, &PENALTIES, &DRIVE})
    if (InRow(*row, id)) return row;
  return nullptr;
}

void TextChanged(HWND dialog, int id) {
  if (State(dialog)->loading > 0) return;
  const Row* row = RowOf(id);
  if (!row) return;  // the handicap never moves on
  if (row != &DRIVE) ShowTotal(dialog, *row);
  // A drive moves on once it has all three digits; strokes from 2, putts and penalties
  // from 1, so a first stroke digit of 0 or 1 waits for the second.
  if (row == &DRIVE && GetWindowTextLengthA(GetDlgItem(dialog, id)) != DRIVE.limit) return;
  const int threshold = row == &STROKES ? 2 : 1;
  // Strokes of 4 move on at once; 1 stays, and 12 then moves on. A drive of 24 waits, 245 moves
  // on. A zero never moves the focus.
  if (ReadBox(dialog, id, row->low, row->high) >= threshold) MoveOn(dialog, id);
}

// ---- the focus mark of the text-less hole boxes

RECT MarkRect(HWND dialog, HWND box) {
  RECT rect{};
  GetWindowRect(box, &rect);
  // From screen to dialog coordinates; the two points are the rectangle's corners. The mark lies
  // around the box, so it is drawn on the dialog.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  InflateRect(&rect, ScaleForWindow(dialog, 2), ScaleForWindow(dialog, 1));
  return rect;
}

// DrawFocusRect inverts the pixels, so a second call on the same rectangle erases the mark.
void DrawMark(HWND dialog, HWND box) {
  const RECT rect = MarkRect(dialog, box);
  if (HDC dc = GetDC(dialog)) {
    DrawFocusRect(dc, &rect);
    ReleaseDC(dialog, dc);
  }
}

// Draws over the mark in the dialog's face colour, which works whether or not a mark is there. The
// hollow brush leaves the box inside untouched.
void RemoveMark(HWND dialog, HWND box) {
  const RECT rect = MarkRect(dialog, box);
  HDC dc = GetDC(dialog);
  if (!dc) return;
  HPEN pen = CreatePen(PS_SOLID, 0, GetSysColor(COLOR_BTNFACE));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
  Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
  // A pen must be out of the device context before it is deleted.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  ReleaseDC(dialog, dc);
}

bool IsHoleBox(HWND window) {
  char cls[16] = "";
  if (!window || !GetClassNameA(window, cls, sizeof cls) || lstrcmpiA(cls, "Button") != 0)
    return false;
  // The hole boxes are the check boxes that notify (the per-hole rows).
  constexpr LONG HOLE_BOX_STYLE = BS_NOTIFY | BS_CHECKBOX;
  // BS_AUTOCHECKBOX (3) contains the bit of BS_CHECKBOX (2), so automatic check boxes pass as
  // well.
  return (GetWindowLongA(window, GWL_STYLE) & HOLE_BOX_STYLE) == HOLE_BOX_STYLE;
}

void Paint(HWND dialog) {
  PAINTSTRUCT paint;
  // The pair erases the background and validates the update region; without it WM_PAINT would keep
  // coming.
  BeginPaint(dialog, &paint);
  EndPaint(dialog, &paint);
  // After the background is drawn, so the mark is not painted over.
  HWND focus = GetFocus();
  if (IsHoleBox(focus) && GetParent(focus) == dialog) {
    // After a partial repaint the old mark may still stand, and drawing over it would wipe it out.
    RemoveMark(dialog, focus);
    DrawMark(dialog, focus);
  }
}

// ---- opening

void Open(HWND dialog) {
  EditorState& state = *State(dialog);
  const RoundRecord& round = *state.round;
  HWND players = GetDlgItem(dialog, IDC_SE_PLAYER);
  for (int slot = 0; slot < ROUND_MAX_PLAYERS; ++slot) {
    const int playerId = round.players[slot].playerId;
    if (playerId == 0) continue;
    const std::string name = SlotPlayerName(playerId, slot);
    const LRESULT row =
        SendMessageA(players, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    // The slot goes with the row as item data because empty slots get no row: with slots 0 and 2
    // filled, row 1 carries 2.
    if (row >= 0) SendMessageA(players, LB_SETITEMDATA, row, slot);
  }
  // LB_SETCURSEL sends no LBN_SELCHANGE, so the first slot is set and loaded by hand below.
  SendMessageA(players, LB_SETCURSEL, 0, 0);
  // Row 0 is the first filled slot (slot 0 in every round the editors make).
  const int first = RowSlot(dialog, 0);
  state.slot = first >= 0 ? first : 0;

  // The limits bind the user's input only; Load may still set a longer stored value.
  for (const Row* row : {&STROKES, &PUTTS, &PENALTIES, &DRIVE})
    for (int h = 0; h < HOLE_COUNT; ++h)
      SendDlgItemMessageA(dialog, row->first + h, EM_LIMITTEXT, row->limit, 0);
  SendDlgItemMessageA(dialog, IDC_SE_HANDICAP, EM_LIMITTEXT, HANDICAP_LIMIT, 0);

  // Filled before Load, which selects the tee in it.
  FillTeeCombo(GetDlgItem(dialog, IDC_SE_TEES), round.courseId, round.players[state.slot].teeIndex);
  Load(dialog, state.slot);
  CenterOverOwnerByHalves(dialog);
}

INT_PTR CALLBACK ScoresProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  const DialogStage stage = KeepDialogState(dialog, message, lParam, Open);
  if (stage != DialogStage::Ready) return stage == DialogStage::Opened;
  switch (message) {
    case WM_PAINT:
      Paint(dialog);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const int code = HIWORD(wParam);
      // Clicks need no action here: the ticks stay in the controls until Store reads them.
      if (id >= BOXES_FIRST && id <= BOXES_LAST) {
        if (code == BN_SETFOCUS) DrawMark(dialog, reinterpret_cast<HWND>(lParam));
        if (code == BN_KILLFOCUS) RemoveMark(dialog, reinterpret_cast<HWND>(lParam));
        return TRUE;
      }
      if (code == EN_CHANGE) {
        TextChanged(dialog, id);
        return TRUE;
      }
      switch (id) {
        case IDC_SE_PLAYER:
          if (code == LBN_SELCHANGE) PlayerChosen(dialog);
          return TRUE;
        case IDC_SE_TEES:
          if (code == CBN_SELCHANGE) TeeChosen(dialog);
          return TRUE;
        case IDC_SE_PUTTS_BOX:
          if (code == BN_CLICKED) EnableRow(dialog, PUTTS, Checked(dialog, id));
          return TRUE;
        case IDC_SE_PENALTIES_BOX:
          if (code == BN_CLICKED) EnableRow(dialog, PENALTIES, Checked(dialog, id));
          return TRUE;
        case IDOK:
          // Only the shown slot is left to store; the others were written when the player changed.
          Store(dialog, State(dialog)->slot);
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      return FALSE;
    }
  }
  return FALSE;
}

}  // namespace

// Returns 1 on OK, and 0 on cancel, a null round or a dialog that could not be made. With 0 the
// round may already hold values stored by a change of player or tee.
int ScoresEditorDialog(HWND owner, RoundRecord* round) {
  if (!round) return 0;
  EditorState state{round};
  return DialogBoxParamA(AppInstance(), MAKEINTRESOURCEA(IDD_SCORES_EDITOR), owner, ScoresProc,
                         reinterpret_cast<LPARAM>(&state)) == IDOK;
}
