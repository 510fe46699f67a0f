// Places a dialog over the middle of its owner.
#pragma once

#include <windows.h>

// Centres the window over its owner (or the screen's work area when it has none).
void CenterOverOwner(HWND window);
