// What the resizable dialogs (the handicap record, Settle Up) share when they lay out
// their controls: lengths in the dialog's own units, controls moved by id, a row of
// buttons along the foot, and no size smaller than the one the template opened at.
#pragma once

#include <windows.h>

#include <initializer_list>

// The spacing of a dialog's layout, in pixels of its font and dpi.
struct DialogSpacing {
  int margin;       // around the edges
  int gap;          // between controls, down the dialog
  int line;         // one line of text
  int button;       // a push button's height
  int buttonWidth;  // and its width
  int buttonGap;    // between two buttons of a row
};

DialogSpacing DialogSpacingOf(HWND dialog);
// A length in dialog units of this dialog, in pixels.
int DialogUnits(HWND dialog, int units, bool vertical);
void MoveControl(HWND dialog, int id, int x, int y, int width, int height);
// Puts the buttons along the foot, the first at the right edge; returns the row's top.
int PlaceFootButtons(HWND dialog, const DialogSpacing& spacing, std::initializer_list<int> rightToLeft);

// The window's size now (taken once the dialog has opened) and, on WM_GETMINMAXINFO,
// that size as the smallest it may be made, so every control keeps its room.
SIZE WindowSizeOf(HWND dialog);
void KeepMinimumSize(LPARAM minMaxInfo, SIZE minimum);
