/*
 * Moves a window so that its middle lies over its owner's, or over the work area when there is no
 * owner or its rectangle can't be read, leaving size, stacking and activation alone.
 */
#include "center_window.h"

void CenterOverOwner(HWND window) {
  RECT self{}, owner{};
  if (!GetWindowRect(window, &self)) return;
  HWND parent = GetWindow(window, GW_OWNER);
  if (!parent || !GetWindowRect(parent, &owner)) {
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &owner, 0);
  }
  const int width = self.right - self.left;
  const int height = self.bottom - self.top;
  const int left = owner.left + ((owner.right - owner.left) - width) / 2;
  const int top = owner.top + ((owner.bottom - owner.top) - height) / 2;
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Halving each extent before subtracting rounds differently: a 51-wide window over a 100-wide
// owner lands at offset 25, where CenterOverOwner gives 24.
void CenterOverOwnerByHalves(HWND window) {
  RECT self{}, owner{};
  if (!GetWindowRect(window, &self)) return;
  HWND parent = GetWindow(window, GW_OWNER);
  if (!parent || !GetWindowRect(parent, &owner)) {
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &owner, 0);
  }
  const int left = owner.left + (owner.right - owner.left) / 2 - (self.right - self.left) / 2;
  const int top = owner.top + (owner.bottom - owner.top) / 2 - (self.bottom - self.top) / 2;
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
