// The course exchange text as the Courses view copies it.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "bounded_text.h"
#include "core/exchange_text.h"
#include "lcwin.h"
#include "pvdata_test_util.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    // Without this check and the break after it, a missing line end would make end + 2 wrap around
    // to 1 and the loop would start over near the beginning.
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The fields left empty let the writer's placeholders show, and the two tees differ in length, 385
// and 365, so that mixed-up tees are noticed.
CourseRecord TwoTeeCourse() {
  CourseRecord c{};
  SetFieldText(c.name, "Pine Valley");
  SetFieldText(c.city, "Clementon");
  SetFieldText(c.state, "NJ");
  SetFieldText(c.country, "USA");
  SetFieldText(c.phone, "856-555-0100");
  SetFieldText(c.teeName[0], "Blue");
  SetFieldText(c.teeName[1], "White");
  c.rating[0][0] = 725;
  c.slope[0][0] = 131;
  c.rating[0][1] = 781;
  c.slope[0][1] = 140;
  for (int t = 0; t < 2; ++t) {
    for (int h = 0; h < HOLE_COUNT; ++h) {
      c.holePar[t][h] = 4;
      c.holeHandicap[t][h] = h + 1;
      c.holeLength[t][h] = 385 - 20 * t;
    }
  }
  c.holePar[0][0] = 4;
  // Hole 1 gets handicap 7 in place of 1, so its line tells the hole number from the handicap: 01
  // 4 07 385.
  c.holeHandicap[0][0] = 7;
  return c;
}

std::vector<std::string> LinesOf(const CourseRecord& c) {
  std::string text;
  AppendCourseExchangeText(c, &text);
  return Lines(text);
}

// The count is 10 header lines, 22 for each tee and 1 closing line: 10 + 44 + 1 = 55. A tee's 22
// are its marker, its name, two rating lines and 18 holes.
TEST(ExchangeText, OneCourseWithTwoTeesIsFiftyFiveLines) {
  const std::vector<std::string> l = LinesOf(TwoTeeCourse());
  ASSERT_EQ(l.size(), 55u);
  const std::vector<std::string> header = {
      "***BEGIN COURSE***", "N: Pine Valley", "A: --NONE--", "C: Clementon", "S: NJ",
      "Z: --None--",        "P: 856-555-0100", "F: --NONE--", "E: 0",        "W: USA"};
  // The placeholders differ in case from line to line, and the comparison is exact, so that
  // difference is part of the format.
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 10), header);
  EXPECT_EQ(l[10], "***T1***");
  EXPECT_EQ(l[11], "N: Blue");
  EXPECT_EQ(l[12], "M: 72.5 131");
  EXPECT_EQ(l[13], "W: 78.1 140");
  EXPECT_EQ(l[14], "01 4 07 385");
  EXPECT_EQ(l[31], "18 4 18 385");
  EXPECT_EQ(l[32], "***T2***");
  EXPECT_EQ(l[33], "N: White");
  EXPECT_EQ(l[34], "M:  0.0 0");  // rating 0 prints with one blank in front
  // The second tee starts at index 32 and its holes come four lines later, at 36.
  EXPECT_EQ(l[36], "01 4 01 365");
  EXPECT_EQ(l[54], "***END COURSE***");
}

// A tee after a gap is not written: Blue, empty, Red gives one section, and an empty first name
// gives none.
TEST(ExchangeText, TeeSectionsStopAtTheFirstEmptyName) {
  struct Case {
    std::vector<const char*> tees;
    std::vector<std::string> markers;
  };
  const Case cases[] = {
      {{"Blue", "", "Red"}, {"***T1***"}},
      {{"", "White"}, {}},
      {{"A", "B", "C", "D", "E"}, {"***T1***", "***T2***", "***T3***", "***T4***", "***T5***"}},
  };
  for (const Case& c : cases) {
    CourseRecord course{};
    for (size_t t = 0; t < c.tees.size(); ++t) SetFieldText(course.teeName[t], c.tees[t]);
    std::vector<std::string> markers;
    for (const std::string& line : LinesOf(course)) {
      if (line.rfind("***T", 0) == 0) markers.push_back(line);
    }
    EXPECT_EQ(markers, c.markers);
    // Eleven lines surround the tees, so five tees give 11 + 110 = 121.
    EXPECT_EQ(LinesOf(course).size(), 11 + 22 * c.markers.size());
  }
}

TEST(ExchangeText, FlagsWordAndRatingFormats) {
  struct Case {
    uint16_t flags;
    int32_t rating;
    int32_t slope;
    const char* eLine;
    const char* mLine;
  };
  // The flags print as an unsigned 16-bit number, 0x8001 as 32769. The rating is split into tenths
  // as an unsigned 32-bit number, so -1 becomes 4294967295 and prints as 429496729.5, while the
  // slope keeps its sign.
  const Case cases[] = {
      {1, 725, 131, "E: 1", "M: 72.5 131"},
      {0, 0, 113, "E: 0", "M:  0.0 113"},
      {0x8001, 70, 55, "E: 32769", "M:  7.0 55"},
      {0xFFFF, -1, INT_MIN, "E: 65535", "M: 429496729.5 -2147483648"},
  };
  for (const Case& c : cases) {
    CourseRecord course{};
    course.flags = c.flags;
    SetFieldText(course.teeName[0], "T");
    course.rating[0][0] = c.rating;
    course.slope[0][0] = c.slope;
    const std::vector<std::string> l = LinesOf(course);
    EXPECT_EQ(l[8], c.eLine);
    EXPECT_EQ(l[12], c.mLine);
  }
}

TEST(ExchangeText, AbsurdNumbersAndUnterminatedTextsStayInBounds) {
  CourseRecord c;
  std::memset(&c, 'x', sizeof c);  // no text field has its 0 byte
  for (int t = 0; t < COURSE_MAX_TEES; ++t) {
    c.rating[t][0] = c.rating[t][1] = INT_MIN;
    c.slope[t][0] = c.slope[t][1] = INT_MIN;
    for (int h = 0; h < HOLE_COUNT; ++h) {
      c.holePar[t][h] = c.holeHandicap[t][h] = c.holeLength[t][h] = INT_MIN;
    }
  }
  const std::vector<std::string> l = LinesOf(c);
  // Names filled with x are not empty, so all five tees are written.
  ASSERT_EQ(l.size(), 11u + 5 * 22);
  // With no 0 byte to stop at, each text must end at the size of its field: 40 characters here, 4
  // for the country and 13 for a tee name.
  EXPECT_EQ(l[1], "N: " + std::string(40, 'x'));
  EXPECT_EQ(l[9], "W: xxxx");
  EXPECT_EQ(l[11], "N: " + std::string(13, 'x'));
  EXPECT_EQ(l[14], "01 -2147483648 -2147483648 -2147483648");
  std::string text;
  AppendCourseExchangeText(c, &text);
  EXPECT_GT(text.size(), COURSE_EXCHANGE_TEXT_RESERVE);  // more than reserved, still whole
}

TEST(ExchangeText, WriterReadsCoursesByIdAndSkipsUnreadable) {
  TempDir dir;
  ASSERT_TRUE(LcWinOpenGolfDatabase(dir.File("golf.gdb").c_str()));
  CourseRecord a = TwoTeeCourse();
  CourseRecord b{};
  SetFieldText(b.name, "Second");
  ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &a));
  ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &b));
  // Creating the records above filled in their IDs. The list is out of order and holds 77, which
  // does not exist: the text must follow the list's order and pass over the missing one.
  const int32_t ids[] = {b.recordId, 77, a.recordId};
  const std::string text = WriteCourseExchangeText(ids, 3);
  std::string expected;
  AppendCourseExchangeText(b, &expected);
  AppendCourseExchangeText(a, &expected);
  EXPECT_EQ(text, expected);
  // The second course has no tees, so it takes just the 11 surrounding lines.
  EXPECT_EQ(Lines(text).size(), 11u + 55u);
  EXPECT_TRUE(WriteCourseExchangeText(ids, 0).empty());
  EXPECT_TRUE(WriteCourseExchangeText(nullptr, 3).empty());
}

}  // namespace
