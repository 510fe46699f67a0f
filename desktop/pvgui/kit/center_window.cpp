/*
 * Reads the screen rectangles of a window and its owner, works out a top-left corner and moves the
 * window there, leaving size, z-order and activation alone. A window whose rectangle can't be read
 * stays where it is.
 */
#include "center_window.h"

namespace {
// The window's rectangle and its owner's (the work area when it has none).
bool WindowAndOwner(HWND window, RECT* self, RECT* owner) {
  if (!GetWindowRect(window, self)) return false;
  HWND parent = GetWindow(window, GW_OWNER);
  if (!parent || !GetWindowRect(parent, owner)) {
    SystemParametersInfoA(SPI_GETWORKAREA, 0, owner, 0);
  }
  return true;
}

void MoveTo(HWND window, int left, int top) {
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
}  // namespace

void CenterOverOwner(HWND window) {
  RECT self{}, owner{};
  if (!WindowAndOwner(window, &self, &owner)) return;
  const int width = self.right - self.left;
  const int height = self.bottom - self.top;
  const int left = owner.left + ((owner.right - owner.left) - width) / 2;
  const int top = owner.top + ((owner.bottom - owner.top) - height) / 2;
  MoveTo(window, left, top);
}

// Halving each size separately can differ by a pixel: a 51-wide window over a 100-wide owner gets
// offset 50 - 25 = 25 here, but 49 / 2 = 24 in CenterOverOwner.
void CenterOverOwnerByHalves(HWND window) {
  RECT self{}, owner{};
  if (!WindowAndOwner(window, &self, &owner)) return;
  MoveTo(window, owner.left + (owner.right - owner.left) / 2 - (self.right - self.left) / 2,
         owner.top + (owner.bottom - owner.top) / 2 - (self.bottom - self.top) / 2);
}
