/*
 * Drives a child dialog that shows one round: a player list, three time fields and a scorecard
 * window. ShowRoundInPanel fills the list and times and stores the round and course ids in the
 * card's extra bytes; RoundPanelProc later reads them back to save a web page. Choosing a player
 * changes the process-wide seat, after which the card is laid out and repainted. CreateRoundPanel
 * registers the card class before it creates the dialog.
 */
#include "round_panel.h"

#include <array>

#include "card_text.h"
#include "lcwin.h"
#include "records.h"
#include "kit/dialog_dpi.h"
#include "kit/dpi_scale.h"
#include "kit/res_text.h"
#include "kit/ui_font.h"
#include "resources/resource.h"
#include "scorecard.h"
#include "scorecard_page.h"
#include "core/util.h"

namespace {
HWND Card(HWND panel) { return GetDlgItem(panel, IDC_PANEL_CARD); }

void SetTime(HWND panel, int id, RecordTime t, unsigned flags) {
  std::array<char, 64> text{};
  FormatRecordTime(text.data(), static_cast<int>(text.size()), t, flags);
  SetDlgItemTextA(panel, id, text.data());
}

// The seat a list item stands for: its item data, since an empty slot in the middle
// (from the handheld) makes rows and seats part.
int SeatOfItem(HWND players, int item) {
  // Players in seats 0 and 2 make rows 0 and 1, and row 1 carries seat 2. An index outside the
  // list answers CB_ERR and falls back to seat 0.
  const LRESULT seat = SendMessageA(players, CB_GETITEMDATA, item, 0);
  return seat == CB_ERR ? 0 : static_cast<int>(seat);
}

void RelayoutCard(HWND card) {
  RECT client{};
  GetClientRect(card, &client);
  LayoutScoreCard(card, SIZE_RESTORED, client.right, client.bottom);
}

void PlaceCard(HWND panel, int width, int height) {
  HWND card = Card(panel);
  if (!card) return;
  const UINT dpi = WindowDpi(panel);
  // This is the wanted client area; the adjustment adds the card's frame around it, so the card's
  // contents, not its border, start at the top offset and fill the rest.
  RECT area{0, DialogXToPixelsForDpi(24, dpi), width, height};
  AdjustWindowRectForDpi(&area, static_cast<DWORD>(GetWindowLongA(card, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(GetWindowLongA(card, GWL_EXSTYLE)), dpi);
  SetWindowPos(card, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}
}  // namespace

int CreateRoundPanel(HINSTANCE instance, HWND parent, HWND* window) {
  if (window) *window = nullptr;
  if (!RegisterScoreCardClass(instance)) return 0;
  HWND panel = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_ROUND_PANEL), parent,
                                  RoundPanelProc, 0);
  if (window) *window = panel;
  return panel != nullptr;
}

void ShowRoundInPanel(HWND panel, int roundId, int courseId) {
  if (!panel) return;
  HWND players = GetDlgItem(panel, IDC_PANEL_PLAYERS);
  // Reset before the record is read, so a round that cannot be read leaves no seat or text of the
  // one before.
  SetSelectedSeat(0);
  SendMessageA(players, CB_RESETCONTENT, 0, 0);
  for (int id : {IDC_PANEL_START, IDC_PANEL_FINISH, IDC_PANEL_DURATION}) SetDlgItemTextA(panel, id, "");

  RoundRecord round{};
  if (roundId != 0 && LcWinGetRecordByID(RECORD_ROUND, &round, roundId)) {
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
      if (round.players[seat].playerId == 0) continue;
      const SeatName name = SeatPlayerName(round, seat);
      const LRESULT item = SendMessageA(players, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.text));
      if (item >= 0) SendMessageA(players, CB_SETITEMDATA, item, seat);
    }
    SendMessageA(players, CB_SETCURSEL, 0, 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the seat is set here; with seat 0 empty and seat 1
    // taken it becomes 1.
    if (SendMessageA(players, CB_GETCOUNT, 0, 0) > 0) SetSelectedSeat(SeatOfItem(players, 0));
    EnableWindow(players, TRUE);
    if (round.startTime != 0) {
      SetTime(panel, IDC_PANEL_START, round.startTime, TIME_NOSECONDS);
      if (round.finishTime != 0) {
        SetTime(panel, IDC_PANEL_FINISH, round.finishTime, TIME_NOSECONDS);
        // A finish before the start, or a day or more later, is no duration of a round.
        const RecordTime length = round.finishTime - round.startTime;
        // The length is shown in 24-hour form without a marker, since 45 minutes in 12-hour form
        // would read as 12:45 AM.
        if (round.finishTime > round.startTime && length < SECONDS_PER_DAY)
          SetTime(panel, IDC_PANEL_DURATION, length,
                  TIME_FORCE24HOURFORMAT | TIME_NOTIMEMARKER | TIME_NOSECONDS);
      }
    }
  } else {
    EnableWindow(players, FALSE);
  }

  if (HWND card = Card(panel)) {
    // LayoutScoreCard receives only the window and its size, so the ids are stored before the
    // layout.
    SetWindowLongA(card, CARD_ROUND_ID, roundId);
    SetWindowLongA(card, CARD_COURSE_ID, courseId);
    RelayoutCard(card);
    InvalidateRect(card, nullptr, TRUE);
  }
}

INT_PTR CALLBACK RoundPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // FALSE keeps the system from moving the focus into the panel as it is created.
    case WM_INITDIALOG: return FALSE;
    case WM_DESTROY: ReleaseDialogDpiFont(panel); return FALSE;
    case WM_SIZE:
      PlaceCard(panel, LOWORD(lParam), HIWORD(lParam));
      return TRUE;
    case WM_COMMAND: {
      HWND card = Card(panel);
      if (LOWORD(wParam) == IDC_ROUNDS_SAVE_WEB) {
        const int roundId = card ? static_cast<int>(GetWindowLongA(card, CARD_ROUND_ID)) : 0;
        // The panel shows a round only while exactly one is selected.
        if (roundId != 0)
          ExportScorecardHtml(GetParent(panel), roundId,
                              static_cast<int>(GetWindowLongA(card, CARD_COURSE_ID)),
                              GetSelectedSeat());
      } else if (LOWORD(wParam) == IDC_PANEL_PLAYERS && HIWORD(wParam) == CBN_SELCHANGE) {
        HWND players = reinterpret_cast<HWND>(lParam);
        const LRESULT item = SendMessageA(players, CB_GETCURSEL, 0, 0);
        if (item >= 0) SetSelectedSeat(SeatOfItem(players, static_cast<int>(item)));
        // Another seat can bring more or fewer detail and game rows, so the layout comes before
        // the repaint.
        if (card) {
          RelayoutCard(card);
          InvalidateRect(card, nullptr, TRUE);
          UpdateWindow(card);
        }
      }
      return TRUE;
    }
    default: return FALSE;
  }
}
