// Fixed texts for the native test build, shaped like the US English locale:
// dates "M/d/yyyy", times "h:mm:ss tt", currency "$1,234.56".
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "locale_text.h"

namespace {

constexpr uint64_t TICKS_PER_SECOND = 10000000ULL;

// Days from 1601-01-01 to the civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Counting the year from March puts the leap day last, so January and February belong to the
  // year before: 1601-01-01 is handled as month 10 (counted from March as 0) of 1600.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // (153 * k + 2) / 5 gives the days before the k-th month counted from March: 0, 31, 61 and so
  // on, with 306 for January.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the number of days in 400 Gregorian years, and 719468 moves the zero point from
  // 0000-03-01 to 1970-01-01. For 1601-01-01: 4 * 146097 + 306 - 719468 = -134774, which the next
  // line brings to 0.
  const int64_t daysFrom1970 = era * 146097 + static_cast<int64_t>(doe) - 719468;
  return daysFrom1970 + 134774;  // 1601-01-01 .. 1970-01-01
}

// Inverse of DaysFromCivil, through the same March-based year. It sets the date fields and the
// weekday only; the time fields stay as the caller left them.
void CivilFromDays(int64_t daysFrom1601, CivilTime* c) {
  const int64_t z = daysFrom1601 - 134774 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. The last term matters on the final day of an
  // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  c->year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
  c->month = static_cast<int>(m);
  c->day = static_cast<int>(d);
  c->dayOfWeek = static_cast<int>((daysFrom1601 + 1) % 7);  // 1601-01-01 was a Monday
}

// All or nothing: a text that does not fit with its terminator leaves an empty string and returns
// 0, never a cut text. The result does not count the terminator.
int Put(char* buffer, int size, const std::string& text) {
  if (size <= 0) return 0;
  if (static_cast<int>(text.size()) >= size) {
    buffer[0] = 0;
    return 0;
  }
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<int>(text.size());
}

}  // namespace

bool CivilToFileTime(const CivilTime& c, uint64_t* fileTime) {
  // The bounds come before the arithmetic, so the tick count stays below 2^63. dayOfWeek is not
  // read, and *fileTime is left alone on a refusal.
  if (c.year < 1601 || c.year > 30827 || c.month < 1 || c.month > 12 || c.day < 1 ||
      c.day > 31 || c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 ||
      c.second < 0 || c.second > 59 || c.milliseconds < 0 || c.milliseconds > 999)
    return false;
  const int64_t days = DaysFromCivil(c.year, static_cast<unsigned>(c.month),
                                     static_cast<unsigned>(c.day));
  const int64_t seconds = days * 86400 + c.hour * 3600 + c.minute * 60 + c.second;
  *fileTime = static_cast<uint64_t>(seconds) * TICKS_PER_SECOND +
              static_cast<uint64_t>(c.milliseconds) * 10000ULL;
  return true;
}

bool FileTimeToCivil(uint64_t fileTime, CivilTime* c) {
  // Values with the top bit set are refused, as the Windows call does.
  if (fileTime >= 0x8000000000000000ULL) return false;
  const uint64_t seconds = fileTime / TICKS_PER_SECOND;
  CivilFromDays(static_cast<int64_t>(seconds / 86400), c);
  // Seconds into the day: 49530 gives 13, then 825 % 60 = 45, then 30, so 13:45:30.
  const auto rest = static_cast<int>(seconds % 86400);
  c->hour = rest / 3600;
  c->minute = rest / 60 % 60;
  c->second = rest % 60;
  c->milliseconds = static_cast<int>(fileTime % TICKS_PER_SECOND / 10000);
  return true;
}

CivilTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // tm counts years from 1900 and months from 0. The milliseconds are 0 because time() has whole
  // seconds.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday,
          tm.tm_hour,        tm.tm_min,     tm.tm_sec,  0};
}

int LocaleShortDate(char* buffer, int size, const CivilTime& d) {
  char text[48];
  std::snprintf(text, sizeof text, "%d/%d/%d", d.month, d.day, d.year);
  return Put(buffer, size, text);
}

int LocaleTimeText(char* buffer, int size, const CivilTime& t, unsigned flags) {
  const bool h24 = (flags & LOCALE_TIME_FORCE24HOURFORMAT) != 0;
  // On the 12-hour clock, 0 and 12 both show as 12, and 13 shows as 1.
  const int hour = h24 ? t.hour : (t.hour % 12 == 0 ? 12 : t.hour % 12);
  char text[48];
  // Tested first, so it wins when both shortening flags are set.
  if (flags & LOCALE_TIME_NOMINUTESORSECONDS)
    std::snprintf(text, sizeof text, "%d", hour);
  else if (flags & LOCALE_TIME_NOSECONDS)
    std::snprintf(text, sizeof text, "%d:%02d", hour, t.minute);
  else
    std::snprintf(text, sizeof text, "%d:%02d:%02d", hour, t.minute, t.second);
  std::string out = text;
  if (!h24 && !(flags & LOCALE_TIME_NOTIMEMARKER)) out += t.hour < 12 ? " AM" : " PM";
  return Put(buffer, size, out);
}

// Takes a plain decimal text: "-1234.5" becomes "($1,234.50)". Null or empty text gives "$0.00",
// and a character that is no digit in the whole part or the cents gives an empty result.
int LocaleCurrency(char* buffer, int size, const char* number) {
  std::string n = number ? number : "";
  bool negative = !n.empty() && n[0] == '-';
  if (negative) n.erase(0, 1);
  const size_t point = n.find('.');
  std::string whole = n.substr(0, point);
  std::string cents = point == std::string::npos ? "00" : n.substr(point + 1);
  // Pads or cuts to two digits without rounding: "5" becomes "50", "999" becomes "99".
  cents.resize(2, '0');
  if (whole.empty()) whole = "0";
  for (char ch : whole + cents)
    if (ch < '0' || ch > '9') return Put(buffer, size, "");
  std::string grouped;
  for (size_t i = 0; i < whole.size(); ++i) {
    // A comma goes in wherever a multiple of three digits is left: in "1234" only before the "2".
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  std::string out = "$" + grouped + "." + cents;
  if (negative) out = "(" + out + ")";
  return Put(buffer, size, out);
}
