// The score trend window: a resizable window owned by the main window with the chart
// of the Statistics view's checked rounds, redrawn whenever the checks change and
// closed with Escape.
#pragma once

#include <windows.h>

#include "stats/trend_chart.h"

// Opens the window over its owner for the Statistics view's player and checked rounds,
// or brings the open one forward. Returns it, or null when it could not be made.
HWND ShowTrendWindow(HWND owner);

// The open trend window, or null.
HWND TrendWindow();

// The layout of the chart as last drawn into the window.
TrendLayout TrendWindowLayout();

// The index of the point marked by the mouse or the arrow keys, or -1.
int TrendWindowMarkedPoint();

// The records may have changed: the chart reads the player's handicap record again the
// next time it loads its points (a change of the checks alone keeps it).
void TrendWindowRecordsChanged();
