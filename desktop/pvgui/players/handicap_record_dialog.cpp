/*
 * Shows a player's handicap record in a modal dialog, from which it can be copied or printed.
 * HandicapRecordCommand reads the player and HandicapRecordDialog keeps the dialog's state on its
 * stack. OnInit attaches that state to the window and builds the view in it once; the lists, the
 * copy and the printout all read this same view afterwards, so it must not change while the dialog
 * is open.
 */
#include "players/handicap_record_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string>

#include "kit/center_window.h"
#include "kit/clipboard_text.h"
#include "kit/page_file.h"
#include "kit/resizable_dialog.h"
#include "kit/text_table_list.h"
#include "lcwin.h"
#include "print/print_record.h"
#include "record_readings.h"
#include "resources/resource.h"
#include "shell/app_state.h"
#include "stats/handicap_record_text.h"

namespace {

// LISTS, TITLES, SHARES and the view's tables are read with the same index, so a change of order
// in one has to be made in all.
constexpr std::array<int, RECORD_TABLE_COUNT> LISTS = {IDC_HREC_RECENT, IDC_HREC_REVISIONS, IDC_HREC_LEFT_OUT};
constexpr std::array<int, RECORD_TABLE_COUNT> TITLES = {IDC_HREC_RECENT_TITLE, IDC_HREC_REVISIONS_TITLE,
                                                        IDC_HREC_LEFT_OUT_TITLE};
// Shares of the lists' height, in tenths: the recent rounds get the most.
constexpr std::array<int, RECORD_TABLE_COUNT> SHARES = {45, 27, 28};
constexpr int COLUMN_PAD_UNITS = 8;  // dialog units beside the widest text of a column

struct RecordDialogState {
  PlayerRecord player;
  HandicapRecordView view;
  SIZE minimum{};  // the window's size as the template made it
};

// A cell one of the three lists asks for.
void GiveCell(const RecordDialogState& state, NMLVDISPINFOA* info) {
  for (size_t i = 0; i < LISTS.size() && i < state.view.tables.size(); ++i) {
    // The control id tells which list is asking; a notification from another control matches none
    // and is left unanswered.
    if (static_cast<int>(info->hdr.idFrom) == LISTS[i]) GiveTextCell(state.view.tables[i].rows, info);
  }
}

// Summary on top, the three titled lists sharing the height, the note and the buttons
// along the bottom.
void Layout(HWND dialog) {
  // Works from both ends: the summary is placed from the top, the buttons and the note from the
  // bottom, and the lists share what remains between them.
  RECT client{};
  GetClientRect(dialog, &client);
  const DialogSpacing s = DialogSpacingOf(dialog);
  const int width = client.right - 2 * s.margin;
  int y = s.margin;
  // Two lines high, because OnInit puts the basis on a second line when there is one.
  MoveControl(dialog, IDC_HREC_SUMMARY, s.margin, y, width, 2 * s.line);
  y += 2 * s.line + s.gap;
  const int buttonsTop = PlaceFootButtons(dialog, s, {IDCANCEL, IDC_HREC_PRINT, IDC_HREC_COPY});
  const int noteHeight = 3 * s.line;
  const int noteTop = buttonsTop - s.gap - noteHeight;
  // What is left after a title line and a gap for each table; 0 when the dialog is too low for any
  // list.
  const int lists = std::max(0, noteTop - s.gap - y - RECORD_TABLE_COUNT * (s.line + s.gap));
  for (size_t i = 0; i < LISTS.size(); ++i) {
    MoveControl(dialog, TITLES[i], s.margin, y, width, s.line);
    y += s.line;
    // The shares work as hundredths and add up to 100: 400 pixels become 180, 108 and 112. The
    // division rounds down, so the lists cannot run into the note.
    const int height = lists * SHARES[i] / 100;
    MoveControl(dialog, LISTS[i], s.margin, y, width, height);
    y += height + s.gap;
  }
  MoveControl(dialog, IDC_HREC_NOT_CARRIED, s.margin, noteTop, width, noteHeight);
  InvalidateRect(dialog, nullptr, TRUE);
}

void OnInit(HWND dialog, RecordDialogState* state) {
  // Stored first, so that messages sent during the rest of the setup already find the state.
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
  const HandicapRecord record = ReadHandicapRecord(state->player.recordId, state->player.sex);
  state->view = HandicapRecordViewOf(record, PlayerDisplayName(state->player), ProgramPageTexts());
  const HandicapRecordView& view = state->view;
  SetWindowTextA(dialog, view.title.c_str());
  const std::string summary = view.basis.empty() ? view.summary : view.summary + "\r\n" + view.basis;
  SetDlgItemTextA(dialog, IDC_HREC_SUMMARY, summary.c_str());
  SetDlgItemTextA(dialog, IDC_HREC_NOT_CARRIED, view.notCarried.c_str());
  const int pad = DialogUnits(dialog, COLUMN_PAD_UNITS, false);
  for (size_t i = 0; i < LISTS.size() && i < view.tables.size(); ++i) {
    const RecordTable& table = view.tables[i];
    // The list gets only the row count, and its cells are fetched later through GiveCell. That
    // works because the table is a reference into the state, which lives as long as the dialog.
    ShowTextTable(GetDlgItem(dialog, LISTS[i]), table.headers, table.rows, NumberColumns(table), pad);
  }
  // Taken here, before the user can resize the window, so it is the opening size that becomes the
  // minimum.
  state->minimum = WindowSizeOf(dialog);
  Layout(dialog);
  CenterOverOwner(dialog);
}

INT_PTR CALLBACK RecordDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG has stored it. Windows sends some messages, WM_GETMINMAXINFO among
  // them, before that, hence the checks of state below.
  auto* state = reinterpret_cast<RecordDialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog, reinterpret_cast<RecordDialogState*>(lParam));
      return TRUE;
    case WM_SIZE:
      if (state) Layout(dialog);
      return TRUE;
    case WM_NOTIFY:
      if (state && reinterpret_cast<NMHDR*>(lParam)->code == LVN_GETDISPINFOA)
        GiveCell(*state, reinterpret_cast<NMLVDISPINFOA*>(lParam));
      // The text goes back inside the notification structure, so the return value carries nothing.
      return FALSE;
    case WM_GETMINMAXINFO:
      if (state) KeepMinimumSize(lParam, state->minimum);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_HREC_COPY:
          if (state) PutClipboardText(dialog, HandicapRecordPlainText(state->view));
          return TRUE;
        case IDC_HREC_PRINT:
          if (state) PrintHandicapRecord(dialog, state->view);
          return TRUE;
        // Enter can arrive as IDOK and Escape as IDCANCEL; both just close, as the dialog has
        // nothing to save.
        case IDOK:
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

}  // namespace

void HandicapRecordDialog(HWND owner, const PlayerRecord& player) {
  // May live on the stack, since DialogBoxParamA returns only after the dialog has closed.
  RecordDialogState state;
  state.player = player;
  DialogBoxParamA(AppInstance(), MAKEINTRESOURCEA(IDD_HANDICAP_RECORD), owner, RecordDialogProc,
                  reinterpret_cast<LPARAM>(&state));
}

void HandicapRecordCommand(HWND mainWindow, int playerId) {
  PlayerRecord player{};
  // An id of 0 or a failed read opens no dialog and shows no message here.
  if (playerId == 0 || !LcWinGetRecordByID(RECORD_PLAYER, &player, playerId)) return;
  HandicapRecordDialog(mainWindow, player);
}
