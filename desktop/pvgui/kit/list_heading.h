// A list view's column headings drawn as headings: raised cells on the button face, so a
// one-column list's title never reads as its first row.
#pragma once

#include <windows.h>

// Paints the list's header control from now on; it keeps its own items and messages.
void DrawListHeadingRaised(HWND list);
