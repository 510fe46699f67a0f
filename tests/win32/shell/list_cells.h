// Reading a report list back as the user sees it: its cells, and the texts its columns
// are too narrow for.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

using ListCells = std::vector<std::vector<std::string>>;

inline ListCells ReadListCells(HWND list) {
  HWND header = ListView_GetHeader(list);
  const int columns = header ? Header_GetItemCount(header) : 0;
  ListCells rows;
  for (int i = 0; i < ListView_GetItemCount(list); ++i) {
    std::vector<std::string> row;
    for (int c = 0; c < columns; ++c) {
      char text[256] = "";
      ListView_GetItemText(list, i, c, text, sizeof text);
      row.push_back(text);
    }
    rows.push_back(row);
  }
  return rows;
}

// The headers and cells wider, in the list's font, than their column.
inline std::vector<std::string> TextsWiderThanTheirColumn(HWND list) {
  HWND header = ListView_GetHeader(list);
  const int columns = header ? Header_GetItemCount(header) : 0;
  const ListCells cells = ReadListCells(list);
  std::vector<std::string> cut;
  HDC dc = GetDC(list);
  const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0)));
  auto check = [&](int column, const std::string& text) {
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    if (size.cx > ListView_GetColumnWidth(list, column)) cut.push_back(text);
  };
  for (int c = 0; c < columns; ++c) {
    char text[256] = "";
    HDITEMA item{};
    item.mask = HDI_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    Header_GetItem(header, c, &item);
    check(c, text);
    for (const auto& row : cells) check(c, row[static_cast<size_t>(c)]);
  }
  SelectObject(dc, font);
  ReleaseDC(list, dc);
  return cut;
}
