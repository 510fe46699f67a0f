// The system's message font (the non-client metrics' message font) at a dpi: the font of
// the tabs, the lists and the owner-drawn tables. One font per dpi, made on first use and
// kept for the life of the process.
#pragma once

#include <windows.h>

// The message font's description at dpi; returns 0 when the system gives none.
int MessageLogFontForDpi(UINT dpi, LOGFONTA* font);
// The shared font at dpi (null when it cannot be made); never delete it.
HFONT MessageFontForDpi(UINT dpi);
// The shared font for the window's dpi.
HFONT WindowMessageFont(HWND window);

// Horizontal dialog units to pixels for the message font at dpi (its average character
// width + 1 is four units).
int DialogXToPixelsForDpi(int n, UINT dpi);
