#include "list_lines.h"

#include "print_job.h"
#include "print_layout.h"

namespace {

// The bottom of the last line when the lines are placed from y.
int BlockBottom(const std::vector<ListLine>& lines, int y) {
  int bottom = y;
  for (const ListLine& line : lines) {
    y += line.advance;
    bottom = y + line.height;
  }
  return bottom;
}

// A heading, and the block's first line, go with the line after them.
bool KeptWithNext(const std::vector<ListLine>& lines, size_t i) {
  return i == 0 || lines[i].heading;
}

}  // namespace

std::vector<PlacedLine> PlaceListLines(const std::vector<ListLine>& lines,
                                       const std::vector<ListLine>& continued, int y,
                                       int pageTop, int bottom, int gap) {
  std::vector<PlacedLine> placed;
  if (lines.empty()) return placed;
  int page = 0;
  bool othersAbove = y != pageTop;  // earlier blocks' lines on the current page
  if (othersAbove) {
    y += gap;
    if (BlockBottom(lines, y) > bottom && BlockBottom(lines, pageTop) <= bottom) {
      page = 1;  // whole on a fresh page
      y = pageTop;
      othersAbove = false;
    }
  }
  size_t pageFirst = 0;  // the block's first line in the current page's flow
  size_t i = 0;
  while (i < lines.size()) {
    const ListLine& line = lines[i];
    const int top = y + line.advance;
    // The first line of a page that holds nothing else is placed even when too tall.
    if (top + line.height <= bottom || (i == pageFirst && !othersAbove)) {
      placed.push_back({&line, page, top});
      y = top;
      ++i;
      continue;
    }
    // Headings that would end this page go over with the line they head, unless that
    // would leave the page without any line of the block's flow and nothing else.
    size_t from = i;
    while (from > 0 && KeptWithNext(lines, from - 1) && (from - 1 > pageFirst || othersAbove)) --from;
    placed.resize(placed.size() - (i - from));
    ++page;
    othersAbove = false;
    pageFirst = from;
    y = pageTop;
    if (from > 0) {
      for (const ListLine& c : continued) {
        y += c.advance;
        placed.push_back({&c, page, y});
      }
      const ListLine& next = lines[from];
      for (size_t k = 0; k < from && next.section >= 0 && !next.heading; ++k) {
        if (lines[k].section != next.section || !lines[k].heading) continue;
        y += lines[k].advance;
        placed.push_back({&lines[k], page, y});
      }
    }
    i = from;
  }
  return placed;
}

void PrintListBlock(const std::vector<ListLine>& lines, const std::vector<ListLine>& continued,
                    int gap) {
  const PrintJobState& job = PrintJob();
  if (!job.dc || lines.empty()) return;
  const std::vector<PlacedLine> placed =
      PlaceListLines(lines, continued, job.printY, job.pageTop, BottomLimit(job.page), gap);
  int page = 0;
  for (const PlacedLine& p : placed) {
    for (; page < p.page; ++page) PrintPageBreak();
    if (p.line->draw) p.line->draw(job.dc, p.top);
    SetPrintY(p.top);
  }
}
