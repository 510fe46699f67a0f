// The Statistics dialog's two sides: the player box, counts and rounds list on the left,
// the two tables on the right, and the divider between them at statsSplitX (pixels, the
// dialog's client coordinates).
#pragma once

#include <windows.h>

// The stored divider, defaultX when none is stored; a stored value outside the range a
// drag can produce on any screen is held to it.
int ReadStatsSplit(int defaultX);
// The range ReadStatsSplit holds the stored value to.
int StatsSplitLow();
int StatsSplitHigh();

// A control's rectangle in the dialog's client coordinates.
RECT StatsChildRect(HWND dialog, int id);

// Places the controls for a client size of width by height; splitX itself is kept, the
// sides use at most width - 3 scroll-bar widths of it. maxBoxWidth 0: no limit.
void LayoutStatsDialog(HWND dialog, int splitX, int maxBoxWidth, int width, int height);

// The divider: left of the score table, from its top to the performance table's bottom.
RECT StatsDividerRect(HWND dialog);
