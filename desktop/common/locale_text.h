// The one place where platform-free code reaches the system's calendar and locale
// texts. The product uses the Windows locale functions (locale_text_win32.cpp); the
// native test build uses fixed US-style texts (locale_text_portable.cpp).
#pragma once

#include <cstdint>

// Same values as the Windows TIME_* flags, so callers pass them straight through.
constexpr unsigned LOCALE_TIME_NOMINUTESORSECONDS = 0x1;
constexpr unsigned LOCALE_TIME_NOSECONDS = 0x2;
constexpr unsigned LOCALE_TIME_NOTIMEMARKER = 0x4;
constexpr unsigned LOCALE_TIME_FORCE24HOURFORMAT = 0x8;

struct CivilTime {
  int year, month, day;  // month 1..12
  int dayOfWeek;         // 0 = Sunday
  int hour, minute, second, milliseconds;
};

// 100-ns ticks since 1601-01-01, as a FILETIME holds them.
bool CivilToFileTime(const CivilTime& civil, uint64_t* fileTime);
bool FileTimeToCivil(uint64_t fileTime, CivilTime* civil);
CivilTime LocalNow();

// Each returns the length written (0 on failure, buffer then empty).
int LocaleShortDate(char* buffer, int size, const CivilTime& date);
int LocaleTimeText(char* buffer, int size, const CivilTime& time, unsigned flags);
// number: plain text "1234.56"; formatted as the user's default currency.
int LocaleCurrency(char* buffer, int size, const char* number);
