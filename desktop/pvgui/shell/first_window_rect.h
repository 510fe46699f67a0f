// Where the main window opens when it has never been placed.
#pragma once

#include <windows.h>

// The least default size (96-dpi units): the Statistics tab with every score row and its
// course names.
constexpr int DEFAULT_WINDOW_WIDTH = 1000;
constexpr int DEFAULT_WINDOW_HEIGHT = 800;

// Centred on the work area, for a screen of dpi: wide enough for a whole round card with
// room for its scroll bar and the frames around it, most of the work area high so the
// Rounds list and the card with its games both show, and never smaller than the default
// size above; never larger than the work area. In screen pixels.
RECT FirstStartWindowRect(const RECT& workArea, UINT dpi);
