// Record times through the real Windows locale functions.
#include <gtest/gtest.h>
#include <windows.h>

#include "core/util.h"

namespace {

TEST(WindowsLocale, DatesAndTimesComeFromTheSystemFormats) {
  const RecordTime t = 3'900'000'000u;  // some day in 2023, 16:40
  SYSTEMTIME st{};
  const uint64_t ticks = RecordTimeToFileTime(t);
  // FILETIME holds the 64-bit tick count as two 32-bit halves, low half first.
  FILETIME ft{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  ASSERT_TRUE(FileTimeToSystemTime(&ft, &st));

  char expected[64], text[64];
  // The date is compared in the system locale and the time below in the user locale; the two can
  // differ on one machine.
  GetDateFormatA(LOCALE_SYSTEM_DEFAULT, DATE_SHORTDATE, &st, nullptr, expected, 64);
  EXPECT_GT(FormatRecordDate(text, sizeof text, t), 0);
  EXPECT_STREQ(text, expected);

  GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &st, nullptr, expected, 64);
  EXPECT_GT(FormatRecordTime(text, sizeof text, t, TIME_NOSECONDS), 0);
  EXPECT_STREQ(text, expected);
}

TEST(WindowsLocale, EpochIsTheSystemsFileTimeOf1900) {
  // The third field is the day of the week, which SystemTimeToFileTime ignores; the date is 1
  // January.
  SYSTEMTIME epoch{1900, 1, 0, 1, 0, 0, 0, 0};
  FILETIME ft;
  ASSERT_TRUE(SystemTimeToFileTime(&epoch, &ft));
  const uint64_t expected = (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  EXPECT_EQ(RecordEpochFileTime(), expected);
  // The largest 32-bit record time must convert without wrapping, at 10,000,000 ticks of 100 ns
  // per second.
  EXPECT_EQ(RecordTimeToFileTime(4294967295u), expected + 4294967295ULL * 10000000ULL);
}

TEST(WindowsLocale, DurationUsesTheUserTimeFormat) {
  char text[32];
  // 12300 seconds is 3 hours and 25 minutes. Only the digits are looked for, since separator and
  // leading zero depend on the user's format.
  EXPECT_GT(FormatRecordTime(text, sizeof text, 12300,
                             TIME_FORCE24HOURFORMAT | TIME_NOTIMEMARKER | TIME_NOSECONDS),
            0);
  EXPECT_NE(std::string(text).find("3"), std::string::npos);
  EXPECT_NE(std::string(text).find("25"), std::string::npos);
}

}  // namespace
