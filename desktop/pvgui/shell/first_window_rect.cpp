#include "first_window_rect.h"

#include <windows.h>

#include <algorithm>

#include "scorecard/scorecard.h"

namespace {
// The card's width at the usual message font, when no font can be measured.
constexpr int FALLBACK_ZERO_WIDTH = 7;
}  // namespace

WindowRect FirstStartWindowRect() {
  RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const int workWidth = work.right - work.left;
  const int workHeight = work.bottom - work.top;

  SIZE zero{FALLBACK_ZERO_WIDTH, 0};
  if (HDC screen = GetDC(nullptr)) {
    if (!MeasureCardFont(screen, &zero)) zero.cx = FALLBACK_ZERO_WIDTH;
    ReleaseDC(nullptr, screen);
  }
  // Around the card: the window's frame, the tab control's border, the card pane's
  // edge and its vertical scroll bar, and a margin of a few letters.
  const int around = 2 * GetSystemMetrics(SM_CXFRAME) + 4 * GetSystemMetrics(SM_CXEDGE) +
                     GetSystemMetrics(SM_CXVSCROLL) + 6 * zero.cx;
  const int width = std::min(workWidth, CardWidth(zero.cx) + around);
  const int height = workHeight * 7 / 8;
  const int left = work.left + (workWidth - width) / 2;
  const int top = work.top + (workHeight - height) / 2;
  return WindowRect{left, top, left + width, top + height};
}
