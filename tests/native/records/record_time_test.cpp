/*
 * Checks record times, which count seconds from the start of 1900 in an unsigned 32-bit number.
 * They are turned into civil time by way of a file time, formatted as time or date text, and taken
 * from the local clock as today's date.
 */
#include <gtest/gtest.h>

#include "locale_text.h"
#include "core/util.h"

namespace {

// A failed conversion is recorded but does not stop the test, since gtest's ASSERT macros cannot
// be used in a function that returns a value.
CivilTime Civil(RecordTime t) {
  CivilTime civil{};
  EXPECT_TRUE(FileTimeToCivil(RecordTimeToFileTime(t), &civil));
  return civil;
}

// Read as signed, 4294967295 would be -1, a second before 1900. Day 59 is 31 + 28, hence 1 March.
TEST(RecordTime, ConvertsFromTheEpochWithoutSign) {
  struct Case {
    RecordTime t;
    int year, month, day, hour, minute, second;
  } cases[] = {
      {0, 1900, 1, 1, 0, 0, 0},
      {86399, 1900, 1, 1, 23, 59, 59},
      {4294967295u, 2036, 2, 7, 6, 28, 15},
      {SECONDS_PER_DAY * 59, 1900, 3, 1, 0, 0, 0},  // 1900 is not a leap year
  };
  for (const Case& c : cases) {
    const CivilTime civil = Civil(c.t);
    EXPECT_EQ(civil.year, c.year) << c.t;
    EXPECT_EQ(civil.month, c.month) << c.t;
    EXPECT_EQ(civil.day, c.day) << c.t;
    EXPECT_EQ(civil.hour, c.hour) << c.t;
    EXPECT_EQ(civil.minute, c.minute) << c.t;
    EXPECT_EQ(civil.second, c.second) << c.t;
  }
}

TEST(FormatRecordTime, MidnightIsEmptyAndDurationsReadAsTimesOfDay) {
  char text[32] = "x";
  EXPECT_EQ(FormatRecordTime(text, sizeof text, 0, 0), 0);
  EXPECT_STREQ(text, "");
  const unsigned duration = LOCALE_TIME_FORCE24HOURFORMAT | LOCALE_TIME_NOTIMEMARKER |
                            LOCALE_TIME_NOSECONDS;
  // 12300 seconds are 3 * 3600 + 25 * 60.
  EXPECT_GT(FormatRecordTime(text, sizeof text, 12300, duration), 0);
  EXPECT_STREQ(text, "3:25");
  // A round made on the desktop starts at 00:00 of its day: no start time shown.
  EXPECT_EQ(FormatRecordTime(text, sizeof text, 3900000000u - 3900000000u % 86400, 0), 0);
}

TEST(FormatRecordDate, ShortDateOfTheDay) {
  char text[32];
  const RecordTime t = 3 * SECONDS_PER_DAY + 3600;  // 1900-01-04 01:00
  EXPECT_GT(FormatRecordDate(text, sizeof text, t), 0);
  EXPECT_STREQ(text, "1/4/1900");
  // The date needs nine bytes with its ending 0.
  char tiny[3] = "zz";
  EXPECT_EQ(FormatRecordDate(tiny, sizeof tiny, t), 0);  // too small: empty, not cut
  EXPECT_STREQ(tiny, "");
}

TEST(RecordTimeToday, IsAWholeDayMatchingTheLocalDate) {
  const RecordTime today = RecordTimeToday();
  EXPECT_EQ(today % SECONDS_PER_DAY, 0u);
  // Read after today, so if midnight falls between the two calls, this one shows 00:00 and the
  // test is skipped.
  const CivilTime now = LocalNow();
  const CivilTime civil = Civil(today);
  if (now.hour == 0 && now.minute == 0) GTEST_SKIP() << "midnight race";
  EXPECT_EQ(civil.year, now.year);
  EXPECT_EQ(civil.month, now.month);
  EXPECT_EQ(civil.day, now.day);
}

// Ten days later is still below the 32-bit limit, and no month is short enough for the day number
// to repeat.
TEST(RecordTime, MovingByDaysKeepsTheTimeOfDay) {
  const RecordTime start = 3'800'000'000u;
  const RecordTime later = start + 10 * SECONDS_PER_DAY;
  const CivilTime a = Civil(start), b = Civil(later);
  EXPECT_EQ(a.hour, b.hour);
  EXPECT_EQ(a.minute, b.minute);
  EXPECT_NE(a.day, b.day);
}

}  // namespace
