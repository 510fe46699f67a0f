/*
 * Checks what is shown and computed from course and player records: the number of tees, par,
 * names, handicap and rating text, and a player's strokes on a tee. The tests zero a record in
 * memory, set the fields they need and compare the result, so no database is opened. Many inputs
 * are stray on purpose, such as text without an ending 0, indexes outside the record and numbers
 * at the int32 limits, and results must stay bounded. The last test covers the copying that fills
 * the text fields.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "bounded_text.h"
#include "record_readings.h"

namespace {

// Names fill the tees from index 0 and the rest stay empty. The list must not be longer than
// teeName, as t is not checked.
CourseRecord CourseWithTees(std::initializer_list<const char*> names) {
  CourseRecord course{};
  int t = 0;
  for (const char* name : names) SetFieldText(course.teeName[t++], name);
  return course;
}

TEST(TeeCount, StopsAtTheFirstEmptyNameAndAfterFive) {
  EXPECT_EQ(TeeCount(CourseWithTees({})), 0);
  // "Red" sits behind the empty third name, so it is not counted.
  EXPECT_EQ(TeeCount(CourseWithTees({"Blue", "White", "", "Red"})), 2);
  CourseRecord five = CourseWithTees({"A", "B", "C", "D", "E"});
  std::memset(five.teeName[4], 'x', sizeof five.teeName[4]);  // no terminator at all
  EXPECT_EQ(TeeCount(five), 5);
}

TEST(TeeParForDisplay, SumsTheHoleParsNotTheStoredTeePar) {
  CourseRecord course{};
  // The pars 3, 4, 5 repeat six times over 18 holes and make 72, which cannot be mistaken for the
  // stored 99.
  for (int h = 0; h < HOLE_COUNT; ++h) course.holePar[1][h] = h % 3 + 3;
  course.teePar[1] = 99;
  EXPECT_EQ(TeeParForDisplay(course, 1), 6 * (3 + 4 + 5));
  EXPECT_EQ(TeeParForDisplay(course, 7), 0);
}

TEST(TeeParForDisplay, StrayParsAreHeldToTheIntRange) {
  CourseRecord course{};
  for (int h = 0; h < HOLE_COUNT; ++h) {
    course.holePar[0][h] = INT32_MAX;
    course.holePar[1][h] = INT32_MIN;
  }
  // Tee 2's other pars are zero, so its sum of 2147483642 fits and must come out exact, not held
  // to a limit.
  course.holePar[2][0] = INT32_MAX;
  course.holePar[2][1] = -5;
  EXPECT_EQ(TeeParForDisplay(course, 0), INT32_MAX);
  EXPECT_EQ(TeeParForDisplay(course, 1), INT32_MIN);
  EXPECT_EQ(TeeParForDisplay(course, 2), INT32_MAX - 5);
}

TEST(PlayerDisplayName, FallsBackToTheShortName) {
  PlayerRecord player{};
  SetFieldText(player.shortName, "JD");
  EXPECT_EQ(PlayerDisplayName(player), "JD");
  SetFieldText(player.fullName, "John Doe");
  EXPECT_EQ(PlayerDisplayName(player), "John Doe");
  std::memset(player.fullName, 'Z', sizeof player.fullName);  // unterminated: stays bounded
  EXPECT_EQ(PlayerDisplayName(player).size(), sizeof player.fullName);
}

// Index values are in tenths. Kind 0x11 has low bits 1 and so reads as an index, while kind 3 has
// no text.
TEST(FormatHandicap, TextByTheLowFourBitsOfTheKind) {
  struct Case {
    int32_t kind, value;
    const char* text;
  } cases[] = {
      {0, 12, "Handicap: 12"},          {1, 123, "USGA index: 12.3"},
      {2, 90, "Average score: 90"},     {3, 5, ""},
      {0x10 | 1, 45, "USGA index: 4.5"}, {0, -3, "Handicap: -3"},
      // A plus index keeps its sign instead of wrapping to a huge unsigned number.
      {1, -5, "USGA index: -0.5"},       {1, -23, "USGA index: -2.3"},
      {1, 0, "USGA index: 0.0"},
  };
  for (const Case& c : cases) {
    PlayerRecord player{};
    player.handicapKind = c.kind;
    player.handicapValue = c.value;
    EXPECT_EQ(FormatHandicap(player), c.text) << c.kind << " " << c.value;
  }
}

TEST(FormatRating, OneDecimalWithoutPadding) {
  EXPECT_EQ(FormatRating(725), "72.5");
  EXPECT_EQ(FormatRating(70), "7.0");
  EXPECT_EQ(FormatRating(0), "0.0");
  EXPECT_EQ(FormatRating(-1), "429496729.5");  // taken unsigned, as stored
}

// Slope is indexed by tee, then sex. The women's case falls back to 120: 123*120/113 = 130, +5,
// /10 = 13. An average takes off the stored teePar, not the sum of the hole pars: 90 - 70 = 20.
TEST(CourseHandicapFor, EachKindOfHandicap) {
  CourseRecord course{};
  course.slope[0][0] = 130;
  course.slope[1][0] = 0;
  course.slope[1][1] = 0;
  course.slope[2][0] = 120;
  course.teePar[3] = 70;
  struct Case {
    int32_t kind, value, sex, tee, strokes;
  } cases[] = {
      {HANDICAP_KIND_HANDICAP, 14, 0, 0, 14},
      {HANDICAP_KIND_USGA_INDEX, 123, 0, 0, 14},  // 123*130/113 = 141, +5, /10
      {HANDICAP_KIND_USGA_INDEX, 123, 0, 1, 12},  // no slope at all: 113
      {HANDICAP_KIND_USGA_INDEX, 123, 1, 2, 13},  // no women's slope: men's 120
      {HANDICAP_KIND_AVERAGE, 90, 0, 0, 18},      // teePar 0 counts as 72
      {HANDICAP_KIND_AVERAGE, 90, 0, 3, 20},
      {3, 90, 0, 0, 0},
      {0x11, 90, 0, 0, 0},  // the whole field decides here, not the low bits
  };
  for (const Case& c : cases) {
    PlayerRecord player{};
    player.handicapKind = c.kind;
    player.handicapValue = c.value;
    player.sex = c.sex;
    EXPECT_EQ(CourseHandicapFor(player, course, c.tee), c.strokes)
        << c.kind << " " << c.value << " tee " << c.tee;
  }
}

// Only a teePar of 0 becomes 72; -100 is used as it stands, so INT32_MAX - 100 lands exactly on
// INT32_MAX. In the last case the slope gives INT32_MAX, and adding 5 before the division already
// needs more than 32 bits.
TEST(CourseHandicapFor, ExtremeValuesAreComputedIn64BitsAndHeldToTheField) {
  CourseRecord course{};
  course.slope[0][0] = INT32_MAX;
  course.teePar[1] = INT32_MAX;
  course.teePar[2] = -100;
  struct Case {
    int32_t kind, value, tee, strokes;
  } cases[] = {
      {HANDICAP_KIND_AVERAGE, INT32_MIN + 5, 0, INT32_MIN},  // 32-bit: overflows
      {HANDICAP_KIND_AVERAGE, -10, 1, INT32_MIN},
      {HANDICAP_KIND_AVERAGE, INT32_MAX, 2, INT32_MAX},
      {HANDICAP_KIND_AVERAGE, INT32_MAX - 100, 2, INT32_MAX},
      {HANDICAP_KIND_USGA_INDEX, INT32_MAX, 0, INT32_MAX},
      {HANDICAP_KIND_USGA_INDEX, INT32_MIN, 0, INT32_MIN},
      {HANDICAP_KIND_USGA_INDEX, 113, 0, static_cast<int32_t>((int64_t{INT32_MAX} + 5) / 10)},
  };
  for (const Case& c : cases) {
    PlayerRecord player{};
    player.handicapKind = c.kind;
    player.handicapValue = c.value;
    EXPECT_EQ(CourseHandicapFor(player, course, c.tee), c.strokes) << c.kind << " " << c.value;
  }
}

TEST(CourseHandicapFor, OutOfRangeTeeOrSexNeverReadsOutsideTheRecord) {
  CourseRecord course{};
  course.slope[0][0] = 113;
  PlayerRecord player{};
  player.handicapKind = HANDICAP_KIND_USGA_INDEX;
  player.handicapValue = 100;
  player.sex = 7;
  EXPECT_EQ(CourseHandicapFor(player, course, 0), 10);
  // A tee outside the record gives no strokes, rather than the 10 that the default slope of 113
  // would give.
  EXPECT_EQ(CourseHandicapFor(player, course, 5), 0);
  EXPECT_EQ(CourseHandicapFor(player, course, -1), 0);
}

TEST(BoundedText, SetFieldTextCutsAndTerminates) {
  char field[7];
  SetFieldText(field, "Alexander");
  EXPECT_STREQ(field, "Alexan");
  char buffer[4];
  // The result is the length copied, not the source's six; the fourth byte holds the ending 0.
  EXPECT_EQ(CopyText(buffer, sizeof buffer, "abcdef"), 3u);
  EXPECT_STREQ(buffer, "abc");
}

}  // namespace
