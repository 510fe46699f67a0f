// Places a dialog over the middle of its owner.
#pragma once

#include <windows.h>

// Centres the window over its owner (or the screen's work area when it has none).
void CenterOverOwner(HWND window);

// The editors' rule: the owner's centre minus half the window's size, each half taken
// rounded toward zero (the work area's centre when it has no owner). Position only.
void CenterOverOwnerByHalves(HWND window);
