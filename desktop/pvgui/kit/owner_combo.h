// A drop-down list drawn by its owner (CBS_OWNERDRAWFIXED | CBS_HASSTRINGS), drawn as the
// system draws one but for an empty box: with the focus it shows the focus rectangle,
// not a solid selection bar with nothing in it.
#pragma once

#include <windows.h>

// WM_MEASUREITEM of such a box: its lines as high as the dialog's font needs.
int MeasureOwnerCombo(HWND dialog, MEASUREITEMSTRUCT* measure);
// WM_DRAWITEM of such a box; nonzero when the item was drawn.
int DrawOwnerCombo(const DRAWITEMSTRUCT* draw);
