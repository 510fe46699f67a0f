#include "ui_font.h"

#include <array>
#include <cstddef>

#include "dpi_scale.h"

namespace {
// The metrics as every Windows version since 95 knows them, without the padded border
// width that newer headers add.
constexpr UINT CLASSIC_METRICS_SIZE = offsetof(NONCLIENTMETRICSA, iPaddedBorderWidth);
static_assert(CLASSIC_METRICS_SIZE == 340, "classic non-client metrics");

using ParametersForDpiFn = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);

struct DpiFont {
  UINT dpi = 0;
  HFONT font = nullptr;
  int baseUnit = 0;  // average character width + 1; 0 until measured
};
// A process meets one or two screens' dpi; a few slots are plenty, the last one is
// reused when they run out.
std::array<DpiFont, 6> g_fonts;

DpiFont& SlotFor(UINT dpi) {
  for (DpiFont& slot : g_fonts)
    if (slot.dpi == dpi || slot.dpi == 0) {
      slot.dpi = dpi;
      return slot;
    }
  DpiFont& last = g_fonts.back();
  if (last.font) DeleteObject(last.font);
  last = DpiFont{dpi, nullptr, 0};
  return last;
}

// The Unicode metrics at dpi from the per-monitor call, where the system has it.
int MetricsForDpi(UINT dpi, LOGFONTA* font) {
  HMODULE user = GetModuleHandleA("user32.dll");
  const auto call = user ? reinterpret_cast<ParametersForDpiFn>(reinterpret_cast<void*>(
                               GetProcAddress(user, "SystemParametersInfoForDpi")))
                         : nullptr;
  if (!call) return 0;
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!call(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) return 0;
  const LOGFONTW& wide = metrics.lfMessageFont;
  *font = LOGFONTA{};
  font->lfHeight = wide.lfHeight;
  font->lfWidth = wide.lfWidth;
  font->lfWeight = wide.lfWeight;
  font->lfItalic = wide.lfItalic;
  font->lfCharSet = wide.lfCharSet;
  font->lfOutPrecision = wide.lfOutPrecision;
  font->lfClipPrecision = wide.lfClipPrecision;
  font->lfQuality = wide.lfQuality;
  font->lfPitchAndFamily = wide.lfPitchAndFamily;
  return WideCharToMultiByte(CP_ACP, 0, wide.lfFaceName, -1, font->lfFaceName,
                             LF_FACESIZE, nullptr, nullptr) > 0;
}

int MeasureBaseUnit(HFONT font) {
  int base = 0;
  if (HDC dc = GetDC(nullptr)) {
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA metrics{};
    if (GetTextMetricsA(dc, &metrics)) base = metrics.tmAveCharWidth + 1;
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
  }
  return base;
}
}  // namespace

int MessageLogFontForDpi(UINT dpi, LOGFONTA* font) {
  if (!font) return 0;
  if (MetricsForDpi(dpi, font)) return 1;
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = CLASSIC_METRICS_SIZE;
  if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, CLASSIC_METRICS_SIZE, &metrics, 0))
    return 0;
  *font = metrics.lfMessageFont;
  // The classic call answers for the system's dpi.
  font->lfHeight = ScaleBetweenDpis(font->lfHeight, SystemDpi(), dpi);
  return 1;
}

HFONT MessageFontForDpi(UINT dpi) {
  DpiFont& slot = SlotFor(dpi ? dpi : BASE_DPI);
  if (!slot.font) {
    LOGFONTA description{};
    if (MessageLogFontForDpi(slot.dpi, &description))
      slot.font = CreateFontIndirectA(&description);
  }
  return slot.font;
}

HFONT WindowMessageFont(HWND window) { return MessageFontForDpi(WindowDpi(window)); }

int DialogXToPixelsForDpi(int n, UINT dpi) {
  DpiFont& slot = SlotFor(dpi ? dpi : BASE_DPI);
  if (slot.baseUnit == 0) {
    if (HFONT font = MessageFontForDpi(slot.dpi)) slot.baseUnit = MeasureBaseUnit(font);
    if (slot.baseUnit <= 0)
      slot.baseUnit = ScaleBetweenDpis(LOWORD(GetDialogBaseUnits()), SystemDpi(), slot.dpi);
  }
  return MulDiv(n, slot.baseUnit, 4);
}
