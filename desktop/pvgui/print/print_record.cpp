#include "print/print_record.h"

#include <algorithm>
#include <string>
#include <vector>

#include "print/print_job.h"
#include "print/print_layout.h"
#include "print/print_scope.h"

namespace {

int TextWidth(HDC dc, const std::string& text) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// A line of cells in their columns, each clipped to its column: numbers end a gap short
// of the next column, the rest start at the column's left edge.
void PrintCells(HDC dc, const std::vector<std::string>& cells, const std::vector<int>& left,
                const std::vector<bool>& numbers, int right, int gap, int y, int height) {
  for (size_t c = 0; c < cells.size() && c < left.size(); ++c) {
    const int end = c + 1 < left.size() ? left[c + 1] : right;
    const RECT clip{left[c], y, end, y + height};
    const int x = c < numbers.size() && numbers[c] ? std::max(left[c], end - gap - TextWidth(dc, cells[c])) : left[c];
    ExtTextOutA(dc, x, y, ETO_CLIPPED, &clip, cells[c].c_str(), static_cast<UINT>(cells[c].size()), nullptr);
  }
}

// A new page, its position half a line below the title line.
void NewPage() {
  PrintPageBreak();
  SetPrintY(PrintJob().printY + PrintJob().titleLineHeight + PrintJob().textLineHeight / 2);
}

// Moves to the next line of the height: on a new page when that line would reach the
// footer's. Nonzero when the page broke.
int NextLine(int height) {
  const PrintJobState& job = PrintJob();
  if (job.printY + 2 * height < BottomLimit(job.page)) {
    PrintAdvance(height);
    return 0;
  }
  NewPage();
  return 1;
}

// Wrapped text over the page's width on the lines below (a new page when it does not
// fit); the position is left at its last line.
void PrintParagraph(HDC dc, const std::string& text, int left, int right) {
  const PrintJobState& job = PrintJob();
  RECT box{left, 0, right, 0};
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
  const int line = std::max(job.textLineHeight, 1);
  const int height = std::max<int>(box.bottom, line);
  if (job.printY + line + height >= BottomLimit(job.page)) {
    NewPage();
  } else {
    PrintAdvance(line);
  }
  box = RECT{left, job.printY, right, job.printY + height};
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_WORDBREAK | DT_NOPREFIX);
  SetPrintY(job.printY + height - line);
}

void PrintTable(HDC dc, const RecordTable& table, int left, int right) {
  const PrintJobState& job = PrintJob();
  // A blank line, the title and the column names, kept together with a first row.
  if (job.printY + 4 * job.textLineHeight >= BottomLimit(job.page)) {
    NewPage();
  } else {
    PrintAdvance(job.textLineHeight * 2);
  }
  SelectObject(dc, job.boldFont);
  TextOutA(dc, left, job.printY, table.title.c_str(), static_cast<int>(table.title.size()));
  PrintAdvance(job.textLineHeight);
  // Columns as wide as their widest text in the small font, narrowed alike to fit.
  SelectObject(dc, job.smallFont);
  const int gap = job.page.dpiX / 8;
  std::vector<int> widths;
  for (const std::string& header : table.headers) widths.push_back(TextWidth(dc, header) + gap);
  for (const auto& row : table.rows)
    for (size_t c = 0; c < row.size() && c < widths.size(); ++c) widths[c] = std::max(widths[c], TextWidth(dc, row[c]) + gap);
  int64_t total = 0;
  for (int w : widths) total += w;
  std::vector<int> lefts;
  int64_t x = 0;
  for (int w : widths) {
    lefts.push_back(left + static_cast<int>(total > right - left ? x * (right - left) / total : x));
    x += w;
  }
  const int line = job.smallLineHeight;
  const std::vector<bool> numbers = NumberColumns(table);
  // The last column ends where its width does, not at the margin.
  right = left + static_cast<int>(std::min<int64_t>(total, right - left));
  PrintCells(dc, table.headers, lefts, numbers, right, gap, job.printY, line);
  for (const auto& row : table.rows) {
    if (NextLine(line)) {
      PrintCells(dc, table.headers, lefts, numbers, right, gap, job.printY, line);  // the columns' names again
      PrintAdvance(line);
    }
    PrintCells(dc, row, lefts, numbers, right, gap, job.printY, line);
  }
}

}  // namespace

void PrintHandicapRecordPages(const HandicapRecordView& view) {
  const PrintJobState& job = PrintJob();
  if (!job.dc) return;
  HDC dc = job.dc;
  if (job.printPage == 0) StartPrintPage();
  RecordScope scope(dc);
  const int left = job.page.dpiX / 2, right = RightMargin(job.page);
  SetPrintY(job.printY + job.titleLineHeight);
  SelectObject(dc, job.textFont);
  PrintParagraph(dc, view.summary, left, right);
  if (!view.basis.empty()) PrintParagraph(dc, view.basis, left, right);
  for (const RecordTable& table : view.tables) PrintTable(dc, table, left, right);
  SelectObject(dc, job.italicFont);
  NextLine(job.textLineHeight);  // a blank line before the note
  PrintParagraph(dc, view.notCarried, left, right);
}

int PrintHandicapRecord(HWND owner, const HandicapRecordView& view) {
  int selectionOnly = 0;
  if (!BeginPrintJob(owner, view.title.c_str(), 0, &selectionOnly)) return 0;
  PrintHandicapRecordPages(view);
  EndPrintJob();
  return 1;
}
