#include "row_images.h"

#include "scorecard/card_gdi.h"

namespace {

// The colour a picture's cell is filled with before it is drawn: the new list's mask.
constexpr COLORREF CLEAR = RGB(255, 0, 255);

class MemoryDc {
 public:
  MemoryDc() : dc_(CreateCompatibleDC(nullptr)) {}
  ~MemoryDc() {
    if (dc_) DeleteDC(dc_);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// Adds one cell to the list: the art's picture at its left (or nothing), the rest clear.
bool AddCell(HIMAGELIST to, HIMAGELIST art, int picture, int width, int height) {
  WindowDc screen(nullptr);
  GdiObject<HBITMAP> cell(CreateCompatibleBitmap(screen.Get(), width, height));
  MemoryDc dc;
  if (!cell || !dc.Get()) return false;
  {
    SelectedObject selected(dc.Get(), cell.Get());
    GdiObject<HBRUSH> clear(CreateSolidBrush(CLEAR));
    const RECT all{0, 0, width, height};
    FillRect(dc.Get(), &all, clear.Get());
    if (picture >= 0) ImageList_Draw(art, picture, dc.Get(), 0, 0, ILD_TRANSPARENT);
  }
  return ImageList_AddMasked(to, cell.Get(), CLEAR) >= 0;
}

}  // namespace

HIMAGELIST SyncRowImages(HIMAGELIST art, int margin) {
  if (!art) return nullptr;
  int width = 0, height = 0;
  HIMAGELIST rows = nullptr;
  if (ImageList_GetIconSize(art, &width, &height) && ImageList_GetImageCount(art) > 0) {
    rows = ImageList_Create(width + margin, height, ILC_COLOR24 | ILC_MASK, 2, 0);
    if (rows && !(AddCell(rows, art, SYNC_IMAGE, width + margin, height) &&
                  AddCell(rows, art, -1, width + margin, height))) {
      ImageList_Destroy(rows);
      rows = nullptr;
    }
  }
  ImageList_Destroy(art);
  return rows;
}
