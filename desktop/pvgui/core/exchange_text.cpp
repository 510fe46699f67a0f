/*
 * Turns course records into import text. WriteCourseExchangeText reads each id into one reused
 * record and passes it to AppendCourseExchangeText, which adds its lines to the caller's string.
 * The line helpers supply the line end, so neither the formats nor the fixed texts carry one.
 */
#include "exchange_text.h"

#include <cstdio>

#include "bounded_text.h"
#include "lcwin.h"
#include "record_readings.h"

namespace {

void AppendLine(std::string* text, std::string_view line) {
  text->append(line.data(), line.size());
  text->append("\r\n");
}

// A line made with bounded formatting; every format here fits the buffer even for the
// largest 32-bit values (at most 11 characters per number).
template <typename... Args>
void AppendFormatted(std::string* text, const char* format, Args... args) {
  char line[96];
  const int n = std::snprintf(line, sizeof line, format, args...);
  if (n < 0) return;
  // snprintf returns the length the whole line needs, not what it stored, so a longer result is
  // cut to the 95 characters that are really in the buffer.
  AppendLine(text, std::string_view(line, static_cast<size_t>(n) < sizeof line ? n : sizeof line - 1));
}

void AppendField(std::string* text, const char* prefix, std::string_view value) {
  text->append(prefix);
  AppendLine(text, value);
}

// The tenths are taken as unsigned, so 725 gives 72.5 but a stored -1 gives 429496729.5 and no
// minus sign is ever printed.
double RatingValue(int32_t tenths) { return static_cast<uint32_t>(tenths) / 10.0; }

}  // namespace

void AppendCourseExchangeText(const CourseRecord& course, std::string* text) {
  text->reserve(text->size() + COURSE_EXCHANGE_TEXT_RESERVE);
  AppendLine(text, "***BEGIN COURSE***");
  AppendField(text, "N: ", FieldText(course.name));
  AppendLine(text, "A: --NONE--");
  AppendField(text, "C: ", FieldText(course.city));
  AppendField(text, "S: ", FieldText(course.state));
  AppendLine(text, "Z: --None--");
  AppendField(text, "P: ", FieldText(course.phone));
  AppendLine(text, "F: --NONE--");
  AppendFormatted(text, "E: %u", static_cast<unsigned>(course.flags & 0xFFFF));
  AppendField(text, "W: ", FieldText(course.country));
  const int tees = TeeCount(course);
  for (int t = 0; t < tees; ++t) {
    AppendFormatted(text, "***T%d***", t + 1);
    AppendField(text, "N: ", FieldText(course.teeName[t]));
    // The rating is padded to four characters: 725 is written as "72.5" and 75 as " 7.5", with the
    // blank in front.
    AppendFormatted(text, "M: %4.1f %d", RatingValue(course.rating[t][0]), course.slope[t][0]);
    AppendFormatted(text, "W: %4.1f %d", RatingValue(course.rating[t][1]), course.slope[t][1]);
    for (int h = 0; h < HOLE_COUNT; ++h) {
      // The order is hole, par, handicap, length: hole 1 with par 4, handicap 7 and length 385
      // becomes "01 4 07 385".
      AppendFormatted(text, "%02d %d %02d %03d", h + 1, course.holePar[t][h],
                      course.holeHandicap[t][h], course.holeLength[t][h]);
    }
  }
  AppendLine(text, "***END COURSE***");
}

std::string WriteCourseExchangeText(const int32_t* ids, int count) {
  std::string text;
  if (!ids || count <= 0) return text;
  text.reserve(static_cast<size_t>(count) * COURSE_EXCHANGE_TEXT_RESERVE);
  CourseRecord course;
  for (int i = 0; i < count; ++i) {
    if (LcWinGetRecordByID(RECORD_COURSE, &course, ids[i])) AppendCourseExchangeText(course, &text);
  }
  return text;
}
