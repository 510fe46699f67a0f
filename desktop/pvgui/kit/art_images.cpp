/*
 * Bitmap id and extent both follow ImageSizeForDpi, so an image list is cut at the width its strip
 * was drawn with.
 */
#include "art_images.h"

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

// At 144 dpi a 15-pixel extent gives (15 * 24 + 8) / 16 = 23.
int ArtExtentForDpi(int extent16, UINT dpi) {
  // As the drawing script rounds: a grid coordinate's first pixel, half up.
  return (extent16 * ImageSizeForDpi(dpi) + 8) / 16;
}

HIMAGELIST LoadArtImages(UINT id16, int imageWidth16, UINT dpi, COLORREF key) {
  return ImageList_LoadImageA(AppInstance(), MAKEINTRESOURCEA(ArtBitmapForDpi(id16, dpi)),
                              ArtExtentForDpi(imageWidth16, dpi), 0, key, IMAGE_BITMAP, 0);
}
