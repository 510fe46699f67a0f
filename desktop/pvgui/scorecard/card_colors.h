// The colours of the card and the panel for the medium they are drawn on.
#pragma once

#include <windows.h>

struct CardColors {
  COLORREF headerBack;
  COLORREF headerText;
  COLORREF bodyBack;
  COLORREF bodyText;
  COLORREF grid;
};

// Screen: system colours. Printer: "Print In Color" gives a green header on colour
// devices and a black one on monochrome devices; without it the printed card is black
// on white throughout.
CardColors CardColorsFor(HDC dc, int print);
// The panel's colours: the card's header colours, and its own body colours.
CardColors PanelColorsFor(HDC dc, int print);

// The grid colour of the last card drawn; the panel draws its lines in it.
COLORREF CardGridColor();
void SetCardGridColor(COLORREF color);

inline void UseColors(HDC dc, COLORREF text, COLORREF back) {
  SetTextColor(dc, text);
  SetBkColor(dc, back);
}
