/*
 * Positions the controls of a two-sided dialog around a divider and keeps the stored divider
 * within usable bounds. LayoutStatsDialog sizes the left side first, then the score table, whose
 * final height decides where the performance table starts. Rectangles are read from the live
 * controls each time, so StatsDividerRect matches the last layout only when called after it.
 */
#include "stats_layout.h"

#include <commctrl.h>

#include "kit/dpi_scale.h"
#include "lcreg.h"
#include "resources/resource.h"
#include "stats/stats_compute.h"
#include "stats/stats_tables.h"

namespace {

constexpr int TABLE_GAP = 4;  // pixels at 96 dpi, between the sides and between the tables

// Also the least width kept on either side of the divider: with 17-pixel scroll bars it is 51
// pixels.
int ScrollBarsRoom() { return 3 * GetSystemMetrics(SM_CXVSCROLL); }

// The score table's height for a width: its header, every row, and the horizontal
// scroll bar when its columns are wider than the table, so the bar never covers a row.
int ScoreTableHeight(HWND dialog, HWND table, int width) {
  const UINT dpi = WindowDpi(dialog);
  const int border = 2 * SystemMetricForDpi(SM_CYBORDER, dpi);
  RECT header{};
  // A list without a header control leaves the rectangle zero, so the header adds no height.
  if (HWND control = ListView_GetHeader(table)) GetWindowRect(control, &header);
  int columns = 0;
  if (HWND control = ListView_GetHeader(table))
    for (int i = Header_GetItemCount(control) - 1; i >= 0; --i)
      columns += ListView_GetColumnWidth(table, i);
  // The columns have to fit inside the borders, so they are compared with the width less both
  // edges. One pixel too many brings the horizontal bar and its height.
  const int scrollBar = columns > width - border ? SystemMetricForDpi(SM_CYHSCROLL, dpi) : 0;
  return border + (header.bottom - header.top) +
         SCORE_ROW_COUNT * static_cast<int>(StatsTableRowHeight(dialog)) + scrollBar;
}

int AtLeastZero(int value) { return value > 0 ? value : 0; }

}  // namespace

int StatsSplitLow() { return ScrollBarsRoom(); }

int StatsSplitHigh() {
  const int high = GetSystemMetrics(SM_CXVIRTUALSCREEN) - ScrollBarsRoom();
  // On a screen narrower than twice the scroll-bar room the upper bound would fall below the lower
  // one, so it is raised to keep the range valid.
  return high > StatsSplitLow() ? high : StatsSplitLow();
}

int ReadStatsSplit(int defaultX) {
  const int32_t stored = SettingsReadInt(SETTING_STATS_SPLIT, defaultX);
  if (stored < StatsSplitLow()) return StatsSplitLow();
  if (stored > StatsSplitHigh()) return StatsSplitHigh();
  return stored;
}

// A missing control gives an all-zero rectangle. Mapping both corners in one call treats them as a
// rectangle.
RECT StatsChildRect(HWND dialog, int id) {
  RECT rect{};
  HWND child = GetDlgItem(dialog, id);
  if (!child) return rect;
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void LayoutStatsDialog(HWND dialog, int splitX, int maxBoxWidth, int width, int height) {
  const int room = width - ScrollBarsRoom();
  // Only the local x is held to the room, so a divider squeezed by a small window returns to its
  // place when the window grows.
  const int x = splitX < room ? splitX : room;

  HWND box = GetDlgItem(dialog, IDC_STATS_PLAYER);
  // The box and the rounds list keep their top left corners; their sizes are measured from there
  // to the divider and the bottom edge.
  const RECT boxRect = StatsChildRect(dialog, IDC_STATS_PLAYER);
  int boxWidth = x - boxRect.left;
  if (maxBoxWidth > 0 && boxWidth > maxBoxWidth) boxWidth = maxBoxWidth;
  ShowWindow(box, SW_HIDE);
  SetWindowPos(box, nullptr, 0, 0, AtLeastZero(boxWidth), AtLeastZero(height - boxRect.top),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(box, SW_SHOW);

  const RECT rounds = StatsChildRect(dialog, IDC_STATS_ROUNDS);
  SetWindowPos(GetDlgItem(dialog, IDC_STATS_ROUNDS), nullptr, 0, 0,
               AtLeastZero(x - rounds.left), AtLeastZero(height - rounds.top),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  const int gap = ScaleForWindow(dialog, TABLE_GAP);
  const int right = x + gap;
  HWND scoreTable = GetDlgItem(dialog, IDC_STATS_SCORES);
  const RECT scores = StatsChildRect(dialog, IDC_STATS_SCORES);
  const int tableWidth = AtLeastZero(width - right);
  int scoresHeight = ScoreTableHeight(dialog, scoreTable, tableWidth);
  SetWindowPos(scoreTable, nullptr, right, scores.top, tableWidth, scoresHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // The list's own measure of its last row decides: grow the table until it shows whole.
  RECT client{}, last{};
  // LVM_GETITEMRECT reads the wanted part from the left field before overwriting the rectangle. If
  // the last row does not exist the message fails and the computed height stands.
  last.left = LVIR_BOUNDS;
  if (GetClientRect(scoreTable, &client) &&
      SendMessageA(scoreTable, LVM_GETITEMRECT, SCORE_ROW_COUNT - 1, reinterpret_cast<LPARAM>(&last)) &&
      last.bottom > client.bottom) {
    scoresHeight += last.bottom - client.bottom;
    SetWindowPos(scoreTable, nullptr, 0, 0, tableWidth, scoresHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // Must use the grown height, or the performance table would overlap the last score row. The
  // vertical gap is half the horizontal one: 2 pixels at 96 dpi.
  const int perfTop = scores.top + scoresHeight + gap / 2;
  SetWindowPos(GetDlgItem(dialog, IDC_STATS_PERF), nullptr, right, perfTop, tableWidth,
               AtLeastZero(height - perfTop), SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT StatsDividerRect(HWND dialog) {
  const RECT scores = StatsChildRect(dialog, IDC_STATS_SCORES);
  const RECT perf = StatsChildRect(dialog, IDC_STATS_PERF);
  return RECT{scores.left - ScaleForWindow(dialog, TABLE_GAP), scores.top, scores.left, perf.bottom};
}
