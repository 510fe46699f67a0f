// The arithmetic of the printed pages: margins, inches, the room a scorecard block
// needs and where it lands, the report's column unit and bars. No drawing here.
#pragma once

#include <cstdint>

#include "print_state.h"

// Half an inch in from every edge of the printable area.
inline int RightMargin(const PageMetrics& page) { return page.horzRes - page.dpiX / 2; }
inline int BottomLimit(const PageMetrics& page) { return page.vertRes - page.dpiY / 2; }

// A position of k inches: the product cut toward zero.
int Inches(int dpi, double k);

// Vertical room of one scorecard block: two text lines, three quarters of an inch, the
// card, a title line, and with games the panel and half an inch more.
int RoundBlockRoom(const PrintJobState& job, int cardHeight, int panelHeight, int withGames);
// Top of a block that began at y0: half an inch below it, or below the title margin of
// a fresh page when the room check broke the page.
int RoundBlockTop(const PageMetrics& page, int y0, int pageBroke);

// The report's column unit for a box of the given width and the header font's average
// character width.
int ReportColumnUnit(int boxWidth, int dpiX, int headerAveCharWidth);
// A width in dialog units of the statistics columns, in report pixels.
inline int ReportColumnPixels(int dialogUnits, int unit) { return MulDiv(dialogUnits, unit, 4); }
// Right end of a bar of n/d of `width` starting at x, in 64 bits; never outside the box.
int ReportBarRight(int x, int width, int32_t n, int32_t d);
