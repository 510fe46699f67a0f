/*
 * Builds the statistics page as one HTML string from the shared totals that StatsCurrent returns.
 * StatsPageText writes the parts in page order: player, summary, score table, performance table.
 * Rounds must have been added and averages computed beforehand, since nothing here does either.
 * Player, round and course records are read through the library as needed, and a failed read
 * leaves out the player heading or blanks the cells concerned.
 */
#include "stats_page_text.h"

#include <array>
#include <cstdint>

#include "bounded_text.h"
#include "lcwin.h"
#include "pattern_text.h"
#include "resources/resource.h"
#include "stats_compute.h"
#include "core/util.h"

namespace {

struct Column {
  int titleId;
  bool right;
};

// Titles and alignment of the view's two statistics lists.
constexpr std::array<Column, 6> SCORE_COLUMNS = {{
    {IDS_SCORE_STATISTICS, false}, {IDS_DATE, false}, {IDS_PAR, true},
    {IDS_SCORE, true},             {IDS_VS_PAR, true}, {IDS_COURSE, false}}};
// The cells of a performance row are written in this order: title, the four par classes by
// ParClass value, then the bar. Changing one needs the other changed too.
constexpr std::array<Column, 6> PERF_COLUMNS = {{
    {IDS_PERFORMANCE_STATISTICS, false}, {IDS_PAR_3, true}, {IDS_PAR_4, true},
    {IDS_PAR_5, true},                   {IDS_ALL, true},   {IDS_ALL_GRAPH, false}}};

std::string RecordDate(RecordTime t) {
  char date[256];
  FormatRecordDate(date, static_cast<int>(sizeof date), t);
  return date;
}

// Writes nothing for id 0 or a player that cannot be read, so the page then goes straight from its
// heading to the summary.
void WritePlayer(HtmlPage& page, int playerId) {
  PlayerRecord player{};
  if (playerId == 0 || !LcWinGetRecordByID(RECORD_PLAYER, &player, playerId)) return;
  page.Put("<p>\n<font size=+1><b>");
  page.PutEscaped(FieldText(player.fullName));
  page.Put("</b></font><br>\n");
}

void WriteSummary(HtmlPage& page, const StatsTotals& t, std::string_view today,
                  const PageTexts& texts) {
  // The caller passes the closing tags with each row, which lets the last row close the table as
  // well.
  auto line = [&](int labelId, std::string_view value, std::string_view end) {
    page.Put("<tr><td><b>");
    page.Put(texts(labelId));
    page.Put("</b></td><td>&nbsp;&nbsp;</td><td>");
    page.Put(value);
    page.Put(end);
  };
  page.Put("<table cellpadding=1 cellspacing=0 border=0>\n");
  line(IDS_DATE_OF_REPORT, today, "</td></tr>\n");
  line(IDS_ROUNDS_PLAYED,
       RecordDate(t.firstDate) + texts(IDS_DATE_RANGE_TO) + RecordDate(t.lastDate),
       "</td></tr>\n");
  const std::string rounds = std::to_string(t.roundCount);
  const std::string putts = std::to_string(t.puttRoundCount);
  line(IDS_TOTAL_ROUNDS, FillPattern(texts(IDS_TOTAL_ROUNDS_COUNTS), {rounds, putts}),
       "</td></tr></table>\n<p>\n");
}

// The table's opening and its row of column titles; rightLead opens a right-aligned
// title cell, after closes every title.
void WriteTableHead(HtmlPage& page, const std::array<Column, 6>& columns,
                    std::string_view rightLead, std::string_view after, const PageTexts& texts) {
  // In a box of its own that scrolls sideways on a narrow screen, as the scorecard's card.
  page.Put("<div class=\"card\">\n<table border=1 cellpadding=1 cellspacing=0><tr>\n");
  for (const Column& column : columns) {
    // Only right-aligned columns take the caller's opening tag; it carries the padding that
    // differs between the two tables.
    page.Put(column.right ? rightLead : "<td>");
    page.Put("<b><font size=+1>&nbsp;");
    page.Put(HtmlSpaces(texts(column.titleId)));
    page.Put(after);
    page.Put("</font></b></td>\n");
  }
  page.Put("</tr>\n");
}

void WriteRowTitle(HtmlPage& page, int titleId, const PageTexts& texts) {
  page.Put("<tr><td><b>&nbsp;");
  page.Put(HtmlSpaces(titleId != 0 ? texts(titleId) : std::string()));
  page.Put("&nbsp;</b></td>\n");
}

// Writes the five cells after the title: date, par, score, against par, course. The numbers come
// from the mark itself, so they appear even if the round cannot be read; the date and course then
// become blank cells, which keeps the columns in line.
void WriteMarkCells(HtmlPage& page, const ScoreMark& mark) {
  RoundRecord round{};
  const bool haveRound = LcWinGetRecordByID(RECORD_ROUND, &round, mark.roundId) != 0;
  if (haveRound) {
    page.Put("<td>&nbsp;");
    page.Put(RecordDate(round.startTime));
    page.Put("&nbsp;</td>\n");
  } else {
    page.Put("<td>&nbsp;</td>\n");
  }
  // The score is not stored but derived: par 72 and -3 over par give 69. Widening before the
  // addition keeps the sum from overflowing 32 bits.
  for (int64_t value : {int64_t{mark.par}, int64_t{mark.par} + mark.overPar, int64_t{mark.overPar}}) {
    page.Put("<td align=right>&nbsp;");
    page.PutNumber(value);
    page.Put("&nbsp;</td>\n");
  }
  CourseRecord course{};
  // The course id comes from the round, so the course is looked up only when the round was read.
  if (haveRound && LcWinGetRecordByID(RECORD_COURSE, &course, round.courseId)) {
    page.Put("<td>&nbsp;");
    page.PutEscaped(FieldText(course.name));
    page.Put("&nbsp;</td>\n");
  } else {
    page.Put("<td>&nbsp;</td>\n");
  }
}

void WriteScoreTable(HtmlPage& page, const StatsTotals& t, const PageTexts& texts) {
  WriteTableHead(page, SCORE_COLUMNS, "<td align=right>&nbsp;&nbsp;", "&nbsp;", texts);
  for (const ScoreRow& row : ScoreRows()) {
    WriteRowTitle(page, row.titleId, texts);
    if (row.mark) {
      const ScoreMark& mark = t.*row.mark;
      // Par 0 marks a best or worst that was never set, and its row ends after the title.
      if (mark.par != 0) WriteMarkCells(page, mark);
    } else if (row.average) {
      const double value = t.*row.average;
      // An average of exactly 0 stands for no average and gives five blank cells. Otherwise the
      // value goes in the third cell after the title, under the score column, with two decimals.
      if (value != 0) {
        page.Put("<td>&nbsp;</td><td>&nbsp;</td><td align=right>&nbsp;");
        page.PutFixed(value, 2);
        page.Put("&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td>");
      } else {
        page.Put("<td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td>\n");
      }
    }
    page.Put("</tr>\n");
  }
  page.Put("</table>\n</div>\n");
}

// The page's cells read as the view's, with a no-break space where the view has the
// blank before a percent sign.
void WritePerfCell(HtmlPage& page, const StatsTotals& t, int rowIndex, const PerfRow& row,
                   int parClass) {
  // Label and blank rows have null member pointers, which must be tested before they are applied
  // to the totals. They get denominator 0 and so a blank cell, as does a class with nothing
  // counted.
  const int32_t denominator = row.numerator && row.denominator ? (t.*row.denominator)[parClass] : 0;
  char text[64];
  if (denominator == 0 || PerfCellText(rowIndex, parClass, text, sizeof text) == 0) {
    page.Put("<td>&nbsp;</td>\n");
    return;
  }
  std::string_view cell = text;
  // The percent sign is taken off with its blank and put back after a no-break space: "13 %"
  // becomes "13", then "&nbsp;%", so the two cannot part at a line end.
  const bool percent = row.percent && cell.size() >= 2 && cell.substr(cell.size() - 2) == " %";
  if (percent) cell.remove_suffix(2);
  page.Put("<td align=right valign=center>&nbsp;");
  page.Put(cell);
  if (percent) page.Put("&nbsp;%");
  page.Put("&nbsp;</td>\n");
}

void WriteBar(HtmlPage& page, int rowIndex) {
  int n = 0;
  int d = 0;
  const double f = PerfBarFraction(rowIndex, &n, &d) ? static_cast<double>(n) / d * 100 : 0;
  const auto width = static_cast<int64_t>(f);  // cut toward zero
  // A cell of width 0% is laid out as if it had no width at all, often half the
  // column: a share under one percent gets no bar, as in the view.
  if (width <= 0) {
    page.Put("&nbsp;");
    return;
  }
  page.Put("<table width=\"100%\" cellpadding=0 cellspacing=0 border=0><tr>\n<td width=\"");
  page.PutNumber(width);
  page.Put("%\" bgcolor=black>&nbsp;</td>\n<td>&nbsp;</td></tr></table>\n");
}

void WritePerfTable(HtmlPage& page, const StatsTotals& t, const PageTexts& texts) {
  page.Put("<p>\n");
  WriteTableHead(page, PERF_COLUMNS, "<td align=right>&nbsp;&nbsp;&nbsp;", "&nbsp;&nbsp;", texts);
  const auto& rows = PerfRows();
  // The index is passed along with the row because the cell text and the bar are looked up by row
  // number, so it must stay the row's position in PerfRows.
  for (int r = 0; r < PERF_ROW_COUNT; ++r) {
    WriteRowTitle(page, rows[r].titleId, texts);
    for (int parClass = 0; parClass < PAR_CLASS_COUNT; ++parClass)
      WritePerfCell(page, t, r, rows[r], parClass);
    page.Put("<td>");
    WriteBar(page, r);
    page.Put("</td>\n</tr>\n");
  }
  page.Put("</table>\n</div>\n");
}

}  // namespace

std::string StatsPageText(int playerId, std::string_view today, const PageTexts& texts) {
  const StatsTotals& t = StatsCurrent();
  HtmlPage page;
  PutPageHead(page, "Pinvale Statistics");
  page.Put("<h2>Pinvale Statistics</h2>\n");
  WritePlayer(page, playerId);
  WriteSummary(page, t, today, texts);
  WriteScoreTable(page, t, texts);
  WritePerfTable(page, t, texts);
  page.Put("</body>\n</html>\n");
  return page.Text();
}
