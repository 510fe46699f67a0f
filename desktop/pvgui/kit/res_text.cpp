#include "res_text.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "shell/app_state.h"
#include "pattern_text.h"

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
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
      }
      DeleteObject(font);
    }
  }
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

std::string FillResPieces(UINT id, const std::string_view* pieces, size_t count) {
  std::array<char, 1024> pattern;
  LoadResText(id, pattern.data(), static_cast<int>(pattern.size()));
  return FillPattern(pattern.data(), pieces, count);
}

int CopyResText(const std::string& text, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return static_cast<int>(n);
}

int DialogXToPixels(int n) {
  if (g_baseUnit == 0) g_baseUnit = MeasureBaseUnit();
  return MulDiv(n, g_baseUnit, 4);
}
