// Where the 24 cells of a card row lie and where a text goes in its cell.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string_view>

constexpr int CARD_CELL_COUNT = 24;
constexpr int CELL_LABEL = 0;
constexpr int CELL_OUT = 10;
constexpr int CELL_IN = 20;
constexpr int CELL_TOT = 21;
constexpr int CELL_HCP = 22;
constexpr int CELL_NET = 23;

// Cell of hole index h (0 = hole 1): holes 1-9 before OUT, 10-18 after it.
constexpr int HoleCell(int hole) { return hole < 9 ? hole + 1 : hole + 2; }

// Widths in character widths: label 15, holes 4, OUT, IN, TOT, HCP and NET 5.
constexpr int CellWidthInChars(int cell) {
  return cell == CELL_LABEL ? 15 : (cell == CELL_OUT || cell >= CELL_IN) ? 5 : 4;
}

// One row's geometry: cell rectangles, each followed by one free pixel for the grid.
struct CardRow {
  HDC dc;
  int left;
  int top;
  int cw;
  int rh;
  RECT Cell(int cell) const;
};

// Text placements, each returning the x of the text in the cell.
int LeftTextX(const RECT& cell, int cw);
int HeaderHoleX(const RECT& cell, int cw, int hole);

// Fills the cell with the background colour and writes the text at x, clipped to it.
void CellTextAt(const CardRow& row, int cell, int x, std::string_view text);
// Left placement.
void CellTextLeft(const CardRow& row, int cell, std::string_view text);
// Right placement: cw in from the right edge, never nearer the left edge than 2 pixels.
void CellTextRight(const CardRow& row, int cell, std::string_view text);
// Percentages sit 3 pixels in from the right edge.
void CellTextPercent(const CardRow& row, int cell, std::string_view text);
void CellEmpty(const CardRow& row, int cell);
// A number right placed; empty when it is 0 and zeros are not shown.
void CellNumberRight(const CardRow& row, int cell, int64_t value, bool showZero);
void CellNumberLeft(const CardRow& row, int cell, int64_t value, bool showZero);

// Fills a rectangle in one colour (keeps the background colour of the context).
void FillSolid(HDC dc, const RECT& rect, COLORREF color);

// Decimal text of a number into a small buffer.
struct NumberText {
  char text[24];
  int length;
  std::string_view View() const { return {text, static_cast<size_t>(length)}; }
};
NumberText FormatNumber(int64_t value);
