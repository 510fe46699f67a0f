// A dialog made from a template as a child view (the Statistics tab, the round panel)
// when its screen's dpi changes: the system rescales only top-level dialogs, so the
// view moves and sizes its controls and makes its font again at the new dpi.
#pragma once

#include <windows.h>

// Scales every control's place and size from one dpi to the other and gives them the
// dialog's font at the new dpi. The font made here lives until ReleaseDialogDpiFont.
void RescaleChildDialog(HWND dialog, UINT fromDpi, UINT toDpi);
// Deletes the font RescaleChildDialog made for the dialog (on its WM_DESTROY).
void ReleaseDialogDpiFont(HWND dialog);
