// The printed statistics report: the player, a summary, the score table and the
// performance table with a bar per percentage row, as the Statistics view shows them.
#include "stats_report.h"

#include <windows.h>
#include <commctrl.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "bounded_text.h"
#include "lcwin.h"
#include "shell/app_state.h"
#include "locale_text.h"
#include "print/print_job.h"
#include "print/print_layout.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "scorecard/card_gdi.h"
#include "stats_columns.h"
#include "stats_compute.h"

namespace {

// Positions in ScoreColumns. SC_DATE to SC_VS_PAR must stay consecutive, because ScoreTable loops
// over them and subtracts SC_DATE to index its array of four cell texts.
enum ScoreColumn { SC_TITLE, SC_DATE, SC_PAR, SC_SCORE, SC_VS_PAR, SC_COURSE };

// Selects the font only to measure it and puts the old one back, so callers keep their current
// font. Gives 0 when the metrics can't be read.
int LineHeightOf(HDC dc, HFONT font) {
  const HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA metrics{};
  const int height = GetTextMetricsA(dc, &metrics) ? metrics.tmHeight + metrics.tmExternalLeading : 0;
  SelectObject(dc, old);
  return height;
}

// Copies the base font's description and changes only the height and, if given, the face, so
// weight and character set carry over. A negative height asks GDI for a character height, without
// internal leading. The caller owns the new font; a null base gives null.
HFONT FontLike(HFONT base, int height, const char* face) {
  LOGFONTA description{};
  if (!base || !GetObjectA(base, sizeof description, &description)) return nullptr;
  description.lfHeight = height;
  if (face) CopyText(description.lfFaceName, sizeof description.lfFaceName, face);
  return CreateFontIndirectA(&description);
}

// What one print run needs: the context, the printable box, the fonts and their measures. The
// fonts are plain handles that this struct does not free. The printing methods take the y to start
// at, and those that return an int give the y to go on from, so the sections chain one below the
// other.
struct Report {
  HDC dc;
  RECT box;
  int dpiX, dpiY;
  HFONT text, bold, title, header, course, scale;
  int lt, lb, lh;  // line heights of the title, bold and header fonts
  int unit;        // column unit in pixels per four dialog units

  int Width(const StatsColumn& column) const { return ReportColumnPixels(column.widthDu, unit); }

  // Returns y if n more pixels end above the bottom, otherwise breaks the page and returns the
  // top. Touching the bottom counts as not fitting: with a bottom of 3000, y 2950 and n 50 go to a
  // new page, while n 49 stays.
  int Check(int y, int n) const {
    if (y + n < box.bottom) return y;
    PrintPageBreak();
    return box.top;
  }

  void Text(int x, int y, std::string_view text) const {
    TextOutA(dc, x, y, text.data(), static_cast<int>(text.size()));
  }

  // Measures in the font selected at the moment, so the font that will print the text has to be
  // selected before this or a right-aligned ColumnText.
  int TextWidth(std::string_view text) const {
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
  }

  // Right-aligned columns end two units inside their right edge.
  void ColumnText(std::string_view text, const StatsColumn& column, int x, int y) const {
    // The unit covers four dialog units, so the 8 taken off here are the two units of margin. The
    // text width is then subtracted to find where the text starts.
    if (column.format == LVCFMT_RIGHT) x += ReportColumnPixels(column.widthDu - 8, unit) - TextWidth(text);
    Text(x, y, text);
  }

  int Header(const StatsColumn (&columns)[STATS_TABLE_COLUMNS], int y) const {
    SelectObject(dc, header);
    int x = box.left;
    for (const StatsColumn& column : columns) {
      ColumnText(GetResString(column.titleId), column, x, y);
      x += Width(column);
    }
    return Check(y, lh) + lh;
  }

  // An eighth of an inch between sections, 75 pixels at 600 dpi. After a page break the gap is
  // still added below the top of the new page.
  int Gap(int y) const { return Check(y, dpiY / 8) + dpiY / 8; }

  int Summary(int y) const;
  int ScoreTable(int y) const;
  int PerfTable(int y) const;
  void Scale(int x, int y, int width) const;
};

// Prints three lines, each a bold label at the left edge and its value in the text font at x2: the
// report date, the span of the rounds played and the round counts.
int Report::Summary(int y) const {
  const int x2 = box.left + ReportColumnPixels(80, unit);
  char value[256] = "";
  for (int line = 0; line < 3; ++line) {
    const StatsTotals& t = StatsCurrent();
    size_t n = 0;
    UINT label = IDS_DATE_OF_REPORT;
    if (line == 0) {
      n = static_cast<size_t>(LocaleShortDate(value, sizeof value, LocalNow()));
    } else if (line == 1) {
      label = IDS_ROUNDS_PLAYED;
      // The range is built end to end in value: each returned length moves n on, and the next
      // piece is written at value + n. The finished text is printed by that count, so n must match
      // what was written.
      n = static_cast<size_t>(FormatRecordDate(value, 100, t.firstDate));
      n += CopyText(value + n, sizeof value - n, GetResString(IDS_DATE_RANGE_TO));
      n += static_cast<size_t>(FormatRecordDate(value + n, 100, t.lastDate));
    } else {
      label = IDS_TOTAL_ROUNDS;
      n = static_cast<size_t>(FormatResText(value, sizeof value, IDS_TOTAL_ROUNDS_COUNTS,
                                            t.roundCount, t.puttRoundCount));
    }
    SelectObject(dc, bold);
    Text(box.left, y, GetResString(label));
    y = Check(y, lb);
    SelectObject(dc, text);
    Text(x2, y, std::string_view(value, n));
    y += lb;
  }
  return y;
}

int Report::ScoreTable(int y) const {
  y = Header(ScoreColumns, y);
  for (int row = 0; row < SCORE_ROW_COUNT; ++row) {
    // Room for the whole row is secured before its first cell is printed, so a row's title and
    // cells share one page.
    y = Check(y, lb);
    int x = box.left;
    SelectObject(dc, bold);
    ColumnText(GetResString(ScoreRows()[row].titleId), ScoreColumns[SC_TITLE], x, y);
    x += Width(ScoreColumns[SC_TITLE]);
    SelectObject(dc, text);
    ScoreRowText cells{};
    ScoreRowCells(row, &cells);
    // Column by column from the Date column; empty cells print nothing.
    const std::array<std::string_view, 4> values = {FieldText(cells.date), FieldText(cells.par),
                                                    FieldText(cells.score), FieldText(cells.vsPar)};
    // x moves on for empty cells too, which keeps later cells under their headings. SC_PAR is 2
    // and SC_DATE is 1, so the par text is values[1].
    for (int c = SC_DATE; c <= SC_VS_PAR; ++c) {
      const std::string_view cell = values[c - SC_DATE];
      if (!cell.empty()) ColumnText(cell, ScoreColumns[c], x, y);
      x += Width(ScoreColumns[c]);
    }
    if (cells.course[0]) {
      SelectObject(dc, course);
      // Centres the smaller course font on the bold line: with line heights of 40 and 34 pixels
      // the course name starts 3 pixels lower.
      const int shift = (LineHeightOf(dc, bold) - LineHeightOf(dc, course)) / 2;
      ColumnText(FieldText(cells.course), ScoreColumns[SC_COURSE], x, y + shift);
      SelectObject(dc, text);
    }
    y += lb;
  }
  return y;
}

// Draws the scale under the bars: a bracket open at the top, reaching 2 pixels past the bar column
// on both sides, with the low label at its left and the high label ending at its right edge.
void Report::Scale(int x, int y, int width) const {
  PenHandle pen(CreatePen(PS_SOLID, 0, RGB(0, 0, 0)));
  const HGDIOBJ oldPen = SelectObject(dc, pen.Get());
  const HGDIOBJ oldFont = SelectObject(dc, scale);
  Text(x, y + 6, GetResString(IDS_PRINT_SCALE_LOW));
  const POINT points[4] = {{x - 2, y}, {x - 2, y + 4}, {x + width + 2, y + 4}, {x + width + 2, y}};
  Polyline(dc, points, 4);
  const char* high = GetResString(IDS_PRINT_SCALE_HIGH);
  Text(x + width + 2 - TextWidth(high), y + 6, high);
  SelectObject(dc, oldFont);
  // The pen must leave the context before PenHandle deletes it on return, since GDI does not
  // delete a pen that is still selected.
  SelectObject(dc, oldPen);
}

// Prints the performance rows with a bar after the cells where PerfBarFraction gives one. Rows
// without a title are spacers, and one that directly follows a percentage row also carries the
// scale.
int Report::PerfTable(int y) const {
  y = Header(PerfColumns, y);
  GdiObject<HBRUSH> brush(CreateSolidBrush(RGB(0, 0, 0)));
  const int barWidth = Width(PerfColumns[STATS_TABLE_COLUMNS - 1]);  // "All graph"
  bool previousPercent = false;
  for (int row = 0; row < PERF_ROW_COUNT; ++row) {
    const PerfRow& perf = PerfRows()[row];
    y = Check(y, lb);
    int x = box.left;
    SelectObject(dc, bold);
    Text(x, y, GetResString(perf.titleId));
    x += ReportColumnPixels(90, unit);
    SelectObject(dc, text);
    // Par class c belongs in column c + 1, as column 0 holds the title. After the loop x stands
    // past the last class, where the bar and the scale begin.
    for (int c = PAR_CLASS_3; c <= PAR_CLASS_ALL; ++c) {
      char cell[32] = "";
      const int n = PerfCellText(row, c, cell, sizeof cell);
      if (n > 0) ColumnText(std::string_view(cell, static_cast<size_t>(n)), PerfColumns[c + 1], x, y);
      x += Width(PerfColumns[c + 1]);
    }
    int numerator = 0, denominator = 0;
    if (PerfBarFraction(row, &numerator, &denominator)) {
      const RECT bar{x, y + 2, ReportBarRight(x, barWidth, numerator, denominator), y + lb - 2};
      // An empty bar stays empty: some printer drivers paint a hairline for it.
      if (bar.right > bar.left) FillRect(dc, &bar, brush.Get());
    }
    if (perf.titleId != 0) {
      y += lb;
    } else {
      // Only the spacer that closes the percentages gets the scale: row 23 follows a percentage
      // row, while row 6 follows the penalty average and is just a gap of a sixteenth of an inch.
      if (previousPercent) Scale(x, y, barWidth);
      y += dpiY / 16;
    }
    previousPercent = perf.percent;
  }
  return y;
}

// Prints the sections from top to bottom, handing y from one to the next. With player 0 nothing is
// drawn. If the player's record can't be read, only the name is left out.
void PrintReport(Report& report, int playerId) {
  HDC dc = report.dc;
  const HGDIOBJ oldFont = SelectObject(dc, report.bold);
  // The layout counts on y being the top of the text and on each call using its own coordinates,
  // so the alignment is set here and restored at the end.
  const UINT oldAlign = SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  if (playerId != 0) {
    int y = report.box.top;
    PlayerRecord player{};
    if (LcWinGetRecordByID(RECORD_PLAYER, &player, playerId)) {
      y = report.Check(y, report.lt);
      SelectObject(dc, report.title);
      report.Text(report.box.left, y, FieldText(player.fullName));
      y += report.lt;
    }
    y = report.Summary(y);
    y = report.Gap(y);
    y = report.ScoreTable(y);
    y = report.Gap(y);
    report.PerfTable(y);
  }
  if (oldAlign != GDI_ERROR) SetTextAlign(dc, oldAlign);
  SelectObject(dc, oldFont);
}

}  // namespace



// Runs the whole job: begin, measure, print, end. Nothing is printed if the job does not begin;
// once it has begun, EndPrintJob is reached even when no context was obtained.
void PrintStatsReport(int playerId) {
  char name[64] = "";
  LoadResText(IDS_STATS_DOCUMENT, name, sizeof name);
  int selectionOnly = 0;
  if (!BeginPrintJob(MainWindow(), name, 0, &selectionOnly)) return;
  Report report{};
  report.dc = BeginStatsReport(&report.box, &report.dpiX, &report.dpiY,
                               ReportFontRequest{&report.text, &report.bold, nullptr, &report.title, nullptr});
  if (report.dc) {
    report.box.bottom -= report.dpiY / 4;
    // Point sizes turned into printer pixels, at 72 points to the inch. At 600 dpi p1, p2 and h
    // are 8, 17 and 83, so the header font is 91 pixels high, the course font 75 and the scale
    // font 58.
    const int p1 = MulDiv(1, report.dpiY, 72);
    const int p2 = MulDiv(2, report.dpiY, 72);
    const int h = MulDiv(10, report.dpiY, 72);
    // These three handles own their fonts and must outlive PrintReport, which uses the raw handles
    // kept in the report. It selects the old font again before they are destroyed at the end of
    // the block.
    FontHandle header(FontLike(report.bold, -(h + p1), "Arial"));
    FontHandle course(FontLike(report.text, -(h - p1), nullptr));
    FontHandle scale(FontLike(report.text, -(h - p1 - p2), nullptr));
    report.header = header.Get();
    report.course = course.Get();
    report.scale = scale.Get();
    // Line heights are needed before any printing, because Check decides on page breaks with them.
    report.lt = LineHeightOf(report.dc, report.title);
    report.lb = LineHeightOf(report.dc, report.bold);
    report.lh = LineHeightOf(report.dc, report.header);
    TEXTMETRICA headerMetrics{};
    const HGDIOBJ old = SelectObject(report.dc, report.header);
    GetTextMetricsA(report.dc, &headerMetrics);
    SelectObject(report.dc, old);
    report.unit = ReportColumnUnit(report.box.right - report.box.left, report.dpiX,
                                   headerMetrics.tmAveCharWidth);
    PrintReport(report, playerId);
  }
  EndPrintJob();
}
