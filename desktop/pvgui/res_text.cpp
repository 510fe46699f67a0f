/*
 * Loads string-table texts through LoadResText and turns dialog units into pixels with a width
 * measured on first use. LoadResText leaves "" on failure, so GetResString and FormatResText can
 * ignore its result.
 */
#include "res_text.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "app_state.h"

namespace {
std::array<char, 256> g_shared;
int g_baseUnit;  // average character width of the message font + 1; 0 until measured

int MeasureBaseUnit() {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  int base = 0;
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    if (HFONT font = CreateFontIndirectA(&metrics.lfMessageFont)) {
      if (HDC dc = GetDC(nullptr)) {
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRICA tm{};
        if (GetTextMetricsA(dc, &tm)) base = tm.tmAveCharWidth + 1;
        // The font must leave the DC before DeleteObject can free it.
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
      }
      DeleteObject(font);
    }
  }
  // Still 0 if any step above failed.
  if (base <= 0) base = LOWORD(GetDialogBaseUnits());
  return base;
}
}  // namespace

int LoadResText(UINT id, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = 0;
  if (id == 0) return 0;
  int n = LoadStringA(AppInstance(), id, buffer, size);
  if (n <= 0) {
    buffer[0] = 0;
    return 0;
  }
  return n;
}

const char* GetResString(UINT id) {
  LoadResText(id, g_shared.data(), static_cast<int>(g_shared.size()));
  return g_shared.data();
}

int FormatResText(char* buffer, int size, UINT id, ...) {
  if (!buffer || size <= 0) return 0;
  std::array<char, 1024> format;
  LoadResText(id, format.data(), static_cast<int>(format.size()));
  va_list args;
  va_start(args, id);
  int n = std::vsnprintf(buffer, static_cast<size_t>(size), format.data(), args);
  va_end(args);
  if (n < 0) {
    buffer[0] = 0;
    return 0;
  }
  // vsnprintf returns the uncut length: 300 characters for a size of 256 gives 255 here.
  return n < size ? n : size - 1;
}

int DialogXToPixels(int n) {
  if (g_baseUnit == 0) g_baseUnit = MeasureBaseUnit();
  // With a base unit of 7, 10 units are 17.5 pixels, which MulDiv rounds to 18.
  return MulDiv(n, g_baseUnit, 4);
}
