#include "rounds/settle_up_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "kit/center_window.h"
#include "kit/clipboard_text.h"
#include "kit/dpi_scale.h"
#include "kit/page_file.h"
#include "resources/resource.h"
#include "rounds/settle_up.h"
#include "shell/app_state.h"

namespace {

constexpr int COLUMN_PAD = 14;  // 96-dpi pixels beside the widest text of a column
constexpr int TOTALS_SHARE = 60;  // per cent of the lists' height for the totals

struct SettleUpState {
  const std::vector<int32_t>* roundIds;
  SettleUpText text;
  SIZE minimum{};  // the window's size as the template made it
};

int Units(HWND dialog, int x, int y, bool vertical) {
  RECT r{0, 0, x, y};
  MapDialogRect(dialog, &r);
  return vertical ? r.bottom : r.right;
}

// Player and result on the left, the counts and amounts right-aligned; each column as
// wide as its widest text in the list's font. The list asks for its rows as it shows
// them: inserting many players row by row is slow under Wine.
void FillTotals(HWND list, const SettleUpText& text) {
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  std::vector<int> widths(text.headers.size(), 0);
  {
    const HDC dc = GetDC(list);
    const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0)));
    auto widen = [&](size_t c, const std::string& cell) {
      SIZE size{};
      GetTextExtentPoint32A(dc, cell.c_str(), static_cast<int>(cell.size()), &size);
      widths[c] = std::max(widths[c], static_cast<int>(size.cx));
    };
    for (size_t c = 0; c < widths.size(); ++c) widen(c, text.headers[c]);
    for (const auto& cells : text.rows)
      for (size_t c = 0; c < cells.size() && c < widths.size(); ++c) widen(c, cells[c]);
    SelectObject(dc, font);
    ReleaseDC(list, dc);
  }
  for (size_t c = 0; c < text.headers.size(); ++c) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM | LVCF_FMT;
    column.fmt = c == 1 || c == 3 ? LVCFMT_RIGHT : LVCFMT_LEFT;
    column.pszText = const_cast<char*>(text.headers[c].c_str());
    column.cx = widths[c] + ScaleForWindow(list, COLUMN_PAD);
    column.iSubItem = static_cast<int>(c);
    ListView_InsertColumn(list, static_cast<int>(c), &column);
  }
  ListView_SetItemCountEx(list, static_cast<int>(text.rows.size()), 0);
}

void GiveCell(const SettleUpText& text, NMLVDISPINFOA* info) {
  LVITEMA& item = info->item;
  if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
  item.pszText[0] = 0;
  if (item.iItem < 0 || static_cast<size_t>(item.iItem) >= text.rows.size()) return;
  const auto& cells = text.rows[static_cast<size_t>(item.iItem)];
  if (item.iSubItem < 0 || static_cast<size_t>(item.iSubItem) >= cells.size()) return;
  lstrcpynA(item.pszText, cells[static_cast<size_t>(item.iSubItem)].c_str(), item.cchTextMax);
}

void Move(HWND dialog, int id, int x, int y, int width, int height) {
  MoveWindow(GetDlgItem(dialog, id), x, y, std::max(width, 0), std::max(height, 0), TRUE);
}

// The summary on top, the two titled lists sharing the height, the buttons at the foot.
void Layout(HWND dialog) {
  RECT client{};
  GetClientRect(dialog, &client);
  const int margin = Units(dialog, 7, 7, false), gap = Units(dialog, 4, 4, true);
  const int line = Units(dialog, 0, 10, true), button = Units(dialog, 0, 14, true);
  const int buttonWidth = Units(dialog, 50, 0, false), buttonGap = Units(dialog, 5, 0, false);
  const int width = client.right - 2 * margin;
  int y = margin;
  Move(dialog, IDC_SETTLE_SUMMARY, margin, y, width, line);
  y += line + gap;
  const int buttonsTop = client.bottom - margin - button;
  const int lists = std::max(0, buttonsTop - gap - y - 2 * (line + gap));
  const int totals = lists * TOTALS_SHARE / 100;
  Move(dialog, IDC_SETTLE_TOTALS_TITLE, margin, y, width, line);
  y += line;
  Move(dialog, IDC_SETTLE_TOTALS, margin, y, width, totals);
  y += totals + gap;
  Move(dialog, IDC_SETTLE_PAYMENTS_TITLE, margin, y, width, line);
  y += line;
  Move(dialog, IDC_SETTLE_PAYMENTS, margin, y, width, lists - totals);
  int x = client.right - margin - buttonWidth;
  for (int id : {IDCANCEL, IDC_SETTLE_COPY}) {
    Move(dialog, id, x, buttonsTop, buttonWidth, button);
    x -= buttonWidth + buttonGap;
  }
  InvalidateRect(dialog, nullptr, TRUE);
}

void OnInit(HWND dialog, SettleUpState* state) {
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
  RECT frame{};
  GetWindowRect(dialog, &frame);
  state->minimum = SIZE{frame.right - frame.left, frame.bottom - frame.top};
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
        GiveCell(state->text, reinterpret_cast<NMLVDISPINFOA*>(lParam));
      return FALSE;
    case WM_GETMINMAXINFO:
      if (state) {
        // No smaller than it opened, so every control keeps its room.
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = POINT{state->minimum.cx, state->minimum.cy};
      }
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_SETTLE_COPY:
          if (state) PutClipboardText(dialog, SettleUpPlainText(state->text));
          return TRUE;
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
