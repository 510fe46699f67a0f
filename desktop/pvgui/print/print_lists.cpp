// The printed player list (a line per player) and course list (a block per course).
#include <cstdio>
#include <cstring>
#include <string_view>

#include "bounded_text.h"
#include "print_job.h"
#include "print_layout.h"
#include "print_scope.h"
#include "kit/res_text.h"
#include "resources/resource.h"

namespace {

void TextAt(HDC dc, int x, int y, std::string_view text) {
  TextOutA(dc, x, y, text.data(), static_cast<int>(text.size()));
}

void NumberAt(HDC dc, int x, int y, int value) {
  char text[16];
  const int n = std::snprintf(text, sizeof text, "%d", value);
  if (n > 0) TextAt(dc, x, y, std::string_view(text, static_cast<size_t>(n)));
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

// One group of up to three tees side by side: names with rating and slope, the hole
// lines while the group's first tee has a par, and the totals.
void PrintTeeGroup(HDC dc, const CourseRecord& course, int firstTee) {
  const PrintJobState& job = PrintJob();
  const int dpi = job.page.dpiX;
  SelectObject(dc, job.italicFont);
  PrintAdvance(job.textLineHeight);
  for (int j = 0; j < 3; ++j) {
    const int t = firstTee + j;
    if (t >= COURSE_MAX_TEES) continue;
    TextAt(dc, Inches(dpi, 2 * j + 1.5), job.printY, FieldText(course.teeName[t]));
    if (course.rating[t][0] != 0) {
      char rating[32];
      const int n = std::snprintf(rating, sizeof rating, "%4.1f", course.rating[t][0] * 0.1);
      if (n > 0) TextAt(dc, Inches(dpi, 2 * j + 2.25), job.printY, std::string_view(rating, n));
    }
    if (course.slope[t][0] != 0) NumberAt(dc, Inches(dpi, 2 * j + 2.75), job.printY, course.slope[t][0]);
  }

  SelectObject(dc, job.smallFont);
  PrintAdvance(job.smallLineHeight / 2);
  int parTotal[3] = {}, lengthTotal[3] = {};
  for (int h = 1; h <= HOLE_COUNT; ++h) {
    if (course.holePar[firstTee][h - 1] == 0) break;
    PrintAdvance(job.smallLineHeight);
    for (int j = 0; j < 3; ++j) {
      const int t = firstTee + j;
      if (t >= COURSE_MAX_TEES || course.holePar[t][h - 1] == 0) continue;
      const double d = 2 * j + 1.75;
      NumberAt(dc, Inches(dpi, d), job.printY, h);
      NumberAt(dc, Inches(dpi, d + 0.35), job.printY, course.holePar[t][h - 1]);
      NumberAt(dc, Inches(dpi, d + 0.7), job.printY, course.holeLength[t][h - 1]);
      NumberAt(dc, Inches(dpi, d + 1.05), job.printY, course.holeHandicap[t][h - 1]);
      parTotal[j] += course.holePar[t][h - 1];
      lengthTotal[j] += course.holeLength[t][h - 1];
    }
  }
  PrintAdvance(job.smallLineHeight);
  for (int j = 0; j < 3; ++j) {
    const int t = firstTee + j;
    if (t >= COURSE_MAX_TEES || course.holePar[t][0] == 0) continue;
    NumberAt(dc, Inches(dpi, 2 * j + 2.1), job.printY, parTotal[j]);
    NumberAt(dc, Inches(dpi, 2 * j + 2.45), job.printY, lengthTotal[j]);
  }
  SelectObject(dc, job.textFont);
}

}  // namespace

void PrintPlayer(const PlayerRecord& player) {
  if (!PrintJob().dc) return;
  StartIfFirst(PRINT_PLAYERS);
  const PrintJobState& job = PrintJob();
  HDC dc = job.dc;
  RecordScope scope(dc);
  SelectObject(dc, job.textFont);
  PrintAdvance(job.textLineHeight);
  const int dpi = job.page.dpiX;
  TextAt(dc, Inches(dpi, 1.0), job.printY, FieldText(player.fullName));
  TextAt(dc, Inches(dpi, 2.5), job.printY, FieldText(player.shortName));
  char handicap[64] = "";
  const int n = HandicapText(player, handicap, sizeof handicap);
  if (n > 0) TextAt(dc, Inches(dpi, 3.5), job.printY, std::string_view(handicap, n));
}

void PrintCourse(const CourseRecord& course) {
  if (!PrintJob().dc) return;
  StartIfFirst(PRINT_COURSES);
  const PrintJobState& job = PrintJob();
  HDC dc = job.dc;
  RecordScope scope(dc);
  SelectObject(dc, job.boldFont);
  PrintAdvance(job.textLineHeight);
  const int dpi = job.page.dpiX;
  TextAt(dc, Inches(dpi, 1.0), job.printY, FieldText(course.name));
  TextAt(dc, Inches(dpi, 3.0), job.printY, FieldText(course.city));
  TextAt(dc, Inches(dpi, 4.0), job.printY, FieldText(course.state));
  TextAt(dc, Inches(dpi, 5.0), job.printY, FieldText(course.phone));
  PrintTeeGroup(dc, course, 0);
  PrintTeeGroup(dc, course, 3);
}
