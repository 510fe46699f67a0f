// Small owners for the GDI handles the card makes and selects.
#pragma once

#include <windows.h>

// Owns a GDI object (font, pen, brush) and deletes it.
template <typename Handle>
class GdiObject {
 public:
  explicit GdiObject(Handle handle = nullptr) : handle_(handle) {}
  ~GdiObject() { Reset(); }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  void Reset(Handle handle = nullptr) {
    if (handle_) DeleteObject(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_;
};

using FontHandle = GdiObject<HFONT>;
using PenHandle = GdiObject<HPEN>;

// Selects an object into a device context and puts the old one back.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(object ? SelectObject(dc, object) : nullptr) {}
  ~SelectedObject() {
    if (old_) SelectObject(dc_, old_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// A window's display context, released at the end of the scope.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// Keeps the text and background colours of a device context for a scope, and draws
// text from its top-left corner meanwhile, whatever alignment the caller had set.
class SavedTextState {
 public:
  explicit SavedTextState(HDC dc)
      : dc_(dc), text_(GetTextColor(dc)), back_(GetBkColor(dc)),
        align_(SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP)) {}
  ~SavedTextState() {
    SetTextColor(dc_, text_);
    SetBkColor(dc_, back_);
    if (align_ != GDI_ERROR) SetTextAlign(dc_, align_);
  }
  SavedTextState(const SavedTextState&) = delete;
  SavedTextState& operator=(const SavedTextState&) = delete;

 private:
  HDC dc_;
  COLORREF text_;
  COLORREF back_;
  UINT align_;
};
