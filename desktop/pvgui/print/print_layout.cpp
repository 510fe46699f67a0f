/*
 * Turns page metrics and font sizes into pixel positions; each result depends on the arguments
 * alone, so no device context is touched.
 */
#include "print_layout.h"

int Inches(int dpi, double k) { return static_cast<int>(dpi * k); }

int RoundBlockRoom(const PrintJobState& job, int cardHeight, int panelHeight, int withGames) {
  // Vertical distances, so they are measured with the vertical resolution.
  const int dpiY = job.page.dpiY;
  int room = 2 * job.textLineHeight + Inches(dpiY, 0.75) + cardHeight + job.titleLineHeight;
  if (withGames) room += panelHeight + Inches(dpiY, 0.5);
  return room;
}

int RoundBlockTop(const PageMetrics& page, int y0, int pageBroke) {
  return pageBroke ? page.dpiY / 2 + page.dpiY / 2 : y0 + page.dpiY / 2;
}

int ReportColumnUnit(int boxWidth, int dpiX, int headerAveCharWidth) {
  if (7 * dpiX > boxWidth) return headerAveCharWidth + 1;
  // At 600 dpi the unit is 56; a box under seven inches, 4200 pixels there, takes the font's width
  // instead.
  return MulDiv(28, dpiX, 300);
}

int ReportBarRight(int x, int width, int32_t n, int32_t d) {
  if (d <= 0 || n <= 0 || width <= 0) return x;
  const int64_t part = n >= d ? width : static_cast<int64_t>(width) * n / d;
  return x + static_cast<int>(part);
}
