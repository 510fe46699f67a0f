/*
 * Draws single cells of a scorecard row and works out where their text goes. CardRow::Cell gives
 * the rectangle, the text functions choose an x inside it, and CellTextAt paints background and
 * text in one call. Text is measured with the font selected in the row's device context, so that
 * must be in place before drawing.
 */
#include "card_cells.h"

#include <charconv>

#include "kit/gdi_text.h"

RECT CardRow::Cell(int cell) const {
  // Every cell before this one takes its width plus the free grid pixel.
  int x = left;
  // With cw 6 and two cells of 3 characters before it, a cell starts 2 * (18 + 1) = 38 pixels from
  // the row's left.
  for (int c = 0; c < cell; ++c) x += CellWidthInChars(c) * cw + 1;
  return RECT{x, top, x + CellWidthInChars(cell) * cw, top + rh};
}

int LeftTextX(const RECT& cell, int cw) { return cell.left + cw / 2; }

int HeaderHoleX(const RECT& cell, int cw, int hole) {
  // Holes count from 0, so those below 9 have one digit. Starting half a character further right
  // centres one digit where two digits would centre.
  return hole < 9 ? cell.left + (3 * cw) / 2 : cell.left + cw;
}

void CellTextAt(const CardRow& row, int cell, int x, std::string_view text) {
  const RECT rect = row.Cell(cell);
  ExtTextOutA(row.dc, x, row.top, ETO_OPAQUE | ETO_CLIPPED, &rect, text.data(),
              static_cast<UINT>(text.size()), nullptr);
}

void CellTextLeft(const CardRow& row, int cell, std::string_view text) {
  CellTextAt(row, cell, LeftTextX(row.Cell(cell), row.cw), text);
}


void CellTextRight(const CardRow& row, int cell, std::string_view text) {
  const RECT rect = row.Cell(cell);
  int x = rect.right - row.cw - TextWidth(row.dc, text);
  // Text too wide for the cell keeps its beginning and is clipped on the right.
  if (x < rect.left + 2) x = rect.left + 2;
  CellTextAt(row, cell, x, text);
}

void CellTextPercent(const CardRow& row, int cell, std::string_view text) {
  const RECT rect = row.Cell(cell);
  CellTextAt(row, cell, rect.right - TextWidth(row.dc, text) - 3, text);
}

void CellEmpty(const CardRow& row, int cell) {
  const RECT rect = row.Cell(cell);
  ExtTextOutA(row.dc, rect.left, rect.top, ETO_OPAQUE, &rect, "", 0, nullptr);
}

void CellNumberRight(const CardRow& row, int cell, int64_t value, bool showZero) {
  if (value == 0 && !showZero) return CellEmpty(row, cell);
  CellTextRight(row, cell, FormatNumber(value).View());
}

void CellNumberLeft(const CardRow& row, int cell, int64_t value, bool showZero) {
  if (value == 0 && !showZero) return CellEmpty(row, cell);
  CellTextLeft(row, cell, FormatNumber(value).View());
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  const COLORREF old = SetBkColor(dc, color);
  ExtTextOutA(dc, rect.left, rect.top, ETO_OPAQUE, &rect, "", 0, nullptr);
  SetBkColor(dc, old);
}

NumberText FormatNumber(int64_t value) {
  NumberText number{};
  // to_chars writes no terminator, so one byte is held back for it.
  const auto result = std::to_chars(number.text, number.text + sizeof number.text - 1, value);
  number.length = static_cast<int>(result.ptr - number.text);
  *result.ptr = 0;
  return number;
}
