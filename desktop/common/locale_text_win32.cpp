/*
 * Converts between civil times and 64-bit file times and writes dates, times and currency, leaving
 * the calendar rules and the formats to Windows. Each CivilTime goes through a SYSTEMTIME on its
 * way into or out of the API. The three text functions pass their result through Finish, so
 * callers get a length without the terminator, or 0 and an empty string on failure.
 */
#include <windows.h>

#include "locale_text.h"

namespace {

SYSTEMTIME ToSystemTime(const CivilTime& c) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(c.year);
  st.wMonth = static_cast<WORD>(c.month);
  st.wDay = static_cast<WORD>(c.day);
  st.wDayOfWeek = static_cast<WORD>(c.dayOfWeek);
  st.wHour = static_cast<WORD>(c.hour);
  st.wMinute = static_cast<WORD>(c.minute);
  st.wSecond = static_cast<WORD>(c.second);
  st.wMilliseconds = static_cast<WORD>(c.milliseconds);
  return st;
}

// The braces fill CivilTime by position, so this order has to follow the order of its fields.
CivilTime FromSystemTime(const SYSTEMTIME& st) {
  return {st.wYear, st.wMonth, st.wDay, st.wDayOfWeek, st.wHour, st.wMinute, st.wSecond,
          st.wMilliseconds};
}

// Turns the API's count into a text length: 9 for an eight-character text becomes 8. A failed
// call, such as one with too small a buffer, becomes an empty string.
int Finish(char* buffer, int size, int written) {
  if (written <= 0) {
    if (size > 0) buffer[0] = 0;
    return 0;
  }
  return written - 1;  // the API counts the terminator
}

}  // namespace

bool CivilToFileTime(const CivilTime& civil, uint64_t* fileTime) {
  const SYSTEMTIME st = ToSystemTime(civil);
  FILETIME ft;
  if (!SystemTimeToFileTime(&st, &ft)) return false;
  *fileTime = (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  return true;
}

bool FileTimeToCivil(uint64_t fileTime, CivilTime* civil) {
  // FILETIME holds the low half first, then the high half; the cast to DWORD keeps the low 32
  // bits.
  FILETIME ft{static_cast<DWORD>(fileTime), static_cast<DWORD>(fileTime >> 32)};
  SYSTEMTIME st;
  if (!FileTimeToSystemTime(&ft, &st)) return false;
  *civil = FromSystemTime(st);
  return true;
}

CivilTime LocalNow() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  return FromSystemTime(st);
}

int LocaleShortDate(char* buffer, int size, const CivilTime& date) {
  const SYSTEMTIME st = ToSystemTime(date);
  return Finish(buffer, size,
                GetDateFormatA(LOCALE_SYSTEM_DEFAULT, DATE_SHORTDATE, &st, nullptr, buffer, size));
}

int LocaleTimeText(char* buffer, int size, const CivilTime& time, unsigned flags) {
  const SYSTEMTIME st = ToSystemTime(time);
  // The flags go to the API unchanged, so their bits must have the values that GetTimeFormatA
  // expects.
  return Finish(buffer, size,
                GetTimeFormatA(LOCALE_USER_DEFAULT, flags, &st, nullptr, buffer, size));
}

int LocaleCurrency(char* buffer, int size, const char* number) {
  return Finish(buffer, size,
                GetCurrencyFormatA(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, number, nullptr,
                                   buffer, size));
}
