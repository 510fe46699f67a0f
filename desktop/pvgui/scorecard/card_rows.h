// The rows of a card. Each drawer fills all 24 cells of its row; the caller moves to
// the next row, except for DrawBlankRow, which moves the row itself.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "card_cells.h"
#include "records.h"

// Grid of one row in the grid colour: a line left of the first cell, then for each
// cell the free pixel row below it and the free pixel column after it.
void DrawRowGrid(HDC dc, const RECT& row, int cw);
// A line in the grid colour along the top of the row, across the card.
void DrawRuleLine(HDC dc, const RECT& row);

void DrawHeaderRow(const CardRow& row, int print);
void DrawTeeRow(const CardRow& row, int print, std::string_view name,
                const int32_t (&lengths)[HOLE_COUNT]);
void DrawParRow(const CardRow& row, int print, const int32_t (&pars)[HOLE_COUNT]);
void DrawHandicapRow(const CardRow& row, int print, const int32_t (&indexes)[HOLE_COUNT]);
void DrawPlayerRow(const CardRow& row, std::string_view name, const RoundRecord& round,
                   int seat, HFONT font);
enum class CountKind { Putts, Penalties };
void DrawCountRow(const CardRow& row, const RoundRecord& round, int seat, CountKind kind);
void DrawGreensRow(const CardRow& row, const RoundRecord& round, int seat,
                   const int32_t (&pars)[HOLE_COUNT]);
void DrawFairwaysRow(const CardRow& row, const RoundRecord& round, int seat,
                     const int32_t (&pars)[HOLE_COUNT]);
void DrawSandRow(const CardRow& row, const RoundRecord& round, int seat);
void DrawGameRow(const CardRow& row, const RoundRecord& round, const CourseRecord& course,
                 const GameEntry& game, int seat);
void DrawBlankRow(CardRow* row);

// The RECT of a row: (left, top, left + card width, top + rh).
RECT RowRect(const CardRow& row);
