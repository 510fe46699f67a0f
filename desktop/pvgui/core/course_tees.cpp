/*
 * Edits the tee slots of a CourseRecord, parses rating text and clamps hole values. A tee's data
 * is spread over parallel arrays indexed by slot, so moving or clearing one has to touch each
 * array alike. StartNewTee fills a slot, UndoNewTee empties what that filled, and DeleteTee closes
 * the gap by shifting later slots down.
 */
#include "course_tees.h"

#include <cstring>

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int Digit(char c) { return c - '0'; }

void MoveTee(CourseRecord* course, int from, int to) {
  std::memcpy(course->teeName[to], course->teeName[from], sizeof course->teeName[0]);
  course->teePar[to] = course->teePar[from];
  for (int sex = 0; sex < 2; ++sex) {
    course->rating[to][sex] = course->rating[from][sex];
    course->slope[to][sex] = course->slope[from][sex];
  }
  std::memcpy(course->holePar[to], course->holePar[from], sizeof course->holePar[0]);
  std::memcpy(course->holeLength[to], course->holeLength[from], sizeof course->holeLength[0]);
  std::memcpy(course->holeHandicap[to], course->holeHandicap[from], sizeof course->holeHandicap[0]);
}

void ClearTee(CourseRecord* course, int t) {
  std::memset(course->teeName[t], 0, sizeof course->teeName[0]);
  course->teePar[t] = 0;
  for (int sex = 0; sex < 2; ++sex) course->rating[t][sex] = course->slope[t][sex] = 0;
  std::memset(course->holePar[t], 0, sizeof course->holePar[0]);
  std::memset(course->holeLength[t], 0, sizeof course->holeLength[0]);
  std::memset(course->holeHandicap[t], 0, sizeof course->holeHandicap[0]);
}

bool ValidTee(int t) { return t >= 0 && t < COURSE_MAX_TEES; }
}  // namespace

// Works on digits alone, giving tenths when there is a point: "72.5" gives 725, "7.5" and " 7.5"
// give 75. Three bare digits are taken as they stand, so "725" also gives 725; other text gives
// -1.
int ParseRatingText(std::string_view s) {
  if (s.size() == 3) {
    if (IsDigit(s[0]) && s[1] == '.' && IsDigit(s[2])) return Digit(s[0]) * 10 + Digit(s[2]);
    if (IsDigit(s[0]) && IsDigit(s[1]) && IsDigit(s[2]))
      return Digit(s[0]) * 100 + Digit(s[1]) * 10 + Digit(s[2]);
    return -1;
  }
  if (s.size() == 4 && s[2] == '.' && IsDigit(s[1]) && IsDigit(s[3])) {
    if (IsDigit(s[0])) return (Digit(s[0]) * 10 + Digit(s[1])) * 10 + Digit(s[3]);
    if (s[0] == ' ') return Digit(s[1]) * 10 + Digit(s[3]);
  }
  return -1;
}

// A negative int passed here wraps to a huge unsigned value and so becomes 7, not 3.
int ClampHolePar(unsigned value) {
  if (value < 3) return 3;
  if (value > 7) return 7;
  return static_cast<int>(value);
}

int ClampHoleHandicap(unsigned value) { return value > 18 ? 18 : static_cast<int>(value); }

// Slots above 0 start with slot 0's hole data, while teePar, rating and slope stay untouched. A
// long name is cut to keep its terminating zero.
int StartNewTee(CourseRecord* course, int n, std::string_view name) {
  if (!course || !ValidTee(n)) return 0;
  std::memset(course->teeName[n], 0, sizeof course->teeName[0]);
  const size_t length = name.size() < sizeof course->teeName[0] - 1 ? name.size()
                                                                     : sizeof course->teeName[0] - 1;
  std::memcpy(course->teeName[n], name.data(), length);
  if (n > 0) {
    std::memcpy(course->holePar[n], course->holePar[0], sizeof course->holePar[0]);
    std::memcpy(course->holeLength[n], course->holeLength[0], sizeof course->holeLength[0]);
    std::memcpy(course->holeHandicap[n], course->holeHandicap[0], sizeof course->holeHandicap[0]);
  }
  return 1;
}

void UndoNewTee(CourseRecord* course, int n) {
  if (!course || !ValidTee(n)) return;
  std::memset(course->teeName[n], 0, sizeof course->teeName[0]);
  std::memset(course->holePar[n], 0, sizeof course->holePar[0]);
  std::memset(course->holeLength[n], 0, sizeof course->holeLength[0]);
  std::memset(course->holeHandicap[n], 0, sizeof course->holeHandicap[0]);
}

// Returns the slot before the deleted one, or 0 for slot 0. -1 means bad arguments or the only
// listed tee, which loses just its name.
int DeleteTee(CourseRecord* course, int s, int listed) {
  if (!course || !ValidTee(s) || listed <= 0) return -1;
  if (listed == 1) {
    std::memset(course->teeName[s], 0, sizeof course->teeName[0]);
    return -1;
  }
  // Ascending order matters: each slot is copied down before the next pass overwrites it. The last
  // slot is then a duplicate, so it is cleared.
  for (int t = s; t + 1 < COURSE_MAX_TEES; ++t) MoveTee(course, t + 1, t);
  ClearTee(course, COURSE_MAX_TEES - 1);
  return s > 0 ? s - 1 : 0;
}
