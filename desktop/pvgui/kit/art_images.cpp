#include "art_images.h"

#include <array>

#include "dpi_scale.h"
#include "resources/resource.h"
#include "shell/app_state.h"

UINT ArtBitmapForDpi(UINT id16, UINT dpi) {
  switch (ImageSizeForDpi(dpi)) {
    case 24: return id16 + IDB_LARGER_STEP;
    case 32: return id16 + 2 * IDB_LARGER_STEP;
    default: return id16;
  }
}

int ArtExtentForDpi(int extent16, UINT dpi) {
  // As the drawing script rounds: a grid coordinate's first pixel, half up.
  return (extent16 * ImageSizeForDpi(dpi) + 8) / 16;
}

HIMAGELIST LoadArtImages(UINT id16, int imageWidth16, UINT dpi, COLORREF key) {
  return ImageList_LoadImageA(AppInstance(), MAKEINTRESOURCEA(ArtBitmapForDpi(id16, dpi)),
                              ArtExtentForDpi(imageWidth16, dpi), 0, key, IMAGE_BITMAP, 0);
}

namespace {
constexpr int APP_ICON_SIZE = 32;  // a dialog's icon at 96 dpi
struct DpiIcon {
  UINT dpi = 0;
  HICON icon = nullptr;
};
std::array<DpiIcon, 4> g_icons;  // a few screens' dpis at most
}  // namespace

HICON AppIconForDpi(UINT dpi) {
  for (const DpiIcon& slot : g_icons)
    if (slot.dpi == dpi) return slot.icon;
  const int size = ScaleToDpi(APP_ICON_SIZE, dpi);
  HICON icon = static_cast<HICON>(
      LoadImageA(AppInstance(), MAKEINTRESOURCEA(IDI_PINVALE), IMAGE_ICON, size, size, 0));
  if (!icon) return nullptr;
  for (DpiIcon& slot : g_icons)
    if (!slot.dpi) {
      slot = DpiIcon{dpi, icon};
      return icon;
    }
  // Every slot taken: the oldest gives way (its icon may still be shown, so it is kept).
  g_icons[0] = DpiIcon{dpi, icon};
  return icon;
}

void ShowAppIconForDpi(HWND dialog) {
  HWND control = GetDlgItem(dialog, IDC_APP_ICON);
  if (!control) return;
  if (HICON icon = AppIconForDpi(WindowDpi(dialog)))
    SendMessageA(control, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
}
