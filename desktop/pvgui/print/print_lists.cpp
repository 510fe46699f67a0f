// The printed player list (a line per player) and course list (a block per course).
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "bounded_text.h"
#include "list_lines.h"
#include "print_job.h"
#include "print_layout.h"
#include "print_scope.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "kit/gdi_text.h"

namespace {

// Text in a column from x to right: cut with an ellipsis where it would run into the
// next column, a twentieth of an inch before it.
void TextIn(HDC dc, int x, int right, int y, std::string_view text) {
  const int end = right - PrintJob().page.dpiX / 20;
  if (TextWidth(dc, text) <= end - x) {
    TextAt(dc, x, y, text);
    return;
  }
  RECT box{x, y, end, y + PrintJob().page.dpiY};
  DrawTextA(dc, text.data(), static_cast<int>(text.size()), &box,
            DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// Numbers and headings of the number columns end at their column's right edge.
void RightAt(HDC dc, int right, int y, std::string_view text) {
  TextAt(dc, right - TextWidth(dc, text), y, text);
}

void NumberRight(HDC dc, int right, int y, int value) {
  char text[16];
  const int n = std::snprintf(text, sizeof text, "%d", value);
  if (n > 0) RightAt(dc, right, y, std::string_view(text, static_cast<size_t>(n)));
}

void StartIfFirst(int kind) {
  SetPrintKind(kind);
  if (PrintJob().printPage == 0) StartPrintPage();
}

// The handicap text by the low four bits of the kind; kind 3 shows the index with the
// tenths kept in the upper bits of the kind.
int HandicapText(const PlayerRecord& player, char* text, int size) {
  const int32_t value = player.handicapValue;
  switch (player.handicapKind & 0xF) {
    case HANDICAP_KIND_HANDICAP:
      return FormatResText(text, size, IDS_PRINT_HANDICAP, value);
    case HANDICAP_KIND_USGA_INDEX:
      return FormatResText(text, size, IDS_PRINT_USGA_INDEX,
                           static_cast<int>(static_cast<uint32_t>(value) / 10),
                           static_cast<int>(static_cast<uint32_t>(value) % 10));
    case HANDICAP_KIND_AVERAGE:
      return FormatResText(text, size, IDS_PRINT_AVERAGE_SCORE, value);
    case 3:
      return FormatResText(text, size, IDS_PRINT_USGA_INDEX, value, player.handicapKind >> 4);
    default:
      text[0] = 0;
      return 0;
  }
}

// A tee column of the course block, in inches from its left edge at 2j + 1.5: the name
// cut before the rating, the rating and slope ending over the Length and Handicap
// columns of the hole grid below.
constexpr double TEE_NAME_END = 0.9;
constexpr double HOLE_RIGHT = 0.45;
constexpr double PAR_RIGHT = 0.8;
constexpr double LENGTH_RIGHT = 1.2;
constexpr double HANDICAP_RIGHT = 1.8;
constexpr int GROUP_TEES = 3;

int TeeColumnLeft(int dpi, int j) { return Inches(dpi, 2 * j + 1.5); }
int TeeColumnAt(int dpi, int j, double offset) { return Inches(dpi, 2 * j + 1.5 + offset); }

bool TeeShown(const CourseRecord& course, int t) {
  return t < COURSE_MAX_TEES && (!FieldText(course.teeName[t]).empty() || course.holePar[t][0] != 0);
}

void DrawTeeLine(HDC dc, const CourseRecord& course, int firstTee, int y) {
  const PrintJobState& job = PrintJob();
  const int dpi = job.page.dpiX;
  SelectObject(dc, job.italicFont);
  for (int j = 0; j < GROUP_TEES; ++j) {
    const int t = firstTee + j;
    if (t >= COURSE_MAX_TEES) break;
    TextIn(dc, TeeColumnLeft(dpi, j), TeeColumnAt(dpi, j, TEE_NAME_END), y, FieldText(course.teeName[t]));
    if (course.rating[t][0] != 0) {
      char rating[32];
      const int n = std::snprintf(rating, sizeof rating, "%.1f", course.rating[t][0] * 0.1);
      if (n > 0) RightAt(dc, TeeColumnAt(dpi, j, LENGTH_RIGHT), y, std::string_view(rating, n));
    }
    if (course.slope[t][0] != 0) NumberRight(dc, TeeColumnAt(dpi, j, HANDICAP_RIGHT), y, course.slope[t][0]);
  }
}

// The columns of a group that list holes: their tee has a par for hole 1.
bool ListsHoles(const CourseRecord& course, int t) {
  return t < COURSE_MAX_TEES && course.holePar[t][0] != 0;
}

void DrawHoleHeadings(HDC dc, const CourseRecord& course, int firstTee, int y) {
  const PrintJobState& job = PrintJob();
  const int dpi = job.page.dpiX;
  SelectObject(dc, job.smallFont);
  for (int j = 0; j < GROUP_TEES; ++j) {
    if (!ListsHoles(course, firstTee + j)) continue;
    RightAt(dc, TeeColumnAt(dpi, j, HOLE_RIGHT), y, GetResString(IDS_PRINT_COL_HOLE));
    RightAt(dc, TeeColumnAt(dpi, j, PAR_RIGHT), y, GetResString(IDS_PRINT_COL_PAR));
    RightAt(dc, TeeColumnAt(dpi, j, LENGTH_RIGHT), y, GetResString(IDS_PRINT_COL_LENGTH));
    RightAt(dc, TeeColumnAt(dpi, j, HANDICAP_RIGHT), y, GetResString(IDS_PRINT_COL_HANDICAP));
  }
}

void DrawHoleLine(HDC dc, const CourseRecord& course, int firstTee, int h, int y) {
  const PrintJobState& job = PrintJob();
  const int dpi = job.page.dpiX;
  SelectObject(dc, job.smallFont);
  for (int j = 0; j < GROUP_TEES; ++j) {
    const int t = firstTee + j;
    if (t >= COURSE_MAX_TEES || course.holePar[t][h] == 0) continue;
    NumberRight(dc, TeeColumnAt(dpi, j, HOLE_RIGHT), y, h + 1);
    NumberRight(dc, TeeColumnAt(dpi, j, PAR_RIGHT), y, course.holePar[t][h]);
    NumberRight(dc, TeeColumnAt(dpi, j, LENGTH_RIGHT), y, course.holeLength[t][h]);
    NumberRight(dc, TeeColumnAt(dpi, j, HANDICAP_RIGHT), y, course.holeHandicap[t][h]);
  }
}

// Totals of the holes listed: those before the first hole without a par for the
// group's first tee.
void DrawTotalsLine(HDC dc, const CourseRecord& course, int firstTee, int holes, int y) {
  const PrintJobState& job = PrintJob();
  const int dpi = job.page.dpiX;
  SelectObject(dc, job.smallFont);
  for (int j = 0; j < GROUP_TEES; ++j) {
    const int t = firstTee + j;
    if (!ListsHoles(course, t)) continue;
    int par = 0, length = 0;
    for (int h = 0; h < holes; ++h) {
      if (course.holePar[t][h] == 0) continue;
      par += course.holePar[t][h];
      length += course.holeLength[t][h];
    }
    RightAt(dc, TeeColumnAt(dpi, j, HOLE_RIGHT), y, GetResString(IDS_PRINT_TOTAL));
    NumberRight(dc, TeeColumnAt(dpi, j, PAR_RIGHT), y, par);
    NumberRight(dc, TeeColumnAt(dpi, j, LENGTH_RIGHT), y, length);
  }
}

// One group of up to three tees side by side: a line of names with rating and slope,
// and while the group's first tee has a par, the headed hole grid and its totals. A
// group without any tee prints nothing.
void AddTeeGroup(std::vector<ListLine>* lines, const CourseRecord& course, int firstTee, int section) {
  bool any = false;
  for (int j = 0; j < GROUP_TEES; ++j) any = any || TeeShown(course, firstTee + j);
  if (!any) return;
  const PrintJobState& job = PrintJob();
  const int text = job.textLineHeight, small = job.smallLineHeight;
  const int advance = lines->size() > 1 ? text + small / 2 : text;  // space after a grid
  lines->push_back({advance, text,
                    [&course, firstTee](HDC dc, int y) { DrawTeeLine(dc, course, firstTee, y); },
                    section, true});
  if (!ListsHoles(course, firstTee)) return;
  lines->push_back({text, small,
                    [&course, firstTee](HDC dc, int y) { DrawHoleHeadings(dc, course, firstTee, y); },
                    section, true});
  int holes = 0;
  while (holes < HOLE_COUNT && course.holePar[firstTee][holes] != 0) ++holes;
  for (int h = 0; h < holes; ++h)
    lines->push_back({small, small,
                      [&course, firstTee, h](HDC dc, int y) { DrawHoleLine(dc, course, firstTee, h, y); },
                      section, false});
  lines->push_back({small, small,
                    [&course, firstTee, holes](HDC dc, int y) {
                      DrawTotalsLine(dc, course, firstTee, holes, y);
                    },
                    section, false});
}

void DrawCourseNameLine(HDC dc, const CourseRecord& course, int y) {
  const PrintJobState& job = PrintJob();
  const int dpi = job.page.dpiX;
  SelectObject(dc, job.boldFont);
  TextIn(dc, Inches(dpi, 1.0), Inches(dpi, 3.0), y, FieldText(course.name));
  TextIn(dc, Inches(dpi, 3.0), Inches(dpi, 4.0), y, FieldText(course.city));
  TextIn(dc, Inches(dpi, 4.0), Inches(dpi, 5.0), y, FieldText(course.state));
  TextIn(dc, Inches(dpi, 5.0), RightMargin(job.page), y, FieldText(course.phone));
}

void DrawContinuedLine(HDC dc, const CourseRecord& course, int y) {
  const PrintJobState& job = PrintJob();
  SelectObject(dc, job.boldFont);
  char text[128] = "";
  const int n = FormatResText(text, sizeof text, IDS_PRINT_CONTINUED, FieldText(course.name));
  TextIn(dc, Inches(job.page.dpiX, 1.0), RightMargin(job.page), y,
         std::string_view(text, static_cast<size_t>(n > 0 ? n : 0)));
}

}  // namespace

void PrintPlayer(const PlayerRecord& player) {
  if (!PrintJob().dc) return;
  StartIfFirst(PRINT_PLAYERS);
  const PrintJobState& job = PrintJob();
  RecordScope scope(job.dc);
  const std::vector<ListLine> line = {
      {job.textLineHeight, job.textLineHeight, [&player](HDC dc, int y) {
         const PrintJobState& j = PrintJob();
         const int dpi = j.page.dpiX;
         SelectObject(dc, j.textFont);
         TextIn(dc, Inches(dpi, 1.0), Inches(dpi, 2.5), y, FieldText(player.fullName));
         TextIn(dc, Inches(dpi, 2.5), Inches(dpi, 3.5), y, FieldText(player.shortName));
         char handicap[64] = "";
         const int n = HandicapText(player, handicap, sizeof handicap);
         if (n > 0) TextIn(dc, Inches(dpi, 3.5), RightMargin(j.page), y, std::string_view(handicap, n));
       }}};
  PrintListBlock(line, {}, 0);
}

void PrintCourse(const CourseRecord& course) {
  if (!PrintJob().dc) return;
  StartIfFirst(PRINT_COURSES);
  const PrintJobState& job = PrintJob();
  RecordScope scope(job.dc);
  const int text = job.textLineHeight;
  std::vector<ListLine> lines = {
      {text, text, [&course](HDC dc, int y) { DrawCourseNameLine(dc, course, y); }}};
  AddTeeGroup(&lines, course, 0, 0);
  AddTeeGroup(&lines, course, GROUP_TEES, 1);
  const std::vector<ListLine> continued = {
      {text, text, [&course](HDC dc, int y) { DrawContinuedLine(dc, course, y); }}};
  PrintListBlock(lines, continued, text / 2);
}
