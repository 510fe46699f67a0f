// A printed record's hold on the device: its font and text alignment come back after.
#pragma once

#include <windows.h>

// Keeps the device's font and text alignment for the scope of one record.
class RecordScope {
 public:
  explicit RecordScope(HDC dc)
      : dc_(dc), font_(GetCurrentObject(dc, OBJ_FONT)),
        align_(SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP)) {}
  ~RecordScope() {
    SelectObject(dc_, font_);
    if (align_ != GDI_ERROR) SetTextAlign(dc_, align_);
  }
  RecordScope(const RecordScope&) = delete;
  RecordScope& operator=(const RecordScope&) = delete;

 private:
  HDC dc_;
  HGDIOBJ font_;
  UINT align_;
};
