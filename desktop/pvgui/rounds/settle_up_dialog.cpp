/*
 * Runs a modal dialog whose content is computed once, when it opens. OnInit settles the rounds,
 * keeps the finished texts in SettleUpState and fills both lists; from then on the totals list
 * fetches its cells through WM_NOTIFY, Copy formats the same texts, and resizing only moves
 * controls. The state is a local of SettleUpDialog that reaches the procedure through DWLP_USER,
 * and messages that need it check the pointer first, since some arrive before WM_INITDIALOG has
 * stored it.
 */
#include "rounds/settle_up_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "kit/center_window.h"
#include "kit/clipboard_text.h"
#include "kit/dpi_scale.h"
#include "kit/page_file.h"
#include "kit/resizable_dialog.h"
#include "kit/text_table_list.h"
#include "resources/resource.h"
#include "rounds/settle_up.h"
#include "shell/app_state.h"

namespace {

constexpr int COLUMN_PAD = 14;  // 96-dpi pixels beside the widest text of a column
constexpr int TOTALS_SHARE = 60;  // per cent of the lists' height for the totals

struct SettleUpState {
  // Borrowed from the caller, whose vector outlives the dialog because SettleUpDialog returns only
  // after it closes.
  const std::vector<int32_t>* roundIds;
  // Must not change while the dialog is open: the totals list holds no copy and reads the rows
  // whenever it needs a cell.
  SettleUpText text;
  SIZE minimum{};  // the window's size as the template made it
};

// Player and result on the left, the counts and amounts right-aligned.
void FillTotals(HWND list, const SettleUpText& text) {
  std::vector<bool> right(text.headers.size(), false);
  for (size_t c : {1u, 3u})
    if (c < right.size()) right[c] = true;
  ShowTextTable(list, text.headers, text.rows, right, ScaleForWindow(list, COLUMN_PAD));
}

// The summary on top, the two titled lists sharing the height, the buttons at the foot.
void Layout(HWND dialog) {
  RECT client{};
  GetClientRect(dialog, &client);
  const DialogSpacing s = DialogSpacingOf(dialog);
  const int width = client.right - 2 * s.margin;
  int y = s.margin;
  MoveControl(dialog, IDC_SETTLE_SUMMARY, s.margin, y, width, s.line);
  y += s.line + s.gap;
  const int buttonsTop = PlaceFootButtons(dialog, s, {IDCANCEL, IDC_SETTLE_COPY});
  // What is left for the two lists once both title lines and the gaps are taken off. A window too
  // low for them gives 0 instead of a negative height.
  const int lists = std::max(0, buttonsTop - s.gap - y - 2 * (s.line + s.gap));
  // With 301 pixels the totals get 180 and the payments the remaining 121, so the rounding loss
  // goes to the lower list.
  const int totals = lists * TOTALS_SHARE / 100;
  MoveControl(dialog, IDC_SETTLE_TOTALS_TITLE, s.margin, y, width, s.line);
  y += s.line;
  MoveControl(dialog, IDC_SETTLE_TOTALS, s.margin, y, width, totals);
  y += totals + s.gap;
  MoveControl(dialog, IDC_SETTLE_PAYMENTS_TITLE, s.margin, y, width, s.line);
  y += s.line;
  MoveControl(dialog, IDC_SETTLE_PAYMENTS, s.margin, y, width, lists - totals);
  InvalidateRect(dialog, nullptr, TRUE);
}

void OnInit(HWND dialog, SettleUpState* state) {
  // Stored before anything else, so that notifications sent while the lists are being filled
  // already find the state.
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
  const PageTexts texts = ProgramPageTexts();
  state->text = SettleUpTextOf(SettleUpRounds(*state->roundIds, texts), texts);
  SetDlgItemTextA(dialog, IDC_SETTLE_SUMMARY, state->text.summary.c_str());
  FillTotals(GetDlgItem(dialog, IDC_SETTLE_TOTALS), state->text);
  HWND payments = GetDlgItem(dialog, IDC_SETTLE_PAYMENTS);
  SendMessageA(payments, WM_SETREDRAW, FALSE, 0);
  for (const std::string& line : state->text.payments)
    SendMessageA(payments, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  SendMessageA(payments, WM_SETREDRAW, TRUE, 0);
  state->minimum = WindowSizeOf(dialog);
  Layout(dialog);
  CenterOverOwner(dialog);
}

INT_PTR CALLBACK SettleUpProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<SettleUpState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog, reinterpret_cast<SettleUpState*>(lParam));
      return TRUE;
    case WM_SIZE:
      if (state) Layout(dialog);
      return TRUE;
    case WM_NOTIFY:
      if (state && reinterpret_cast<NMHDR*>(lParam)->idFrom == IDC_SETTLE_TOTALS &&
          reinterpret_cast<NMHDR*>(lParam)->code == LVN_GETDISPINFOA)
        GiveTextCell(state->text.rows, reinterpret_cast<NMLVDISPINFOA*>(lParam));
      return FALSE;
    case WM_GETMINMAXINFO:
      if (state) KeepMinimumSize(lParam, state->minimum);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_SETTLE_COPY:
          if (state) PutClipboardText(dialog, SettleUpPlainText(state->text));
          return TRUE;
        // Enter can arrive as IDOK, Esc and the close box as IDCANCEL; both simply close, and the
        // caller ignores the result.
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

void SettleUpDialog(HWND owner, const std::vector<int32_t>& roundIds) {
  if (roundIds.empty()) return;
  SettleUpState state;
  state.roundIds = &roundIds;
  DialogBoxParamA(AppInstance(), MAKEINTRESOURCEA(IDD_SETTLE_UP), owner, SettleUpProc,
                  reinterpret_cast<LPARAM>(&state));
}
