// Where the main window opens and what of its place is stored. The stored rectangle is
// in 96-dpi units: its corner as the system's dpi maps the screens, its size as the dpi
// of the screen the window was on, so a stored place opens alike on a screen of any dpi.
#pragma once

#include <windows.h>

#include "lcreg.h"

// The window's first rectangle in screen pixels: the stored place, or without one the
// first start's rectangle on the primary screen's work area; either is moved and, if need
// be, shrunk onto the work area of the screen it opens on.
RECT MainWindowStartRect(const WindowRect& stored, bool isStored);

// The stored form (96-dpi units) of the window's restored rectangle in screen pixels at
// the window's dpi.
WindowRect StoredWindowRect(const RECT& screen, UINT windowDpi);

// A rectangle moved, and shrunk where it is larger, onto a work area.
RECT FitIntoWorkArea(const RECT& rect, const RECT& workArea);
