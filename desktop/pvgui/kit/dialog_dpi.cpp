#include "dialog_dpi.h"

#include <array>

#include "dpi_scale.h"

namespace {
struct DialogFont {
  HWND dialog = nullptr;
  HFONT font = nullptr;
};
// The few child dialogs of the program, each with the font it was last given.
std::array<DialogFont, 8> g_fonts;

DialogFont* Slot(HWND dialog, bool make) {
  for (DialogFont& slot : g_fonts)
    if (slot.dialog == dialog) return &slot;
  if (!make) return nullptr;
  for (DialogFont& slot : g_fonts)
    if (!slot.dialog) {
      slot.dialog = dialog;
      return &slot;
    }
  return nullptr;
}
}  // namespace

void RescaleChildDialog(HWND dialog, UINT fromDpi, UINT toDpi) {
  if (!dialog || !fromDpi || !toDpi || fromDpi == toDpi) return;
  HFONT font = nullptr;
  LOGFONTA description{};
  if (HFONT current = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
      current && GetObjectA(current, sizeof description, &description)) {
    description.lfHeight = ScaleBetweenDpis(description.lfHeight, fromDpi, toDpi);
    font = CreateFontIndirectA(&description);
  }
  // Children first get their new places, all at once, then the font.
  int count = 0;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    ++count;
  HDWP moves = BeginDeferWindowPos(count);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT place{};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    const int width = ScaleBetweenDpis(place.right - place.left, fromDpi, toDpi);
    const int height = ScaleBetweenDpis(place.bottom - place.top, fromDpi, toDpi);
    if (moves)
      moves = DeferWindowPos(moves, child, nullptr, ScaleBetweenDpis(place.left, fromDpi, toDpi),
                             ScaleBetweenDpis(place.top, fromDpi, toDpi), width, height,
                             SWP_NOZORDER | SWP_NOACTIVATE);
    if (font) SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  if (moves) EndDeferWindowPos(moves);
  if (!font) return;
  // The dialog answers WM_GETFONT with the new font from now on; it is kept here (with
  // no slot left it is never deleted, as the controls still draw with it).
  SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (DialogFont* slot = Slot(dialog, true)) {
    if (slot->font) DeleteObject(slot->font);
    slot->font = font;
  }
  InvalidateRect(dialog, nullptr, TRUE);
}

void ReleaseDialogDpiFont(HWND dialog) {
  if (DialogFont* slot = Slot(dialog, false)) {
    if (slot->font) DeleteObject(slot->font);
    *slot = DialogFont{};
  }
}
