/*
 * Takes over the painting of a list view's header control by subclassing it. DrawListHeadingRaised
 * installs HeadingProc, which sends screen paints and print requests alike to PaintHeadings.
 * Titles, cell positions and alignment stay in the header and are asked for on each paint, so no
 * copy here can go stale.
 */
#include "list_heading.h"

#include <commctrl.h>

#include <array>

namespace {

constexpr UINT_PTR SUBCLASS_ID = 0x4844;  // "HD"
constexpr int TEXT_MARGIN = 6;            // a heading's text from its cell's edges

void PaintHeadings(HWND header, HDC dc) {
  RECT client{};
  GetClientRect(header, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  // The old font, mode and colour are put back at the end, because under WM_PRINTCLIENT the
  // context belongs to the sender.
  const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(header, WM_GETFONT, 0, 0)));
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColour = SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  const int count = Header_GetItemCount(header);
  for (int i = 0; i < count; ++i) {
    RECT cell{};
    if (!Header_GetItemRect(header, i, &cell)) continue;
    // Zeroed, so a title that cannot be read draws as an empty cell; a long one is cut to 127
    // characters.
    std::array<char, 128> text{};
    HDITEMA item{};
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    SendMessageA(header, HDM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
    DrawEdge(dc, &cell, EDGE_RAISED, BF_RECT | BF_SOFT);
    RECT inside{cell.left + TEXT_MARGIN, cell.top, cell.right - TEXT_MARGIN, cell.bottom};
    // fmt carries other flags too, so only its justification bits are compared.
    const UINT align = (item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT    ? DT_RIGHT
                       : (item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER ? DT_CENTER
                                                                    : DT_LEFT;
    DrawTextA(dc, text.data(), -1, &inside, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  // Right of the last heading, the empty rest of the bar.
  RECT last{};
  // With headings ending at 180 in a bar 300 wide, 180 to 300 becomes one blank raised cell.
  if (count > 0 && Header_GetItemRect(header, count - 1, &last) && last.right < client.right) {
    RECT rest{last.right, client.top, client.right, client.bottom};
    DrawEdge(dc, &rest, EDGE_RAISED, BF_RECT | BF_SOFT);
  }
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
}

LRESULT CALLBACK HeadingProc(HWND header, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(header, &paint);
      PaintHeadings(header, dc);
      EndPaint(header, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintHeadings(header, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint fills it
    case WM_NCDESTROY:
      // The subclass must go before the window does; the break still passes the message on to the
      // header's own procedure.
      RemoveWindowSubclass(header, HeadingProc, SUBCLASS_ID);
      break;
    default:
      break;
  }
  return DefSubclassProc(header, message, wParam, lParam);
}

}  // namespace

void DrawListHeadingRaised(HWND list) {
  HWND header = list ? ListView_GetHeader(list) : nullptr;
  if (!header) return;
  // A second call for the same header only updates this entry, as procedure and id are the same.
  SetWindowSubclass(header, HeadingProc, SUBCLASS_ID, 0);
  InvalidateRect(header, nullptr, TRUE);
}
