// A memory bitmap (white, or of the colour given) that controls are drawn into
// (WM_PRINTCLIENT, WM_DRAWITEM), with its pixels read back: counts of a colour and the box
// of whatever is not background.
#pragma once

#include <windows.h>

class Drawing {
 public:
  Drawing(int width, int height, COLORREF background = RGB(255, 255, 255));
  ~Drawing();
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;
  HDC dc() const { return dc_; }
  RECT All() const { return {0, 0, width_, height_}; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixel's colour; CLR_INVALID outside the bitmap.
  COLORREF At(int x, int y) const;
  // Pixels of the colour inside the rectangle.
  int Count(const RECT& r, COLORREF colour) const;
  // The smallest rectangle around the pixels in `r` that are not `background`; empty
  // (all zero) when there are none.
  RECT Ink(const RECT& r, COLORREF background) const;

 private:
  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

// The window's client area as it paints itself on WM_PRINTCLIENT.
void PrintClient(HWND window, const Drawing& drawing);
