#include "record_readings.h"

#include <cstdint>
#include <cstdio>

#include "bounded_text.h"
#include "lcwin.h"

int TeeCount(const CourseRecord& course) {
  int count = 0;
  while (count < COURSE_MAX_TEES && course.teeName[count][0] != 0) ++count;
  return count;
}

int TeeParForDisplay(const CourseRecord& course, int tee) {
  if (tee < 0 || tee >= COURSE_MAX_TEES) return 0;
  int par = 0;
  for (int h = 0; h < HOLE_COUNT; ++h) par += course.holePar[tee][h];
  return par;
}

std::string_view PlayerDisplayName(const PlayerRecord& player) {
  std::string_view full = FieldText(player.fullName);
  return full.empty() ? FieldText(player.shortName) : full;
}

std::string FormatHandicap(const PlayerRecord& player) {
  char text[48];
  switch (player.handicapKind & 0x0F) {
    case HANDICAP_KIND_HANDICAP:
      std::snprintf(text, sizeof text, "Handicap: %d", player.handicapValue);
      break;
    case HANDICAP_KIND_USGA_INDEX: {
      const auto value = static_cast<uint32_t>(player.handicapValue);
      std::snprintf(text, sizeof text, "USGA index: %d.%d", static_cast<int>(value / 10),
                    static_cast<int>(value % 10));
      break;
    }
    case HANDICAP_KIND_AVERAGE:
      std::snprintf(text, sizeof text, "Average score: %d", player.handicapValue);
      break;
    default:
      return {};
  }
  return text;
}

std::string FormatRating(int32_t ratingTenths) {
  char text[32];
  std::snprintf(text, sizeof text, "%4.1f", static_cast<uint32_t>(ratingTenths) / 10.0);
  return text;
}

namespace {
// Strokes held to what the round's 32-bit field can store.
int SaturatedStrokes(int64_t strokes) {
  if (strokes > INT32_MAX) return INT32_MAX;
  if (strokes < INT32_MIN) return INT32_MIN;
  return static_cast<int>(strokes);
}
}  // namespace

int CourseHandicapFor(const PlayerRecord& player, const CourseRecord& course, int tee) {
  if (tee < 0 || tee >= COURSE_MAX_TEES) return 0;
  switch (player.handicapKind) {
    case HANDICAP_KIND_HANDICAP:
      return player.handicapValue;
    case HANDICAP_KIND_USGA_INDEX: {
      const int sex = player.sex == 1 ? 1 : 0;
      int64_t slope = course.slope[tee][sex];
      if (slope == 0) slope = course.slope[tee][0];
      if (slope == 0) slope = 113;
      // 64-bit: a stray index times a stray slope must not overflow.
      return SaturatedStrokes(((slope * player.handicapValue) / 113 + 5) / 10);
    }
    case HANDICAP_KIND_AVERAGE: {
      const int64_t par = course.teePar[tee] != 0 ? course.teePar[tee] : 72;
      return SaturatedStrokes(player.handicapValue - par);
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
