/*
 * Fills and draws the two statistics tables, whose lists keep no text themselves. The refresh
 * functions format the current totals into g_score and g_perf, StatsTableItem answers the lists'
 * requests from there, and DrawStatsTableRow asks the list for that text again while painting.
 * Bars are not stored: they are worked out from the totals at each paint. The first refresh of a
 * table must insert its rows, since that loads the titles and tells the list its row count. After
 * that, a refresh has to follow each change of the totals for text and bars to agree.
 */
#include "stats_tables.h"

#include <commctrl.h>

#include <array>
#include <cstdint>

#include "bounded_text.h"
#include "kit/dpi_scale.h"
#include "kit/gdi_text.h"
#include "kit/res_text.h"
#include "kit/ui_font.h"
#include "resources/resource.h"
#include "stats/stats_columns.h"
#include "stats/stats_compute.h"

namespace {

// Pixel sizes at 96 dpi, scaled for the table's screen.
constexpr int ROW_IMAGE_WIDTH = 4;
constexpr int ROW_HEIGHT = 15;
constexpr int TEXT_SIZE = 256;
constexpr int LEFT_TEXT_INSET = 8;  // left-aligned cells after column 0

constexpr int CELL_SIZE = 40;
using CellText = std::array<char, CELL_SIZE>;

// The tables hold no items of their own: the list asks for each cell's text, which is
// kept here from the last refresh, so a refresh repaints each table once.
template <int Rows>
struct TableTexts {
  // Titles are loaded only when rows are inserted, cells at each refresh. Cells are indexed by
  // list column, but column 0 is answered from the titles.
  std::array<std::array<char, TEXT_SIZE>, Rows> titles{};
  std::array<std::array<CellText, STATS_TABLE_COLUMNS>, Rows> cells{};
};
TableTexts<SCORE_ROW_COUNT> g_score;
TableTexts<PERF_ROW_COUNT> g_perf;

// The titles are loaded before the count is set, so they are in place when the list begins to ask
// for rows.
template <typename Table, typename Rows>
void InsertRows(HWND list, Table& table, const Rows& rows) {
  for (size_t i = 0; i < rows.size(); ++i)
    LoadResText(rows[i].titleId, table.titles[i].data(), static_cast<int>(table.titles[i].size()));
  SendMessageA(list, LVM_SETITEMCOUNT, rows.size(), 0);
}

template <int Rows>
void ServeCell(const TableTexts<Rows>& table, LVITEMA& item) {
  if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
  // A request outside the table gets an empty text, so the list does not show whatever its buffer
  // held before.
  if (item.iItem < 0 || item.iItem >= Rows || item.iSubItem < 0 ||
      item.iSubItem >= STATS_TABLE_COLUMNS) {
    item.pszText[0] = 0;
    return;
  }
  const char* text = item.iSubItem == 0 ? table.titles[item.iItem].data()
                                        : table.cells[item.iItem][item.iSubItem].data();
  CopyText(item.pszText, static_cast<size_t>(item.cchTextMax), text);
}

void SetCell(CellText& cell, const char* text) { CopyText(cell.data(), cell.size(), text); }

// The control id alone decides between the tables: a list with any other id is served and drawn as
// the score table.
bool IsPerfTable(HWND list) { return GetDlgCtrlID(list) == IDC_STATS_PERF; }

const StatsColumn* ColumnsOf(HWND list) { return IsPerfTable(list) ? PerfColumns : ScoreColumns; }

// Restores what a row's drawing selected into the context.
class RowColours {
 public:
  // Each call returns the value it replaces, and the destructor puts these back. A null font
  // leaves the context's font alone.
  RowColours(HDC dc, HFONT font, COLORREF text, COLORREF back)
      : dc_(dc),
        font_(font ? static_cast<HFONT>(SelectObject(dc, font)) : nullptr),
        text_(SetTextColor(dc, text)),
        back_(SetBkColor(dc, back)) {}
  ~RowColours() {
    if (font_) SelectObject(dc_, font_);
    SetTextColor(dc_, text_);
    SetBkColor(dc_, back_);
  }
  RowColours(const RowColours&) = delete;
  RowColours& operator=(const RowColours&) = delete;

 private:
  HDC dc_;
  HFONT font_;
  COLORREF text_, back_;
};

// A context of the list window, taken only when the request's cannot be trusted.
class ListDc {
 public:
  // With own set, takes a context from the list and releases it in the destructor; a given context
  // stays with whoever passed it. get() can be null if GetDC fails.
  ListDc(HWND list, HDC given, bool own) : list_(list), dc_(own ? GetDC(list) : given), own_(own) {}
  ~ListDc() {
    if (own_ && dc_) ReleaseDC(list_, dc_);
  }
  ListDc(const ListDc&) = delete;
  ListDc& operator=(const ListDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND list_;
  HDC dc_;
  bool own_;
};

// An opaque text call with no characters paints the rectangle in the current background colour, so
// RowColours must already be in force.
void FillBack(HDC dc, const RECT& rect) {
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, "", 0, nullptr);
}

// Paints background and text in a single call, clipped to the cell. The text is centred
// vertically: 14 pixels in a 20 pixel row start 3 below the top. Text taller than the row starts
// at the top and loses its lower part.
void DrawCellText(HDC dc, const RECT& cell, int x, const char* text) {
  const int length = lstrlenA(text);
  SIZE extent{};
  GetTextExtentPoint32A(dc, text, length, &extent);
  const int height = cell.bottom - cell.top;
  const int y = extent.cy < height ? cell.top + (height - extent.cy) / 2 : cell.top;
  ExtTextOutA(dc, x, y, ETO_OPAQUE | ETO_CLIPPED, &cell, text, static_cast<UINT>(length), nullptr);
}

void DrawBar(HDC dc, const RECT& cell, int row, UINT dpi) {
  // The background comes first, because rows without a bar return right after it and would
  // otherwise keep old pixels.
  FillBack(dc, cell);
  int numerator = 0, denominator = 0;
  if (!PerfBarFraction(row, &numerator, &denominator)) return;
  const int side = ScaleToDpi(4, dpi);
  RECT bar{cell.left + side, cell.top + ScaleToDpi(1, dpi), cell.right - side,
           cell.bottom - ScaleToDpi(2, dpi)};
  if (bar.right <= bar.left || bar.bottom <= bar.top) return;
  bar.right = BarRight(bar.left, bar.right, numerator, denominator);
  if (bar.right <= bar.left) return;
  FillRect(dc, &bar, GetSysColorBrush(COLOR_3DFACE));
  // The face colour can be close to the list's background: a shadow edge keeps the bar
  // readable.
  FrameRect(dc, &bar, GetSysColorBrush(COLOR_3DSHADOW));
}

}  // namespace

void InitStatsTable(HWND list, bool performance) {
  ListView_SetExtendedListViewStyle(list, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  SetStatsTableDpi(list, WindowDpi(list));
  InsertStatsColumns(list, performance ? PerfColumns : ScoreColumns, STATS_TABLE_COLUMNS);
}

// Also serves a later change of dpi. The list hands back the image list it held and no longer
// frees it, so it is destroyed here.
void SetStatsTableDpi(HWND list, UINT dpi) {
  SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(MessageFontForDpi(dpi)), FALSE);
  // An empty image list only to make the rows 15 pixels high; the list destroys it.
  HIMAGELIST rows =
      ImageList_Create(ScaleToDpi(ROW_IMAGE_WIDTH, dpi), ScaleToDpi(ROW_HEIGHT, dpi), ILC_COLOR, 0, 1);
  if (HIMAGELIST old = ListView_SetImageList(list, rows, LVSIL_SMALL)) ImageList_Destroy(old);
}

void RefreshScoreTable(HWND list, bool insertRows) {
  // The average rows read values that this call computes, so it must run before ScoreRowCells.
  StatsComputeAverages();
  const auto& rows = ScoreRows();
  if (insertRows) InsertRows(list, g_score, rows);
  for (int i = 0; i < SCORE_ROW_COUNT; ++i) {
    ScoreRowText cells;
    ScoreRowCells(i, &cells);
    auto& row = g_score.cells[i];
    // The indices are list columns: 1 date, 2 par, 3 score, 4 against par, 5 course.
    SetCell(row[3], cells.score);
    if (!rows[i].mark) continue;  // an average row has only its score
    SetCell(row[1], cells.date);
    SetCell(row[2], cells.par);
    SetCell(row[4], cells.vsPar);
    SetCell(row[5], cells.course);
  }
  InvalidateRect(list, nullptr, TRUE);
}

// PerfCellText writes straight into the stored cells and empties each one first, so a value that
// no longer exists does not linger. Par class c goes to column c + 1, after the title.
void RefreshPerfTable(HWND list, bool insertRows) {
  if (insertRows) InsertRows(list, g_perf, PerfRows());
  for (int i = 0; i < PERF_ROW_COUNT; ++i)
    for (int c = 0; c < PAR_CLASS_COUNT; ++c)
      PerfCellText(i, c, g_perf.cells[i][c + 1].data(), g_perf.cells[i][c + 1].size());
  InvalidateRect(list, nullptr, TRUE);  // the bars too
}

void StatsTableItem(HWND list, NMLVDISPINFOA* info) {
  if (IsPerfTable(list))
    ServeCell(g_perf, info->item);
  else
    ServeCell(g_score, info->item);
}

// The larger of the scaled 15 pixel row and the height of the message font: at 96 dpi a font 16
// pixels high gives 16. Without a context or metrics the scaled height is used.
UINT StatsTableRowHeight(HWND dialog) {
  // The tables' own font may not be set yet: the list asks while it is being made.
  const int images = ScaleForWindow(dialog, ROW_HEIGHT);
  HDC dc = GetDC(dialog);
  if (!dc) return static_cast<UINT>(images);
  HFONT font = WindowMessageFont(dialog);
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  TEXTMETRICA metrics{};
  const bool measured = GetTextMetricsA(dc, &metrics) != 0;
  if (old) SelectObject(dc, old);
  ReleaseDC(dialog, dc);
  return static_cast<UINT>(measured && metrics.tmHeight > images ? metrics.tmHeight : images);
}

// Scales the width by the fraction, rounding down: from 10 to 110 with 3 of 8 the bar ends at 47.
// The 64-bit values keep the product, and the sign change of a negative denominator, from
// overflowing.
int BarRight(int left, int right, int numerator, int denominator) {
  if (denominator == 0 || right <= left) return left;
  int64_t n = numerator, d = denominator;
  if (d < 0) n = -n, d = -d;
  if (n < 0) n = 0;  // a negative count has no bar
  if (n > d) n = d;  // more than the whole (penalty strokes over holes) fills the cell
  return left + static_cast<int>((int64_t{right - left} * n) / d);
}

void DrawStatsTableRow(HWND dialog, const DRAWITEMSTRUCT& request) {
  // A request about the focus alone is skipped; the frame is drawn at the end of a full draw.
  if (!(request.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return;
  HWND list = request.hwndItem;
  const int row = static_cast<int>(request.itemID);
  RECT probe{};
  // On input this message takes the sub-item in top and the wanted part in left. If right is still
  // 0 afterwards, the row is drawn through a context of the list's own.
  probe.top = 1;  // the sub-item to measure
  probe.left = LVIR_BOUNDS;
  probe.right = 0;
  SendMessageA(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&probe));
  ListDc dc(list, request.hDC, probe.right == 0);
  if (!dc.get()) return;

  const bool focused = GetFocus() == list;
  // A selected row is highlighted only while the list has the focus; otherwise it looks like the
  // others.
  const bool highlight = (request.itemState & ODS_SELECTED) && focused;
  const COLORREF text = highlight ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ListView_GetTextColor(list);
  const COLORREF back = highlight ? GetSysColor(COLOR_HIGHLIGHT) : ListView_GetBkColor(list);
  const UINT dpi = WindowDpi(list);
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0));
  if (!font) font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
  // Must come before any cell is drawn: the fills use its background colour, and right-aligned
  // cells are measured in its font.
  RowColours state(dc.get(), font, text, back);

  const StatsColumn* columns = ColumnsOf(list);
  const bool perf = IsPerfTable(list);
  const RECT& item = request.rcItem;
  const int inset = DialogXToPixelsForDpi(4, dpi);
  const int leftInset = ScaleToDpi(LEFT_TEXT_INSET, dpi);
  int x = item.left;
  for (int c = 0; c < STATS_TABLE_COLUMNS; ++c) {
    // Widths are asked for at each draw, so the cells follow columns that have been resized.
    const int width = ListView_GetColumnWidth(list, c);
    const RECT cell{x, item.top, x + width, item.bottom};
    x += width;
    if (perf && columns[c].titleId == IDS_ALL_GRAPH) {
      DrawBar(dc.get(), cell, row, dpi);
      continue;
    }
    std::array<char, TEXT_SIZE> cellText{};
    ListView_GetItemText(list, row, c, cellText.data(), static_cast<int>(cellText.size()));
    int textX = cell.left + leftInset;
    if (c == 0)
      textX = cell.left + inset;
    else if (columns[c].format == LVCFMT_RIGHT)
      textX = cell.right - TextWidth(dc.get(), cellText.data()) - inset;
    DrawCellText(dc.get(), cell, textX, cellText.data());
  }
  // Paints what is left of the row to the right of the last column.
  if (x < item.right) FillBack(dc.get(), RECT{x, item.top, item.right, item.bottom});
  if ((request.itemState & ODS_FOCUS) && focused) {
    RECT frame{item.left, item.top, item.right - 1, item.bottom - 1};
    // DrawFocusRect inverts pixels, so a second call would erase the frame. It comes last, on a
    // freshly painted row.
    DrawFocusRect(dc.get(), &frame);
  }
}
