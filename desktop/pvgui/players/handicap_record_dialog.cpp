#include "players/handicap_record_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string>

#include "kit/center_window.h"
#include "kit/clipboard_text.h"
#include "kit/page_file.h"
#include "lcwin.h"
#include "print/print_record.h"
#include "record_readings.h"
#include "resources/resource.h"
#include "shell/app_state.h"
#include "stats/handicap_record_text.h"

namespace {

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

// A length in dialog units of this dialog, in pixels.
int Units(HWND dialog, int x, int y, bool vertical) {
  RECT r{0, 0, x, y};
  MapDialogRect(dialog, &r);
  return vertical ? r.bottom : r.right;
}

// The longest texts of a column by their length: the ones its width is measured on (a
// record of thousands of rounds has too many cells to measure every one).
std::vector<const std::string*> LongestOfColumn(const RecordTable& table, size_t column) {
  constexpr size_t MEASURED = 8;
  std::vector<const std::string*> longest = {&table.headers[column]};
  for (const auto& row : table.rows) {
    if (column >= row.size()) continue;
    const std::string* cell = &row[column];
    if (longest.size() < MEASURED + 1) {
      longest.push_back(cell);
      continue;
    }
    auto shortest = std::min_element(longest.begin() + 1, longest.end(),
                                      [](const std::string* a, const std::string* b) { return a->size() < b->size(); });
    if ((*shortest)->size() < cell->size()) *shortest = cell;
  }
  return longest;
}

// The list's columns, as wide as their widest text in the list's font, and its rows,
// which the list asks the dialog for as it shows them (a record of thousands of rounds
// would take seconds to insert row by row).
void FillList(HWND dialog, HWND list, const RecordTable& table) {
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  std::vector<int> widths(table.headers.size(), 0);
  {
    HDC dc = GetDC(list);
    const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0)));
    for (size_t c = 0; c < widths.size(); ++c) {
      for (const std::string* text : LongestOfColumn(table, c)) {
        SIZE size{};
        GetTextExtentPoint32A(dc, text->c_str(), static_cast<int>(text->size()), &size);
        widths[c] = std::max(widths[c], static_cast<int>(size.cx));
      }
    }
    SelectObject(dc, font);
    ReleaseDC(list, dc);
  }
  const int pad = Units(dialog, COLUMN_PAD_UNITS, 0, false);
  const std::vector<bool> numbers = NumberColumns(table);
  for (size_t c = 0; c < table.headers.size(); ++c) {
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.fmt = numbers[c] ? LVCFMT_RIGHT : LVCFMT_LEFT;
    column.pszText = const_cast<char*>(table.headers[c].c_str());
    column.iSubItem = static_cast<int>(c);
    column.cx = widths[c] + pad;
    ListView_InsertColumn(list, static_cast<int>(c), &column);
  }
  ListView_SetItemCountEx(list, static_cast<int>(table.rows.size()), 0);
}

// A cell the list asks for.
void GiveCell(const RecordDialogState& state, NMLVDISPINFOA* info) {
  LVITEMA& item = info->item;
  if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
  item.pszText[0] = 0;
  for (size_t i = 0; i < LISTS.size() && i < state.view.tables.size(); ++i) {
    if (static_cast<int>(info->hdr.idFrom) != LISTS[i]) continue;
    const auto& rows = state.view.tables[i].rows;
    if (item.iItem < 0 || static_cast<size_t>(item.iItem) >= rows.size()) return;
    const auto& cells = rows[static_cast<size_t>(item.iItem)];
    if (item.iSubItem < 0 || static_cast<size_t>(item.iSubItem) >= cells.size()) return;
    lstrcpynA(item.pszText, cells[static_cast<size_t>(item.iSubItem)].c_str(), item.cchTextMax);
  }
}

void Move(HWND dialog, int id, int x, int y, int width, int height) {
  MoveWindow(GetDlgItem(dialog, id), x, y, std::max(width, 0), std::max(height, 0), TRUE);
}

// Summary on top, the three titled lists sharing the height, the note and the buttons
// along the bottom.
void Layout(HWND dialog) {
  RECT client{};
  GetClientRect(dialog, &client);
  const int margin = Units(dialog, 7, 7, false), gap = Units(dialog, 4, 4, true);
  const int line = Units(dialog, 0, 10, true), button = Units(dialog, 0, 14, true);
  const int buttonWidth = Units(dialog, 50, 0, false), buttonGap = Units(dialog, 5, 0, false);
  const int width = client.right - 2 * margin;
  int y = margin;
  Move(dialog, IDC_HREC_SUMMARY, margin, y, width, 2 * line);
  y += 2 * line + gap;
  const int buttonsTop = client.bottom - margin - button;
  const int noteHeight = 3 * line;
  const int noteTop = buttonsTop - gap - noteHeight;
  const int lists = std::max(0, noteTop - gap - y - RECORD_TABLE_COUNT * (line + gap));
  for (size_t i = 0; i < LISTS.size(); ++i) {
    Move(dialog, TITLES[i], margin, y, width, line);
    y += line;
    const int height = lists * SHARES[i] / 100;
    Move(dialog, LISTS[i], margin, y, width, height);
    y += height + gap;
  }
  Move(dialog, IDC_HREC_NOT_CARRIED, margin, noteTop, width, noteHeight);
  int x = client.right - margin - buttonWidth;
  for (int id : {IDCANCEL, IDC_HREC_PRINT, IDC_HREC_COPY}) {
    Move(dialog, id, x, buttonsTop, buttonWidth, button);
    x -= buttonWidth + buttonGap;
  }
  InvalidateRect(dialog, nullptr, TRUE);
}

void OnInit(HWND dialog, RecordDialogState* state) {
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
  const HandicapRecord record = ReadHandicapRecord(state->player.recordId, state->player.sex);
  state->view = HandicapRecordViewOf(record, PlayerDisplayName(state->player), ProgramPageTexts());
  const HandicapRecordView& view = state->view;
  SetWindowTextA(dialog, view.title.c_str());
  const std::string summary = view.basis.empty() ? view.summary : view.summary + "\r\n" + view.basis;
  SetDlgItemTextA(dialog, IDC_HREC_SUMMARY, summary.c_str());
  SetDlgItemTextA(dialog, IDC_HREC_NOT_CARRIED, view.notCarried.c_str());
  for (size_t i = 0; i < LISTS.size() && i < view.tables.size(); ++i)
    FillList(dialog, GetDlgItem(dialog, LISTS[i]), view.tables[i]);
  RECT frame{};
  GetWindowRect(dialog, &frame);
  state->minimum = SIZE{frame.right - frame.left, frame.bottom - frame.top};
  Layout(dialog);
  CenterOverOwner(dialog);
}

INT_PTR CALLBACK RecordDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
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
        case IDC_HREC_COPY:
          if (state) PutClipboardText(dialog, HandicapRecordPlainText(state->view));
          return TRUE;
        case IDC_HREC_PRINT:
          if (state) PrintHandicapRecord(dialog, state->view);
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

void HandicapRecordDialog(HWND owner, const PlayerRecord& player) {
  RecordDialogState state;
  state.player = player;
  DialogBoxParamA(AppInstance(), MAKEINTRESOURCEA(IDD_HANDICAP_RECORD), owner, RecordDialogProc,
                  reinterpret_cast<LPARAM>(&state));
}

void HandicapRecordCommand(HWND mainWindow, int playerId) {
  PlayerRecord player{};
  if (playerId == 0 || !LcWinGetRecordByID(RECORD_PLAYER, &player, playerId)) return;
  HandicapRecordDialog(mainWindow, player);
}
