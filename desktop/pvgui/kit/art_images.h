// The drawn pictures (toolbar strip, sync picture, check boxes) as image lists for a
// dpi: each is drawn at 16, 24 and 32 pixels; the size for the dpi is taken whole,
// never stretched.
#pragma once

#include <windows.h>
#include <commctrl.h>

// The bitmap id of the picture for dpi (the 16-pixel id, + 1000 for 24, + 2000 for 32).
UINT ArtBitmapForDpi(UINT id16, UINT dpi);
// A 96-dpi extent of the 16-pixel drawing (a 15-pixel height, an 18-pixel width) in the
// picture for dpi.
int ArtExtentForDpi(int extent16, UINT dpi);

// An image list of the picture for dpi, cut into images imageWidth16 wide (at 16
// pixels), with the colour key as its mask; null on failure. The caller owns it.
HIMAGELIST LoadArtImages(UINT id16, int imageWidth16, UINT dpi, COLORREF key);
