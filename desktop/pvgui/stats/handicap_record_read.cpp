// The handicap record of a player from the open database.
#include <vector>

#include "core/course_cache.h"
#include "core/player_rounds.h"
#include "lcwin.h"
#include "stats/handicap_record.h"

HandicapRecord ReadHandicapRecord(int32_t playerId, int32_t sex) {
  std::vector<HandicapRoundInput> rounds;
  // Each course read once; the cache keeps the records in place, so the inputs may point
  // at them until the record is built.
  CourseCache courses;
  if (playerId != 0) {
    RoundRecord round{};
    // The player's rounds alone, from the library's list of them.
    for (int id : PlayerRoundIds(playerId)) {
      if (!LcWinGetRecordByID(RECORD_ROUND, &round, id) || !HandicapRoundInputOf(playerId, round, nullptr, nullptr))
        continue;
      HandicapRoundInput input;
      if (HandicapRoundInputOf(playerId, round, courses.Find(round.courseId), &input)) rounds.push_back(std::move(input));
    }
  }
  return BuildHandicapRecord(playerId, sex, std::move(rounds));
}
