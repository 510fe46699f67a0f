// Text on a device context, measured and drawn from a string_view (no terminator needed).
#pragma once

#include <windows.h>

#include <string_view>

inline void TextAt(HDC dc, int x, int y, std::string_view text) {
  TextOutA(dc, x, y, text.data(), static_cast<int>(text.size()));
}

// The width of the text in the device's current font.
inline int TextWidth(HDC dc, std::string_view text) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}
