#include "first_window_rect.h"

#include <algorithm>

#include "kit/dpi_scale.h"
#include "scorecard/scorecard.h"

namespace {
// The card's width at the usual message font (96 dpi), when no font can be measured.
constexpr int FALLBACK_ZERO_WIDTH = 7;
}  // namespace

RECT FirstStartWindowRect(const RECT& work, UINT dpi) {
  const int workWidth = work.right - work.left;
  const int workHeight = work.bottom - work.top;

  SIZE zero{ScaleToDpi(FALLBACK_ZERO_WIDTH, dpi), 0};
  if (HDC screen = GetDC(nullptr)) {
    if (!MeasureCardFont(screen, &zero, dpi)) zero.cx = ScaleToDpi(FALLBACK_ZERO_WIDTH, dpi);
    ReleaseDC(nullptr, screen);
  }
  // Around the card: the window's frame, the tab control's border, the card pane's
  // edge and its vertical scroll bar, and a margin of a few letters.
  const int around = 2 * SystemMetricForDpi(SM_CXFRAME, dpi) + 4 * SystemMetricForDpi(SM_CXEDGE, dpi) +
                     SystemMetricForDpi(SM_CXVSCROLL, dpi) + 6 * zero.cx;
  const int width = std::min(
      workWidth, std::max(CardWidth(zero.cx) + around, ScaleToDpi(DEFAULT_WINDOW_WIDTH, dpi)));
  const int height =
      std::min(workHeight, std::max(workHeight * 7 / 8, ScaleToDpi(DEFAULT_WINDOW_HEIGHT, dpi)));
  const int left = work.left + (workWidth - width) / 2;
  const int top = work.top + (workHeight - height) / 2;
  return RECT{left, top, left + width, top + height};
}
