// The score trend window: a resizable window owned by the main window with the chart
// of a player's checked rounds (the Statistics view's), drawn again whenever the view
// hands it new ones, and closed with Escape.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "stats/trend_chart.h"

// Opens the window over its owner for the player (0: none) and the recordIds of the
// checked rounds, or brings the open one forward. Returns it, or null when it could
// not be made.
HWND ShowTrendWindow(HWND owner, int playerId, const std::vector<int32_t>& checkedRounds);

// The open trend window, or null.
HWND TrendWindow();

// The checked rounds or the player changed: an open window draws these.
void ShowTrendRounds(int playerId, const std::vector<int32_t>& checkedRounds);

// The layout of the chart as last drawn into the window.
TrendLayout TrendWindowLayout();

// The index of the point marked by the mouse or the arrow keys, or -1.
int TrendWindowMarkedPoint();

// The records may have changed: the chart reads the player's handicap record again the
// next time it loads its points (a change of the checks alone keeps it).
void TrendWindowRecordsChanged();
