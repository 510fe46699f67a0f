/*
 * Draws into a 32-bit bitmap in memory and answers questions about the resulting pixels. The
 * constructor fills the bitmap with a background and leaves it selected in a memory device
 * context, which PrintClient hands to a window to paint on. At, Count and Ink then read that same
 * context with GetPixel, so the drawing has to be done first.
 */
#include "drawn_pixels.h"

#include <algorithm>

Drawing::Drawing(int width, int height, COLORREF background) : width_(width), height_(height) {
  dc_ = CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  old_ = SelectObject(dc_, bitmap_);
  RECT all{0, 0, width, height};
  HBRUSH fill = CreateSolidBrush(background);
  FillRect(dc_, &all, fill);
  DeleteObject(fill);
}

Drawing::~Drawing() {
  // The bitmap has to leave the device context before it can be deleted, so the original one goes
  // back first.
  SelectObject(dc_, old_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

COLORREF Drawing::At(int x, int y) const {
  GdiFlush();
  return GetPixel(dc_, x, y);
}

int Drawing::Count(const RECT& r, COLORREF colour) const {
  GdiFlush();
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += GetPixel(dc_, x, y) == colour;
  return n;
}

RECT Drawing::Ink(const RECT& r, COLORREF background) const {
  GdiFlush();
  // The box starts inside out so that the first hit sets all four sides: in a 10 by 10 area one
  // pixel at (3, 4) gives {3, 4, 4, 5}, right and bottom being exclusive. With no hit it stays
  // inverted, which the check after the loop turns into all zero.
  RECT box{r.right, r.bottom, r.left, r.top};
  for (int y = std::max(0L, r.top); y < std::min<LONG>(height_, r.bottom); ++y)
    for (int x = std::max(0L, r.left); x < std::min<LONG>(width_, r.right); ++x)
      if (GetPixel(dc_, x, y) != background) {
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
  if (box.right <= box.left) return RECT{};
  return box;
}

void PrintClient(HWND window, const Drawing& drawing) {
  SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(drawing.dc()), PRF_CLIENT | PRF_ERASEBKGND);
}
