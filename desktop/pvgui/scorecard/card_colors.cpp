/*
 * Chooses the five colours of a card or panel by medium: system colours on screen, black on white
 * on a printer, with a header that depends on the colour setting and the device. Panel colours
 * start from the card's and take the shared grid colour, so SetCardGridColor has to run before
 * PanelColorsFor.
 */
#include "card_colors.h"

#include "lcreg.h"

namespace {

COLORREF gridColor = RGB(0, 0, 0);

constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF PRINT_GREEN = RGB(0, 128, 0);

void PrinterHeader(HDC dc, CardColors* colors) {
  if (!SettingsReadPrintInColor()) {
    colors->headerBack = WHITE;
    colors->headerText = BLACK;
    return;
  }
  // Depth is bits per pixel times planes: 1 bit on 4 planes gives 4 and a green header, and 1 bit
  // on 1 plane a black one.
  const int bits = GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
  colors->headerBack = bits != 1 ? PRINT_GREEN : BLACK;
  colors->headerText = WHITE;
}

}  // namespace

CardColors CardColorsFor(HDC dc, int print) {
  CardColors colors{};
  if (!print) {
    colors.headerBack = GetSysColor(COLOR_ACTIVECAPTION);
    colors.headerText = GetSysColor(COLOR_CAPTIONTEXT);
    colors.bodyBack = GetSysColor(COLOR_WINDOW);
    colors.bodyText = GetSysColor(COLOR_WINDOWTEXT);
    colors.grid = GetSysColor(COLOR_BTNSHADOW);
    return colors;
  }
  PrinterHeader(dc, &colors);
  colors.bodyBack = WHITE;
  colors.bodyText = BLACK;
  colors.grid = BLACK;
  return colors;
}

CardColors PanelColorsFor(HDC dc, int print) {
  CardColors colors = CardColorsFor(dc, print);
  if (!print) colors.bodyBack = GetSysColor(COLOR_BTNFACE);
  colors.grid = gridColor;
  return colors;
}

COLORREF CardGridColor() { return gridColor; }
void SetCardGridColor(COLORREF color) { gridColor = color; }
