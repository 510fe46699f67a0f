#include "stats_layout.h"

#include "lcreg.h"
#include "resources/resource.h"

namespace {

constexpr int TABLE_GAP = 4;

int ScrollBarsRoom() { return 3 * GetSystemMetrics(SM_CXVSCROLL); }

int AtLeastZero(int value) { return value > 0 ? value : 0; }

}  // namespace

int StatsSplitLow() { return ScrollBarsRoom(); }

int StatsSplitHigh() {
  const int high = GetSystemMetrics(SM_CXVIRTUALSCREEN) - ScrollBarsRoom();
  return high > StatsSplitLow() ? high : StatsSplitLow();
}

int ReadStatsSplit(int defaultX) {
  const int32_t stored = SettingsReadInt(SETTING_STATS_SPLIT, defaultX);
  if (stored < StatsSplitLow()) return StatsSplitLow();
  if (stored > StatsSplitHigh()) return StatsSplitHigh();
  return stored;
}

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
  const int x = splitX < room ? splitX : room;

  HWND box = GetDlgItem(dialog, IDC_STATS_PLAYER);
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

  const int right = x + TABLE_GAP;
  const RECT scores = StatsChildRect(dialog, IDC_STATS_SCORES);
  SetWindowPos(GetDlgItem(dialog, IDC_STATS_SCORES), nullptr, right, scores.top,
               AtLeastZero(width - right), scores.bottom - scores.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  const RECT perf = StatsChildRect(dialog, IDC_STATS_PERF);
  SetWindowPos(GetDlgItem(dialog, IDC_STATS_PERF), nullptr, right, perf.top,
               AtLeastZero(width - right), AtLeastZero(height - perf.top),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT StatsDividerRect(HWND dialog) {
  const RECT scores = StatsChildRect(dialog, IDC_STATS_SCORES);
  const RECT perf = StatsChildRect(dialog, IDC_STATS_PERF);
  return RECT{scores.left - TABLE_GAP, scores.top, scores.left, perf.bottom};
}
