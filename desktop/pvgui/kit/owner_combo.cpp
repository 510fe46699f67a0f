/*
 * Answers the owner-draw messages of a combo box: MeasureOwnerCombo sets the line height from the
 * dialog's font, and DrawOwnerCombo paints one cell from the state flags it is given. Both return
 * 0 for other control types, so the caller can tell that the message was not handled.
 */
#include "owner_combo.h"

#include <vector>

namespace {
constexpr int TEXT_MARGIN = 2;  // the text from the cell's left edge, as the system draws it
}

int MeasureOwnerCombo(HWND dialog, MEASUREITEMSTRUCT* measure) {
  if (!measure || measure->CtlType != ODT_COMBOBOX) return 0;
  HDC dc = GetDC(dialog);
  if (!dc) return 0;
  // A fresh context holds the system font, so the dialog's font has to be selected before
  // measuring, and the old one put back before release.
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(dialog, dc);
  // The box's own field a little higher than the lines of its list, as with the system's.
  measure->itemHeight = static_cast<UINT>(metrics.tmHeight + (measure->itemID == static_cast<UINT>(-1) ? 4 : 2));
  return 1;
}

int DrawOwnerCombo(const DRAWITEMSTRUCT* draw) {
  if (!draw || draw->CtlType != ODT_COMBOBOX) return 0;
  HDC dc = draw->hDC;
  RECT cell = draw->rcItem;
  // An itemID of -1 is the box with nothing chosen; it gets the plain window colour even when
  // flagged as selected.
  const bool empty = draw->itemID == static_cast<UINT>(-1);
  const bool selected = !empty && (draw->itemState & ODS_SELECTED) != 0;
  const bool disabled = (draw->itemState & ODS_DISABLED) != 0;
  FillRect(dc, &cell, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (!empty) {
    const LRESULT length = SendMessageA(draw->hwndItem, CB_GETLBTEXTLEN, draw->itemID, 0);
    // An error is negative and an empty line is 0; neither has text to draw.
    if (length > 0) {
      std::vector<char> text(static_cast<size_t>(length) + 1, 0);
      SendMessageA(draw->hwndItem, CB_GETLBTEXT, draw->itemID, reinterpret_cast<LPARAM>(text.data()));
      const int oldMode = SetBkMode(dc, TRANSPARENT);
      const COLORREF oldColour = SetTextColor(
          dc, GetSysColor(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
      RECT inside{cell.left + TEXT_MARGIN, cell.top, cell.right, cell.bottom};
      DrawTextA(dc, text.data(), -1, &inside, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
      SetTextColor(dc, oldColour);
      SetBkMode(dc, oldMode);
    }
  }
  // Drawn last, since the fill above would cover it.
  if ((draw->itemState & ODS_FOCUS) && !(draw->itemState & ODS_NOFOCUSRECT)) DrawFocusRect(dc, &cell);
  return 1;
}
