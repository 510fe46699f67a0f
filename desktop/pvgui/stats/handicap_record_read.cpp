// The handicap record of a player from the open database.
#include <map>
#include <memory>

#include "core/player_rounds.h"
#include "lcwin.h"
#include "stats/handicap_record.h"

HandicapRecord ReadHandicapRecord(int32_t playerId, int32_t sex) {
  std::vector<HandicapRoundInput> rounds;
  // Each course read once; null when it cannot be read. The map keeps the records in
  // place, so the inputs may point at them until the record is built.
  std::map<int32_t, std::unique_ptr<CourseRecord>> courses;
  if (playerId != 0) {
    RoundRecord round{};
    // The player's rounds alone, from the library's list of them.
    for (int id : PlayerRoundIds(playerId)) {
      if (!LcWinGetRecordByID(RECORD_ROUND, &round, id) || !HandicapRoundInputOf(playerId, round, nullptr, nullptr))
        continue;
      auto known = courses.find(round.courseId);
      if (known == courses.end()) {
        auto course = std::make_unique<CourseRecord>();
        if (!LcWinGetRecordByID(RECORD_COURSE, course.get(), round.courseId)) course.reset();
        known = courses.emplace(round.courseId, std::move(course)).first;
      }
      HandicapRoundInput input;
      if (HandicapRoundInputOf(playerId, round, known->second.get(), &input)) rounds.push_back(std::move(input));
    }
  }
  return BuildHandicapRecord(playerId, sex, std::move(rounds));
}
