/*
 * Converts dialog units to pixels and places controls with them. A caller gets a DialogSpacing,
 * passes it to PlaceFootButtons and fits the other controls above the row top that comes back; the
 * size from WindowSizeOf is kept for KeepMinimumSize.
 */
#include "kit/resizable_dialog.h"

#include <algorithm>

int DialogUnits(HWND dialog, int units, bool vertical) {
  // MapDialogRect scales right by the horizontal unit and bottom by the vertical one, so one
  // square serves both directions.
  RECT r{0, 0, units, units};
  MapDialogRect(dialog, &r);
  return vertical ? r.bottom : r.right;
}

DialogSpacing DialogSpacingOf(HWND dialog) {
  return {DialogUnits(dialog, 7, false),  DialogUnits(dialog, 4, true),  DialogUnits(dialog, 10, true),
          DialogUnits(dialog, 14, true),  DialogUnits(dialog, 50, false), DialogUnits(dialog, 5, false)};
}

void MoveControl(HWND dialog, int id, int x, int y, int width, int height) {
  // A layout squeezed below its fixed parts can give negative sizes; they become 0.
  MoveWindow(GetDlgItem(dialog, id), x, y, std::max(width, 0), std::max(height, 0), TRUE);
}

int PlaceFootButtons(HWND dialog, const DialogSpacing& spacing, std::initializer_list<int> rightToLeft) {
  RECT client{};
  GetClientRect(dialog, &client);
  const int top = client.bottom - spacing.margin - spacing.button;
  int x = client.right - spacing.margin - spacing.buttonWidth;
  for (int id : rightToLeft) {
    MoveControl(dialog, id, x, top, spacing.buttonWidth, spacing.button);
    x -= spacing.buttonWidth + spacing.buttonGap;
  }
  return top;
}

SIZE WindowSizeOf(HWND dialog) {
  RECT frame{};
  GetWindowRect(dialog, &frame);
  return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

void KeepMinimumSize(LPARAM minMaxInfo, SIZE minimum) {
  reinterpret_cast<MINMAXINFO*>(minMaxInfo)->ptMinTrackSize = POINT{minimum.cx, minimum.cy};
}
