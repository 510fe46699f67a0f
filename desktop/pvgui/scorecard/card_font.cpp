// CreateCardFont: the system's message font at a dpi; on small screens its narrow cut.
#include "bounded_text.h"
#include "kit/dpi_scale.h"
#include "kit/ui_font.h"
#include "scorecard.h"

HFONT CreateCardFont(UINT dpi) {
  LOGFONTA font{};
  if (!MessageLogFontForDpi(dpi ? dpi : SystemDpi(), &font)) return nullptr;
  if (GetSystemMetrics(SM_CXSCREEN) <= 640) SetFieldText(font.lfFaceName, "Arial Narrow");
  return CreateFontIndirectA(&font);
}
