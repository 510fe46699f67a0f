/*
 * Stores a course, four players and one round in the open database and hands back the ids of the
 * course and the round. Each insert fills in the record's id, which the next records need, so the
 * order is course, players, round. The random generator has a fixed seed, so the same build
 * repeats the same choices.
 */
#include "card_demo.h"

#include <algorithm>
#include <iterator>

#include "demo_generator.h"
#include "lcwin.h"

namespace {

// True when some value shares a bit with the mask; with ~0 that means some value is not zero.
template <size_t N>
bool Any(const int32_t (&values)[N], int32_t mask) {
  return std::any_of(std::begin(values), std::end(values),
                     [mask](int32_t v) { return (v & mask) != 0; });
}

// Eighteen holes from hole 1, four players, and putts, fairways and a bunker for seat 0.
bool Suits(const RoundRecord& round) {
  const RoundPlayer& p = round.players[0];
  return round.startHole == 0 && p.strokes[17] != 0 && round.players[3].playerId != 0 &&
         Any(p.putts, ~0) && Any(p.holeFlags, HOLE_FAIRWAY) && Any(p.holeFlags, HOLE_IN_BUNKER_MASK);
}

}  // namespace

int AddDemoCard(int gameCount, bool allForSeat0, DemoCardIds* ids) {
  DemoRng rng(2026);
  CourseRecord course{};
  DemoCourse(rng, &course);
  if (!LcWinNewRecord(RECORD_COURSE, &course)) return 0;
  int32_t players[4] = {};
  for (int32_t& id : players) {
    PlayerRecord player{};
    DemoPlayer(rng, &player);
    if (!LcWinNewRecord(RECORD_PLAYER, &player)) return 0;
    id = player.recordId;
  }
  RoundRecord round{};
  // Draws rounds until one suits. After 500 tries the last one is stored as it is.
  for (int attempt = 0; attempt < 500; ++attempt) {
    round = RoundRecord{};
    DemoRound(rng, course, players, 4, gameCount, &round);
    if (Suits(round)) break;
  }
  round.courseId = course.recordId;
  // Seats that already play keep their flag value; only a 0 becomes 1.
  if (allForSeat0)
    for (int k = 0; k < round.gameCount; ++k)
      if (round.games[k].seatFlags[0] == 0) round.games[k].seatFlags[0] = 1;
  if (!LcWinNewRecord(RECORD_ROUND, &round)) return 0;
  ids->courseId = course.recordId;
  ids->roundId = round.recordId;
  return 1;
}
