/*
 * Derives what is shown or computed from player and course records: tee counts, pars, names,
 * handicap texts and the strokes a player receives. Most functions work on records the caller
 * already holds; CourseHandicap first loads both by id and then hands them to CourseHandicapFor.
 * Sums and products run in 64 bits and are clamped, since stored fields can hold any value.
 */
#include "record_readings.h"

#include <cstdint>
#include <cstdio>

#include "bounded_text.h"
#include "lcwin.h"
#include "pattern_text.h"
#include "saturated_int.h"

int TeeCount(const CourseRecord& course) {
  int count = 0;
  while (count < COURSE_MAX_TEES && course.teeName[count][0] != 0) ++count;
  return count;
}

int TeeParForDisplay(const CourseRecord& course, int tee) {
  if (tee < 0 || tee >= COURSE_MAX_TEES) return 0;
  int64_t par = 0;
  for (int h = 0; h < HOLE_COUNT; ++h) par += course.holePar[tee][h];
  return Saturated32(par);
}

// The result is a view that owns no text, so copy it if it must outlive the record.
std::string_view PlayerDisplayName(const PlayerRecord& player) {
  std::string_view full = FieldText(player.fullName);
  return full.empty() ? FieldText(player.shortName) : full;
}

std::string FormatHandicap(const PlayerRecord& player) {
  return FormatHandicapWith(player,
                            {"Handicap: %d", "USGA index: %d.%d", "Average score: %d"});
}

std::string FormatHandicapWith(const PlayerRecord& player, const HandicapPatterns& patterns) {
  // Only the low four bits choose the text; higher bits are ignored.
  switch (player.handicapKind & 0x0F) {
    case HANDICAP_KIND_HANDICAP:
      return FillPattern(patterns.handicap, {std::to_string(player.handicapValue)});
    case HANDICAP_KIND_USGA_INDEX: {
      const TenthsParts parts = SplitTenths(player.handicapValue);
      return FillPattern(patterns.usgaIndex, {parts.whole, parts.tenth});
    }
    case HANDICAP_KIND_AVERAGE:
      return FillPattern(patterns.average, {std::to_string(player.handicapValue)});
    default:
      return {};
  }
}

TenthsParts SplitTenths(int32_t tenths) {
  // 64-bit so that the magnitude of INT32_MIN exists.
  const int64_t magnitude = tenths < 0 ? -static_cast<int64_t>(tenths) : tenths;
  TenthsParts parts;
  // The sign is added by hand because -5 / 10 is 0 and would lose it.
  parts.whole = (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10);
  parts.tenth = std::to_string(magnitude % 10);
  return parts;
}

std::string FormatRating(int32_t ratingTenths) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<uint32_t>(ratingTenths) / 10.0);
  return text;
}

int CourseHandicapFor(const PlayerRecord& player, const CourseRecord& course, int tee) {
  if (tee < 0 || tee >= COURSE_MAX_TEES) return 0;
  switch (player.handicapKind) {
    case HANDICAP_KIND_HANDICAP:
      return player.handicapValue;
    case HANDICAP_KIND_USGA_INDEX: {
      const int sex = player.sex == 1 ? 1 : 0;
      int64_t slope = course.slope[tee][sex];
      // A slope of 0 counts as not set: the first column is tried next, then 113, which leaves the
      // index unscaled.
      if (slope == 0) slope = course.slope[tee][0];
      if (slope == 0) slope = 113;
      // 64-bit: a stray index times a stray slope must not overflow.
      return Saturated32(((slope * player.handicapValue) / 113 + 5) / 10);
    }
    case HANDICAP_KIND_AVERAGE: {
      // The stored teePar is used here, not the sum of hole pars, with 72 when it is 0. An average
      // of 90 on par 72 gives 18.
      const int64_t par = course.teePar[tee] != 0 ? course.teePar[tee] : 72;
      return Saturated32(player.handicapValue - par);
    }
    default:
      return 0;
  }
}

int CourseHandicap(int playerId, int courseId, int tee) {
  PlayerRecord player{};
  CourseRecord course{};
  if (!LcWinGetRecordByID(RECORD_PLAYER, &player, playerId)) return 0;
  if (!LcWinGetRecordByID(RECORD_COURSE, &course, courseId)) return 0;
  return CourseHandicapFor(player, course, tee);
}
