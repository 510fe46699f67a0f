// CreateCardFont: the system's message font; on small screens its narrow cut.
#include <cstddef>

#include "bounded_text.h"
#include "scorecard.h"

HFONT CreateCardFont() {
  // The metrics as every Windows version since 95 knows them, without the padded
  // border width that newer headers add.
  NONCLIENTMETRICSA metrics{};
  constexpr UINT size = offsetof(NONCLIENTMETRICSA, iPaddedBorderWidth);
  static_assert(size == 340, "classic non-client metrics");
  metrics.cbSize = size;
  if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, size, &metrics, 0)) return nullptr;
  LOGFONTA font = metrics.lfMessageFont;
  if (GetSystemMetrics(SM_CXSCREEN) <= 640) SetFieldText(font.lfFaceName, "Arial Narrow");
  return CreateFontIndirectA(&font);
}
