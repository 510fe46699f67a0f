// The printed lists' lines laid onto pages: a block stays whole on one page when it
// fits on a fresh one, else it continues under its heading lines; no line reaches into
// the title band or the footer band.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

struct ListLine {
  int advance = 0;  // from the top of the line before (or the page's top) to this line's top
  int height = 0;   // the line's own height: it ends above the footer
  std::function<void(HDC dc, int top)> draw;
  int section = -1;     // lines of one section share its heading lines
  bool heading = false; // a heading of its section, repeated above its lines on a new page
};

// A line as it is printed: the block's own lines, and on each page the block continues
// on, the continued lines and the headings repeated above its section.
struct PlacedLine {
  const ListLine* line;
  int page;  // pages after the one the block starts on: 0, 1, ...
  int top;
};

// The block's lines placed from y (the top of the line before) on a page that began at
// pageTop and whose lines end at bottom: on a fresh page when the block does not fit
// the rest of this page but fits a whole one; otherwise line by line, each line that
// does not fit beginning a new page under the continued lines and its section's
// headings. `gap` is added above the first line unless it heads its page. Arithmetic
// only, so it can be checked apart from any device.
std::vector<PlacedLine> PlaceListLines(const std::vector<ListLine>& lines,
                                       const std::vector<ListLine>& continued, int y,
                                       int pageTop, int bottom, int gap);

// Prints the block at PrintY of the open job by those rules; PrintY ends at the top of
// its last line.
void PrintListBlock(const std::vector<ListLine>& lines, const std::vector<ListLine>& continued,
                    int gap);
