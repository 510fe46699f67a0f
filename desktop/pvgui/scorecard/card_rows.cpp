/*
 * Draws the single rows of a card by turning hole tables, player results and game results into
 * texts, sums and marks over one shared cell layout. Rows with OUT, IN and TOT figures of their
 * own add them up in NineSums, while the greens, fairways and sand rows first fill a MarkRow and
 * leave cells and percentage to DrawMarkRow. Colours are not passed in: text and background come
 * from the device context and the grid from CardGridColor, so the caller sets them beforehand.
 * Header, tee, par and handicap rows get a grid only in print; the others have it on screen too.
 */
#include "card_rows.h"

#include <array>

#include "card_colors.h"
#include "card_gdi.h"
#include "card_text.h"
#include "games/game_engine.h"
#include "games/hole_scoring.h"
#include "resources/resource.h"
#include "scorecard.h"

namespace {

// Sums of a hole table over the front nine, the back nine and all 18 holes.
struct NineSums {
  // 64 bits wide, so that 18 values of 32 bits cannot overflow the sums.
  int64_t out = 0;
  int64_t in = 0;
  int64_t Total() const { return out + in; }
  // The conditional picks the variable that is added to: index 8 (hole 9) still goes to out, index
  // 9 to in.
  void Add(int hole, int64_t value) { (hole < 9 ? out : in) += value; }
};

NineSums SumHoles(const int32_t (&values)[HOLE_COUNT]) {
  NineSums sums;
  for (int h = 0; h < HOLE_COUNT; ++h) sums.Add(h, values[h]);
  return sums;
}

// A sum of 0 leaves its cell empty, so an unplayed nine shows no figure.
void DrawSumsRight(const CardRow& row, const NineSums& sums) {
  CellNumberRight(row, CELL_OUT, sums.out, false);
  CellNumberRight(row, CELL_IN, sums.in, false);
  CellNumberRight(row, CELL_TOT, sums.Total(), false);
}

void EmptyCells(const CardRow& row, int first, int last) {
  for (int cell = first; cell <= last; ++cell) CellEmpty(row, cell);
}

void GridIfPrinting(const CardRow& row, int print) {
  if (print) DrawRowGrid(row.dc, RowRect(row), row.cw);
}

// A mark square centred in a hole cell: filled in the grid colour, or hollow (its
// inside back in the row's background colour).
void DrawMark(const CardRow& row, int hole, bool filled) {
  const RECT cell = row.Cell(HoleCell(hole));
  // Four fifths of a character, rounded down: cw 7 gives a side of 5, and with rh 17 the square
  // starts 6 pixels below the cell's top.
  const int side = (4 * row.cw) / 5;
  RECT mark;
  mark.left = cell.left + ((cell.right - cell.left) - side) / 2;
  mark.top = cell.top + (row.rh - side) / 2;
  mark.right = mark.left + side;
  mark.bottom = mark.top + side;
  FillSolid(row.dc, mark, CardGridColor());
  if (!filled) {
    // Painting the inside over the full square leaves a border one pixel wide; a side of 5 keeps
    // an inside of 3.
    const RECT inside{mark.left + 1, mark.top + 1, mark.right - 1, mark.bottom - 1};
    FillSolid(row.dc, inside, GetBkColor(row.dc));
  }
}

// Which holes carry a mark, and how many holes counted towards the percentage.
struct MarkRow {
  // A filled mark needs shown set as well, since filled is looked at only for shown holes.
  std::array<bool, HOLE_COUNT> shown{};  // a mark is drawn
  std::array<bool, HOLE_COUNT> filled{};
  NineSums counted;  // filled marks
  int64_t eligible = 0;
};

void DrawMarkRow(const CardRow& row, unsigned labelId, const MarkRow& marks) {
  CellTextLeft(row, CELL_LABEL, CardText(labelId).View());
  for (int h = 0; h < HOLE_COUNT; ++h) {
    // The cell is cleared first because a mark covers only its middle.
    CellEmpty(row, HoleCell(h));
    if (marks.shown[h]) DrawMark(row, h, marks.filled[h]);
  }
  DrawSumsRight(row, marks.counted);
  // The division rounds down: 5 of 14 gives 500 / 14 = 35. Without an eligible hole the row shows
  // 0 instead of dividing by zero.
  const int64_t percent = marks.eligible > 0 ? marks.counted.Total() * 100 / marks.eligible : 0;
  NumberText text = FormatNumber(percent);
  // Counted holes are a subset of the eligible ones, so the number is at most 100 and the buffer
  // has room for the sign and the terminator.
  text.text[text.length++] = '%';
  text.text[text.length] = 0;
  CellTextPercent(row, CELL_HCP, text.View());
  CellEmpty(row, CELL_NET);
  DrawRowGrid(row.dc, RowRect(row), row.cw);
}

}  // namespace

RECT RowRect(const CardRow& row) {
  return RECT{row.left, row.top, row.left + CardWidth(row.cw), row.top + row.rh};
}

void DrawRowGrid(HDC dc, const RECT& row, int cw) {
  // One polyline per cell: along the bottom gap row, then up the gap column after it.
  constexpr int lines = 1 + CARD_CELL_COUNT;
  // Two points for the line at the left edge and three for each cell: 2 + 3 * 24 = 74 points in 25
  // polylines, drawn with one call.
  std::array<POINT, 2 + 3 * CARD_CELL_COUNT> points;
  std::array<DWORD, lines> counts;
  const int bottom = row.bottom;
  int n = 0;
  points[n++] = POINT{row.left - 1, bottom};
  // Vertical lines run up to top - 1, the gap row of the row above, so that the columns of
  // successive rows join.
  points[n++] = POINT{row.left - 1, row.top - 1};
  counts[0] = 2;
  int x = row.left;
  for (int cell = 0; cell < CARD_CELL_COUNT; ++cell) {
    // After the label x stands on a gap column, so each later cell needs one pixel more to reach
    // the next. With cw 7 the label's gap is at left + 105 and that of hole 1 at left + 134.
    const int width = CellWidthInChars(cell) * cw + (cell == CELL_LABEL ? 0 : 1);
    points[n++] = POINT{x, bottom};
    points[n++] = POINT{x + width, bottom};
    points[n++] = POINT{x + width, row.top - 1};
    counts[1 + cell] = 3;
    x += width;
  }
  const HGDIOBJ pen = GetStockObject(DC_PEN);
  // The stock pen needs no deleting, but its colour belongs to the context, so the old one is kept
  // and put back.
  const COLORREF oldColor = SetDCPenColor(dc, CardGridColor());
  {
    SelectedObject selected(dc, pen);
    PolyPolyline(dc, points.data(), counts.data(), lines);
  }
  SetDCPenColor(dc, oldColor);
}

// The line lies on the row's own top pixel row, so the caller has to move the row down by one
// before drawing cells.
void DrawRuleLine(HDC dc, const RECT& row) {
  const POINT points[2] = {{row.left - 1, row.top}, {row.right - 1, row.top}};
  const COLORREF oldColor = SetDCPenColor(dc, CardGridColor());
  {
    SelectedObject selected(dc, GetStockObject(DC_PEN));
    Polyline(dc, points, 2);
  }
  SetDCPenColor(dc, oldColor);
}

void DrawHeaderRow(const CardRow& row, int print) {
  CellTextLeft(row, CELL_LABEL, CARD_TEXT_HOLE);
  for (int h = 0; h < HOLE_COUNT; ++h) {
    const int cell = HoleCell(h);
    CellTextAt(row, cell, HeaderHoleX(row.Cell(cell), row.cw, h), FormatNumber(h + 1).View());
  }
  CellTextLeft(row, CELL_OUT, CARD_TEXT_OUT);
  CellTextLeft(row, CELL_IN, CARD_TEXT_IN);
  CellTextLeft(row, CELL_TOT, CARD_TEXT_TOT);
  CellTextLeft(row, CELL_HCP, CARD_TEXT_HCP);
  CellTextLeft(row, CELL_NET, CARD_TEXT_NET);
  GridIfPrinting(row, print);
}

void DrawTeeRow(const CardRow& row, int print, std::string_view name,
                const int32_t (&lengths)[HOLE_COUNT]) {
  CellTextLeft(row, CELL_LABEL, name);
  for (int h = 0; h < HOLE_COUNT; ++h) CellNumberLeft(row, HoleCell(h), lengths[h], false);
  const NineSums sums = SumHoles(lengths);
  CellNumberLeft(row, CELL_OUT, sums.out, false);
  CellNumberLeft(row, CELL_IN, sums.in, false);
  CellNumberLeft(row, CELL_TOT, sums.Total(), false);
  EmptyCells(row, CELL_HCP, CELL_NET);
  GridIfPrinting(row, print);
}

void DrawParRow(const CardRow& row, int print, const int32_t (&pars)[HOLE_COUNT]) {
  CellTextLeft(row, CELL_LABEL, CARD_TEXT_PAR);
  for (int h = 0; h < HOLE_COUNT; ++h) CellNumberRight(row, HoleCell(h), pars[h], false);
  DrawSumsRight(row, SumHoles(pars));
  EmptyCells(row, CELL_HCP, CELL_NET);
  GridIfPrinting(row, print);
}

void DrawHandicapRow(const CardRow& row, int print, const int32_t (&indexes)[HOLE_COUNT]) {
  CellTextLeft(row, CELL_LABEL, CARD_TEXT_HANDICAP);
  for (int h = 0; h < HOLE_COUNT; ++h) CellNumberRight(row, HoleCell(h), indexes[h], false);
  EmptyCells(row, CELL_OUT, CELL_OUT);
  EmptyCells(row, CELL_IN, CELL_NET);
  GridIfPrinting(row, print);
}

void DrawPlayerRow(const CardRow& row, std::string_view name, const RoundRecord& round,
                   int seat, HFONT font) {
  {
    // The font applies to the name alone; the figures keep the context's font. A null font changes
    // nothing.
    SelectedObject selected(row.dc, font);
    CellTextLeft(row, CELL_LABEL, name);
  }
  const RoundPlayer& player = round.players[seat];
  NineSums gross;
  int64_t strokesGiven = 0;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    CellNumberRight(row, HoleCell(h), player.strokes[h], false);
    gross.Add(h, player.strokes[h]);
    // Strokes are given only on holes with a score, so HCP and NET fit an unfinished round: 45
    // strokes on nine holes with 5 given there show 5 and 40.
    if (player.strokes[h] != 0)
      strokesGiven += HandicapStrokes(round, seat, h, player.courseHandicap);
  }
  DrawSumsRight(row, gross);
  CellNumberRight(row, CELL_HCP, strokesGiven, false);
  // The test is on the gross score, so a net of 0 is still printed while a seat without scores
  // gets an empty cell.
  if (gross.Total() != 0)
    CellNumberRight(row, CELL_NET, gross.Total() - strokesGiven, true);
  else
    CellEmpty(row, CELL_NET);
  DrawRowGrid(row.dc, RowRect(row), row.cw);
}

void DrawCountRow(const CardRow& row, const RoundRecord& round, int seat, CountKind kind) {
  const RoundPlayer& player = round.players[seat];
  const bool putts = kind == CountKind::Putts;
  const int32_t(&values)[HOLE_COUNT] = putts ? player.putts : player.penalties;
  CellTextLeft(row, CELL_LABEL, CardText(putts ? IDS_PUTTS : IDS_PENALTY_STROKES).View());
  // The last argument shows zeros for putts, where 0 is a result, and hides them for penalties.
  for (int h = 0; h < HOLE_COUNT; ++h) CellNumberRight(row, HoleCell(h), values[h], putts);
  DrawSumsRight(row, SumHoles(values));
  EmptyCells(row, CELL_HCP, CELL_NET);
  DrawRowGrid(row.dc, RowRect(row), row.cw);
}

void DrawGreensRow(const CardRow& row, const RoundRecord& round, int seat,
                   const int32_t (&pars)[HOLE_COUNT]) {
  const RoundPlayer& player = round.players[seat];
  MarkRow marks;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    // No strokes means the hole has not been played, so it does not lower the percentage.
    if (player.strokes[h] == 0) continue;
    ++marks.eligible;
    const int64_t toGreen = int64_t{player.strokes[h]} - player.putts[h];
    // A green counts as hit when it is reached with two strokes left to par: on a par 4, 4 strokes
    // with 2 putts give 2 and a mark, 5 with 2 putts give 3 and none.
    if (toGreen <= int64_t{pars[h]} - 2) {
      marks.shown[h] = marks.filled[h] = true;
      marks.counted.Add(h, 1);
    }
  }
  DrawMarkRow(row, IDS_GREENS_HIT, marks);
}

void DrawFairwaysRow(const CardRow& row, const RoundRecord& round, int seat,
                     const int32_t (&pars)[HOLE_COUNT]) {
  const RoundPlayer& player = round.players[seat];
  MarkRow marks;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    // Par 3s have no fairway to drive: they neither count nor carry a mark.
    if (player.strokes[h] == 0 || pars[h] <= 3) continue;
    ++marks.eligible;
    // The flag is looked at only on holes counted above, which keeps the percentage at 100 or
    // less.
    if (player.holeFlags[h] & HOLE_FAIRWAY) {
      marks.shown[h] = marks.filled[h] = true;
      marks.counted.Add(h, 1);
    }
  }
  DrawMarkRow(row, IDS_FAIRWAYS_DRIVEN, marks);
}

void DrawSandRow(const CardRow& row, const RoundRecord& round, int seat) {
  const RoundPlayer& player = round.players[seat];
  MarkRow marks;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    // Only holes with a bunker flag are eligible. Each gets a mark, filled for a save and hollow
    // otherwise; one save in three shows 33%.
    if (!(player.holeFlags[h] & HOLE_IN_BUNKER_MASK)) continue;
    ++marks.eligible;
    marks.shown[h] = true;
    if (player.holeFlags[h] & HOLE_SAND_SAVE) {
      marks.filled[h] = true;
      marks.counted.Add(h, 1);
    }
  }
  DrawMarkRow(row, IDS_SAND_SAVES, marks);
}

void DrawGameRow(const CardRow& row, const RoundRecord& round, const CourseRecord& course,
                 const GameEntry& game, int seat) {
  int perHole[HOLE_COUNT];
  // Used below as the OUT, IN and TOT figures, in that order.
  int totals[3];
  WalkGameCard(round, &course, game, seat, perHole, totals);
  const GameType* type = FindGameType(game.gameType);
  // An unknown game type is shown unsigned, like one that counts hole points.
  const bool isSigned = type != nullptr && !(type->flags & GAMETYPE_HOLE_POINTS);
  char text[32];
  auto value = [&](int cell, int v) {
    // The buffer is shared by all cells, so it is emptied to keep an earlier cell's text from
    // staying in it.
    text[0] = 0;
    FormatCardValue(v, text, sizeof text, isSigned);
    CellTextRight(row, cell, text);
  };
  CellTextLeft(row, CELL_LABEL, GameLabel(game));
  for (int h = 0; h < HOLE_COUNT; ++h) {
    if (game.firstHole <= h && h <= game.lastHole)
      value(HoleCell(h), perHole[h]);
    else
      CellEmpty(row, HoleCell(h));
  }
  // OUT needs a game that spans hole 9 (index 8) and IN one that ends on hole 18 (index 17). Holes
  // 0 to 17 show both, 0 to 8 only OUT, 9 to 17 only IN.
  if (game.firstHole <= 8 && 8 <= game.lastHole)
    value(CELL_OUT, totals[0]);
  else
    CellEmpty(row, CELL_OUT);
  if (game.lastHole == 17)
    value(CELL_IN, totals[1]);
  else
    CellEmpty(row, CELL_IN);
  value(CELL_TOT, totals[2]);
  const int handicap = game.handicap[seat];
  // A handicap of 0 is printed when the game is played with handicaps; otherwise the cell stays
  // empty.
  if (handicap != 0 || (game.options & GAME_OPT_HANDICAP))
    CellNumberRight(row, CELL_HCP, handicap, true);
  else
    CellEmpty(row, CELL_HCP);
  CellEmpty(row, CELL_NET);
  DrawRowGrid(row.dc, RowRect(row), row.cw);
}

void DrawBlankRow(CardRow* row) {
  const RECT rect = RowRect(*row);
  // Takes the background colour in force, so the caller decides whether the row looks like header
  // or body.
  FillSolid(row->dc, rect, GetBkColor(row->dc));
  DrawRowGrid(row->dc, rect, row->cw);
  row->top += row->rh + 1;
}
