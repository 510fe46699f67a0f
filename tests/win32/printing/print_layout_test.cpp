// The page arithmetic of the print job, and jobs laid out on a memory context with
// given page sizes: fonts, line heights, page breaks, the room of scorecard blocks.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>
#include <string>

#include "card_fixture.h"
#include "drawn_pixels.h"
#include "lcwin.h"
#include "print/list_lines.h"
#include "print/print_job.h"
#include "print/print_layout.h"
#include "print/print_record.h"
#include "scorecard/scorecard.h"
#include "shell_test_support.h"

namespace {

TEST(PrintArithmetic, InchesCutTowardZero) {
  struct Case {
    int dpi;
    double inches;
    int pixels;
  };
  const Case cases[] = {{300, 2.25, 675}, {96, 1.75, 168}, {203, 0.35, 71}, {600, 2.1, 1260},
                        {100, 0.7, 69}, {72, 1.05, 75}};  // 0.7 is a shade under in binary
  for (const Case& c : cases) EXPECT_EQ(Inches(c.dpi, c.inches), c.pixels) << c.dpi << " " << c.inches;
}

TEST(PrintArithmetic, RoundBlockRoomIsMeasuredDownTheDevice) {
  PrintJobState job{};
  job.page = {2400, 3000, 600, 300};  // twice as fine across as down
  job.textLineHeight = 40;
  job.titleLineHeight = 60;
  // 2 text lines + 3/4 inch + card + title line, and with games the panel and 1/2 inch.
  EXPECT_EQ(RoundBlockRoom(job, 500, 200, 0), 80 + 225 + 500 + 60);
  EXPECT_EQ(RoundBlockRoom(job, 500, 200, 1), 80 + 225 + 500 + 60 + 200 + 150);
}

TEST(PrintArithmetic, RoundBlockTop) {
  const PageMetrics page{850, 1100, 100, 101};
  EXPECT_EQ(RoundBlockTop(page, 50, 0), 100);
  EXPECT_EQ(RoundBlockTop(page, 700, 0), 750);
  EXPECT_EQ(RoundBlockTop(page, 700, 1), 100);  // 50 + 50: below a fresh page's title
}

TEST(PrintArithmetic, ReportColumnUnitShrinksOnNarrowDevices) {
  EXPECT_EQ(ReportColumnUnit(2100, 300, 20), 28);        // exactly seven inches: the fixed unit
  EXPECT_EQ(ReportColumnUnit(2099, 300, 20), 21);        // narrower: the header font's width + 1
  EXPECT_EQ(ReportColumnUnit(6000, 600, 40), MulDiv(28, 600, 300));
  EXPECT_EQ(ReportColumnPixels(80, 28), 560);
}

TEST(PrintArithmetic, ReportBarsStayInTheirBox) {
  struct Case {
    int x, width;
    int32_t n, d;
    int right;
  };
  const Case cases[] = {
      {10, 560, 1, 3, 10 + 186},
      {10, 560, 3, 3, 570},
      {10, 560, 7, 3, 570},  // more than the whole: the box's end
      {10, 560, 0, 3, 10},
      {10, 560, 1, 0, 10},
      {10, 560, -4, 3, 10},
      {0, 2000, 2000000, 3000000, 1333},  // 2000 × 2000000 needs 64 bits
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReportBarRight(c.x, c.width, c.n, c.d), c.right) << c.n << "/" << c.d;
}

// ---- jobs on a memory context ----------------------------------------------------------

// A white page-sized memory bitmap; the job is laid out on it as on a printer.
class MemoryPage : public Drawing {
 public:
  using Drawing::Drawing;
  // Pixels that are not white in the rectangle.
  int Ink(const RECT& rect) const {
    const int area = std::max<int>(rect.right - rect.left, 0) * std::max<int>(rect.bottom - rect.top, 0);
    return area - Count(rect, RGB(255, 255, 255));
  }
};

// The lines of ink in the area, top to bottom: each the box around a run of pixel rows
// that hold ink.
std::vector<RECT> InkLines(const Drawing& page, const RECT& area) {
  std::vector<RECT> lines;
  bool inLine = false;
  for (int y = area.top; y < area.bottom; ++y) {
    const RECT row = page.Ink({area.left, y, area.right, y + 1}, RGB(255, 255, 255));
    if (row.right == 0) {
      inLine = false;
      continue;
    }
    if (!inLine) lines.push_back(row);
    RECT& line = lines.back();
    line.left = std::min(line.left, row.left);
    line.right = std::max(line.right, row.right);
    line.bottom = row.bottom;
    inLine = true;
  }
  return lines;
}

TEXTMETRICA MetricsOf(HDC dc, HFONT font) {
  const HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  return metrics;
}

class LayoutJob : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.ok());
    CreateSettingsKey();
  }
  void TearDown() override { EndPrintJob(); }
  void Open(const PageMetrics& page, const char* name = "Layout") {
    ASSERT_TRUE(BeginLayoutJob(canvas.dc(), name, page));
  }
  int LineOf(HFONT font) {
    const TEXTMETRICA m = MetricsOf(canvas.dc(), font);
    return m.tmHeight + m.tmExternalLeading;
  }
  CleanSettingsKey key;
  TempDatabase db;
  MemoryPage canvas{850, 1100};
};

TEST_F(LayoutJob, FontsAreTimesAtTheVerticalResolution) {
  const PageMetrics page{850, 1100, 120, 100};
  Open(page);
  const PrintJobState& job = PrintJob();
  struct Case {
    HFONT font;
    int points, weight;
    bool italic;
  };
  const Case cases[] = {{job.textFont, 10, FW_NORMAL, false}, {job.italicFont, 10, FW_NORMAL, true},
                        {job.boldFont, 10, FW_BOLD, false},   {job.titleFont, 14, FW_BOLD, false},
                        {job.smallFont, 8, FW_BOLD, false}};
  for (const Case& c : cases) {
    LOGFONTA description{};
    ASSERT_TRUE(GetObjectA(c.font, sizeof description, &description));
    EXPECT_EQ(description.lfHeight, -MulDiv(c.points, page.dpiY, 72));
    EXPECT_EQ(description.lfWeight, c.weight);
    EXPECT_EQ(description.lfItalic != 0, c.italic);
    EXPECT_STREQ(description.lfFaceName, "Times New Roman");
    EXPECT_EQ(description.lfPitchAndFamily & 0xF0, FF_ROMAN);
  }
  EXPECT_EQ(job.textLineHeight, LineOf(job.textFont));
  EXPECT_EQ(job.titleLineHeight, LineOf(job.titleFont));
  EXPECT_EQ(job.smallLineHeight, LineOf(job.smallFont));
  EXPECT_EQ(job.printPage, 0);
  EXPECT_EQ(job.printKind, PRINT_OTHER);
}

TEST_F(LayoutJob, PlayersRunOntoNewPagesBelowTheTitleLine) {
  const PageMetrics page{850, 1100, 100, 100};
  Open(page, "Pinvale Players");
  const PrintJobState& job = PrintJob();
  const int top = page.dpiY / 2 + MetricsOf(canvas.dc(), job.italicFont).tmHeight;
  const int limit = page.vertRes - page.dpiY / 2;
  int y = top, pageNumber = 1;
  for (int i = 0; i < 150; ++i) {
    PlayerRecord player{};
    std::strcpy(player.fullName, "Golfer");
    PrintPlayer(player);
    // A line that would reach the footer goes to a new page, one line below its top.
    y += job.textLineHeight;
    if (y + job.textLineHeight > limit) {
      ++pageNumber;
      y = top + job.textLineHeight;
    }
    ASSERT_EQ(job.printY, y) << i;
    ASSERT_EQ(job.printPage, pageNumber) << i;
    ASSERT_GE(job.printY, page.dpiY / 2 + job.titleLineHeight) << i;  // below the title
  }
  EXPECT_GE(pageNumber, 3);
  EXPECT_EQ(job.printKind, PRINT_PLAYERS);
  EXPECT_EQ(job.pageTop, top);
  // The title and the web address are drawn in the top margin's line.
  EXPECT_GT(canvas.Ink({page.dpiX / 2, page.dpiY / 2, page.dpiX * 3, top}), 0);
  EXPECT_GT(canvas.Ink({page.horzRes - page.dpiX * 3, page.dpiY / 2, page.horzRes - page.dpiX / 2, top}), 0);
}

namespace {
// A record's texts with the given number of rows in each table, every cell wide.
HandicapRecordView RecordViewOf(int rows) {
  HandicapRecordView view;
  view.title = "Handicap Record - Golfer";
  view.summary = "Handicap index: 19.9  (low index 15.4; soft cap: 21.4 kept as 19.9)";
  view.basis = "The lowest 8 of the last 20 counting differentials.";
  for (int t = 0; t < RECORD_TABLE_COUNT; ++t) {
    RecordTable table;
    table.title = "Table " + std::to_string(t);
    table.headers = {"Date", "Course", "Tee", "Gross", "Adjusted", "Rating / Slope", "Differential", "Used"};
    for (int r = 0; r < rows; ++r)
      table.rows.push_back({"12/31/2025", "Wide Course Name Of Thirty-Nine Chars", "Championship", "100", "98",
                            "72.5 / 131", "22.4", "used"});
    view.tables.push_back(table);
  }
  view.notCarried = std::string(400, 'x') + " not carried.";
  return view;
}
}  // namespace

TEST_F(LayoutJob, HandicapRecordKeepsToTheMarginsAndRunsOntoNewPages) {
  const PageMetrics page{850, 1100, 100, 100};
  Open(page, "Handicap Record - Golfer");
  const PrintJobState& job = PrintJob();
  PrintHandicapRecordPages(RecordViewOf(4));
  EXPECT_EQ(job.printPage, 1);
  const int limit = page.vertRes - page.dpiY / 2;
  EXPECT_GT(job.printY, page.dpiY);
  EXPECT_LT(job.printY, limit);
  // Ink below the title, none right of the right margin nor left of the left one.
  EXPECT_GT(canvas.Ink({page.dpiX / 2, page.dpiY, RightMargin(page), job.printY}), 0);
  EXPECT_EQ(canvas.Ink({RightMargin(page) + 1, page.dpiY, page.horzRes, limit}), 0);
  EXPECT_EQ(canvas.Ink({0, page.dpiY, page.dpiX / 2 - 1, limit}), 0);
  EndPrintJob();

  Open(page, "Handicap Record - Golfer");
  PrintHandicapRecordPages(RecordViewOf(60));
  EXPECT_GE(PrintJob().printPage, 3);
  EXPECT_LT(PrintJob().printY, limit);
}

TEST_F(LayoutJob, HandicapRecordNumbersEndInOneLineUnderTheirHeading) {
  const PageMetrics page{850, 1100, 100, 100};
  Open(page, "Handicap Record - Golfer");
  HandicapRecordView view;
  view.title = "Handicap Record - Golfer";
  view.summary = "S";  // short texts: only the table reaches the numbers' column
  RecordTable table;
  table.title = "T";
  table.headers = {"Name", "Count"};
  table.rows = {{"Ann", "7"}, {"Bob", "1234"}, {"Cy", ""}};
  view.tables = {table};
  view.notCarried = "N";
  PrintHandicapRecordPages(view);
  const PrintJobState& job = PrintJob();
  const HGDIOBJ old = SelectObject(canvas.dc(), job.smallFont);
  int names = 0;
  for (const char* name : {"Name", "Ann", "Bob", "Cy"}) {
    SIZE size{};
    GetTextExtentPoint32A(canvas.dc(), name, static_cast<int>(std::strlen(name)), &size);
    names = std::max<int>(names, size.cx);
  }
  SelectObject(canvas.dc(), old);
  const int countLeft = page.dpiX / 2 + names + page.dpiX / 8;  // the names' column and its gap
  const std::vector<RECT> lines = InkLines(canvas, {countLeft, page.dpiY, page.horzRes, page.vertRes - page.dpiY / 2});
  ASSERT_EQ(lines.size(), 3u) << "the heading, 7 and 1234";
  // Ink, not advance widths: the heading's last letter may end a few pixels off.
  EXPECT_NEAR(lines[1].right, lines[2].right, 1);
  EXPECT_NEAR(lines[1].right, lines[0].right, 4);
  EXPECT_GT(lines[1].left, lines[2].left) << "7 is right of 1234's start";
  EXPECT_GE(lines[2].left, countLeft);
  EXPECT_LT(lines[0].right, countLeft + page.dpiX) << "the last column ends at its width, not the margin";
}

TEST_F(LayoutJob, AdvanceBreaksExactlyAtTheBottomLimit) {
  const PageMetrics page{850, 1100, 100, 100};
  Open(page);
  StartPrintPage();
  const PrintJobState& job = PrintJob();
  ASSERT_EQ(job.printY, page.dpiY / 2);  // the report and the card place themselves
  const int limit = page.vertRes - page.dpiY / 2;
  EXPECT_FALSE(PrintAdvance(limit - 1 - job.printY));
  EXPECT_EQ(job.printY, limit - 1);
  EXPECT_EQ(job.printPage, 1);
  EXPECT_TRUE(PrintAdvance(1));
  EXPECT_EQ(job.printPage, 2);
  EXPECT_EQ(job.printY, page.dpiY / 2);  // not moved by n again
  PrintPageBreak();
  EXPECT_EQ(job.printPage, 3);
}

// ---- list blocks on pages --------------------------------------------------------------

// Lines of `n` pixels advanced by `n`; the sections and headings as marked.
std::vector<ListLine> Lines(std::initializer_list<std::array<int, 3>> marks) {
  std::vector<ListLine> lines;
  for (const auto& [height, section, heading] : marks)
    lines.push_back({height, height, nullptr, section, heading != 0});
  return lines;
}

// Where each line lands, as (index in `lines` or -1 for a continued line, page, top).
std::vector<std::array<int, 3>> Placed(const std::vector<ListLine>& lines,
                                       const std::vector<ListLine>& continued, int y, int pageTop,
                                       int bottom, int gap) {
  std::vector<std::array<int, 3>> out;
  for (const PlacedLine& p : PlaceListLines(lines, continued, y, pageTop, bottom, gap)) {
    int index = -1;
    for (size_t i = 0; i < lines.size(); ++i)
      if (p.line == &lines[i]) index = static_cast<int>(i);
    out.push_back({index, p.page, p.top});
  }
  return out;
}

TEST(ListBlocks, StayWholeOrContinueUnderTheirHeadings) {
  using Places = std::vector<std::array<int, 3>>;
  const std::vector<ListLine> continued = Lines({{10, -1, 0}});
  // A name line, then section 0: a heading and three rows.
  const std::vector<ListLine> block =
      Lines({{10, -1, 0}, {10, 0, 1}, {10, 0, 0}, {10, 0, 0}, {10, 0, 0}});
  // A name line, section 0 with one row, section 1 with two.
  const std::vector<ListLine> sections =
      Lines({{10, -1, 0}, {10, 0, 1}, {5, 0, 0}, {10, 1, 1}, {6, 1, 0}, {5, 1, 0}});
  struct Case {
    const char* what;
    const std::vector<ListLine>& lines;
    int y, pageTop, bottom, gap;
    Places places;
  };
  const Case cases[] = {
      {"fits the rest of the page, below the gap", block, 100, 50, 200, 5,
       {{0, 0, 115}, {1, 0, 125}, {2, 0, 135}, {3, 0, 145}, {4, 0, 155}}},
      {"ends exactly at the bottom", block, 100, 50, 165, 5,
       {{0, 0, 115}, {1, 0, 125}, {2, 0, 135}, {3, 0, 145}, {4, 0, 155}}},
      {"a page's first block takes no gap", block, 50, 50, 200, 5,
       {{0, 0, 60}, {1, 0, 70}, {2, 0, 80}, {3, 0, 90}, {4, 0, 100}}},
      {"does not fit the rest: whole on a fresh page", block, 130, 50, 160, 5,
       {{0, 1, 60}, {1, 1, 70}, {2, 1, 80}, {3, 1, 90}, {4, 1, 100}}},
      {"taller than a page: continued under the name and the section's heading", block, 50, 50, 90, 5,
       {{0, 0, 60}, {1, 0, 70}, {2, 0, 80}, {-1, 1, 60}, {1, 1, 70}, {3, 1, 80}, {-1, 2, 60},
        {1, 2, 70}, {4, 2, 80}}},
      {"a heading that would end a page goes over with its row", sections, 0, 0, 45, 0,
       {{0, 0, 10}, {1, 0, 20}, {2, 0, 25}, {-1, 1, 10}, {3, 1, 20}, {4, 1, 26}, {5, 1, 31}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Placed(c.lines, continued, c.y, c.pageTop, c.bottom, c.gap), c.places) << c.what;
}

TEST(ListBlocks, EveryLineEndsAboveTheBottomAndALineTallerThanAPageStillPrints) {
  const std::vector<ListLine> continued = Lines({{12, -1, 0}});
  std::vector<ListLine> block = Lines({{12, -1, 0}, {12, 0, 1}});
  for (int i = 0; i < 40; ++i) block.push_back({7, 7, nullptr, 0, false});
  block.push_back({12, 12, nullptr, 1, true});
  for (int i = 0; i < 40; ++i) block.push_back({7, 7, nullptr, 1, false});
  const int pageTop = 40, bottom = 200;
  const std::vector<PlacedLine> placed = PlaceListLines(block, continued, 150, pageTop, bottom, 6);
  int rows = 0, lastPage = 0;
  for (const PlacedLine& p : placed) {
    EXPECT_GT(p.top, pageTop);
    EXPECT_LE(p.top + p.line->height, bottom);
    EXPECT_GE(p.page, lastPage);
    lastPage = p.page;
    rows += p.line->height == 7;
  }
  EXPECT_EQ(rows, 80);  // every row once
  EXPECT_GE(lastPage, 3);

  const std::vector<ListLine> tall = Lines({{500, -1, 0}, {10, -1, 0}});
  const auto places = Placed(tall, continued, pageTop, pageTop, bottom, 6);
  const std::vector<std::array<int, 3>> expected = {{0, 0, 540}, {-1, 1, 52}, {1, 1, 62}};
  EXPECT_EQ(places, expected);
}

TEST_F(LayoutJob, CourseBlockContinuesOnTheNextPageAtItsNextLine) {
  const PageMetrics page{850, 300, 100, 100};
  Open(page);
  const PrintJobState& job = PrintJob();
  CourseRecord course = MakeCourse(4);
  course.holePar[3][0] = 0;  // the second group lists no holes: its first tee has no par
  PrintCourse(course);
  EXPECT_GE(job.printPage, 2);
  EXPECT_LE(job.printY + job.smallLineHeight, page.vertRes - page.dpiY / 2);
  EXPECT_EQ(job.printKind, PRINT_COURSES);
  // Nothing drawn in the footer band but the footer, nor between the title and the
  // page's first line.
  RECT footerGap{0, page.vertRes - page.dpiY / 2 - 1, page.horzRes, page.vertRes - page.dpiY / 2};
  EXPECT_EQ(canvas.Ink(footerGap), 0);
}

// The room one block needs, from the card's own extents in the 9-point card font.
int BlockRoom(const PrintJobState& job, const RoundRecord& round, int seat, int games) {
  LOGFONTA description{};
  GetObjectA(job.textFont, sizeof description, &description);
  description.lfHeight = -MulDiv(9, job.page.dpiY, 72);
  HFONT font = CreateFontIndirectA(&description);
  const HGDIOBJ old = SelectObject(job.dc, font);
  SIZE zero{};
  GetTextExtentPoint32A(job.dc, "0", 1, &zero);
  SelectObject(job.dc, old);
  DeleteObject(font);
  int width = 0, height = 0, panel = 0;
  ScoreCardExtent(round.recordId, round.courseId, seat, zero.cx, zero.cy, games, &width, &height);
  if (games) GamesPanelExtent(round.recordId, zero.cx, zero.cy, nullptr, &panel);
  return 2 * job.textLineHeight + Inches(job.page.dpiY, 0.75) + height + job.titleLineHeight +
         (games ? panel + Inches(job.page.dpiY, 0.5) : 0);
}

TEST_F(LayoutJob, RoundBlocksReserveTheirRoomAndBreakWhenItRunsOut) {
  const int courseId = AddCourse(MakeCourse(2));
  const int ann = AddPlayer("Ann"), bob = AddPlayer("Bob");
  RoundRecord round = MakeRound(courseId, {ann, bob});
  for (int h = 0; h < HOLE_COUNT; ++h) {
    round.players[0].strokes[h] = 4;
    round.players[0].putts[h] = 2;
    round.players[0].holeFlags[h] = HOLE_FAIRWAY;
  }
  round.games[0] = MakeGame(0, {0, 1});
  round.gameCount = 1;
  round.recordId = AddRound(round);
  ASSERT_NE(round.recordId, 0);
  ASSERT_TRUE(SetSelectedSeat(3));  // empty in this round: the block is seat 0's

  const PageMetrics page{850, 1100, 100, 100};
  Open(page, "Pinvale Rounds");
  const PrintJobState& job = PrintJob();
  WriteSettingsDword("Print Game Results", 1);
  const int room = BlockRoom(job, round, 0, 1);
  ASSERT_NE(room, BlockRoom(job, round, 3, 1));  // the seats' cards differ in height
  const int top = page.dpiY / 2, limit = page.vertRes - page.dpiY / 2;
  int y = top, pages = 1;
  for (int block = 0; block < 4; ++block) {
    PrintRound(round);
    y += room;
    if (y >= limit) {  // the new page reserves the block's room below its title margin
      ++pages;
      y = top + room;
    }
    ASSERT_EQ(job.printY, y) << block;
    ASSERT_EQ(job.printPage, pages) << block;
  }
  EXPECT_GE(pages, 2);

  // Without game results the block is shorter by the panel and half an inch.
  WriteSettingsDword("Print Game Results", 0);
  const int before = job.printY;
  const int shorter = BlockRoom(job, round, 0, 0);
  EXPECT_LT(shorter, room);
  PrintRound(round);
  if (job.printPage == pages) EXPECT_EQ(job.printY, before + shorter);
}

TEST_F(LayoutJob, ReportBoxAndFontsAreHandedOutAsAsked) {
  const PageMetrics page{850, 1100, 100, 90};
  Open(page);
  RECT box{};
  int dpiX = 0, dpiY = 0;
  HFONT text = nullptr, bold = nullptr, small = nullptr;
  HDC dc = BeginStatsReport(&box, &dpiX, &dpiY, ReportFontRequest{&text, &bold, nullptr, nullptr, &small});
  EXPECT_EQ(dc, canvas.dc());
  EXPECT_EQ(box.left, page.dpiX / 2);
  EXPECT_EQ(box.top, page.dpiY / 2 + page.dpiY / 2);
  EXPECT_EQ(box.right, page.horzRes - page.dpiX / 2);
  EXPECT_EQ(box.bottom, page.vertRes - page.dpiY / 2);
  EXPECT_EQ(dpiX, page.dpiX);
  EXPECT_EQ(dpiY, page.dpiY);
  EXPECT_EQ(text, PrintJob().textFont);
  EXPECT_EQ(bold, PrintJob().boldFont);
  EXPECT_EQ(small, PrintJob().smallFont);
  EXPECT_EQ(PrintJob().printPage, 1);
}

TEST_F(LayoutJob, EndingALayoutJobLeavesTheCallersDevice) {
  Open({850, 1100, 100, 100});
  PlayerRecord player{};
  PrintPlayer(player);
  EndPrintJob();
  EXPECT_FALSE(PrintJob().dc);
  EXPECT_GT(GetDeviceCaps(canvas.dc(), HORZRES), 0);  // still a live context
  // With no job open nothing prints and nothing breaks.
  EXPECT_FALSE(PrintAdvance(5000));
  RECT box{};
  EXPECT_EQ(BeginStatsReport(&box, nullptr, nullptr, ReportFontRequest{}), nullptr);
  const int y = PrintJob().printY, pageNumber = PrintJob().printPage;
  PrintPlayer(player);
  PrintCourse(MakeCourse(1));
  EXPECT_EQ(PrintJob().printY, y);
  EXPECT_EQ(PrintJob().printPage, pageNumber);
}

}  // namespace
