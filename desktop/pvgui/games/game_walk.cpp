// The hole walk: a seat's holes of one game in playing order, each handed to the game
// type's hole rule; and the results and scorecard rows built on it.
#include "game_engine.h"
#include "game_math.h"
#include "game_rules.h"

namespace {

// -1 is the last hole of the round: hole 9 when it started on the back nine.
int ResolveEndHole(const RoundRecord& round, int endHole) {
  if (endHole == -1) return round.startHole != 0 ? 8 : 17;
  return endHole;
}

// Visits, from the round's starting hole and wrapping after hole 18, every hole of the
// game's range that the seat scored, up to and including the end hole. One lap at
// most, so an end hole outside 0..17 walks the whole round once.
template <typename Visit>
void WalkSeatHoles(const RoundRecord& round, const GameEntry& game, int seat, int endHole,
                   Visit&& visit) {
  const int end = ResolveEndHole(round, endHole);
  const int start = ValidHole(round.startHole) ? round.startHole : 0;
  const int32_t* strokes = round.players[seat].strokes;
  int hole = start - 1;
  for (int step = 0; step < HOLE_COUNT; ++step) {
    if (++hole >= HOLE_COUNT) hole = 0;
    if (game.firstHole <= hole && hole <= game.lastHole && strokes[hole] != 0) visit(hole);
    if (hole == end) break;
  }
}

// The installed scoring course, swapped for another for the length of one scope.
class CourseSwap {
 public:
  explicit CourseSwap(const CourseRecord* course) : previous_(ScoringCourse()) {
    if (course) InstallScoringCourse(course);
  }
  ~CourseSwap() { InstallScoringCourse(previous_); }
  CourseSwap(const CourseSwap&) = delete;
  CourseSwap& operator=(const CourseSwap&) = delete;

 private:
  const CourseRecord* previous_;
};

}  // namespace

int RoundGameCount(const RoundRecord& round) {
  const int count = round.gameCount;
  return count < 0 ? 0 : count > ROUND_MAX_GAMES ? ROUND_MAX_GAMES : count;
}

int SumGameHoles(const RoundRecord& round, const GameEntry& game, int seat, int endHole) {
  if (!ValidSeat(seat) || !TakesPart(game, seat)) return 0;
  const GameType* type = FindGameType(game.gameType);
  if (!type || !type->holeRule) return 0;
  int value = 0;
  int carry = 0;
  WalkSeatHoles(round, game, seat, endHole,
                [&](int hole) { type->holeRule(round, game, seat, hole, &value, &carry); });
  return value;
}

GameResult GetGameResult(const RoundRecord& round, const GameEntry& game, int seat,
                         int endHole) {
  if (!ValidSeat(seat) || !TakesPart(game, seat)) return GAME_RESULT_EMPTY;
  const GameType* type = FindGameType(game.gameType);
  if (!type || !type->settleRule) return GAME_RESULT_EMPTY;
  return type->settleRule(round, game, *type, seat, endHole);
}

void GetGameResults(const RoundRecord& round, const GameEntry& game, int endHole,
                    GameResult results[ROUND_MAX_PLAYERS]) {
  const GameType* type = FindGameType(game.gameType);
  if (!type) {
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) results[seat] = GAME_RESULT_EMPTY;
    return;
  }
  SettleAllSeats(round, game, *type, endHole, results);
}

void WalkGameCard(const RoundRecord& round, const CourseRecord* course, const GameEntry& game,
                  int seat, int perHole[HOLE_COUNT], int totals[3]) {
  for (int hole = 0; hole < HOLE_COUNT; ++hole) perHole[hole] = 0;
  totals[0] = totals[1] = totals[2] = 0;
  if (!ValidSeat(seat) || !TakesPart(game, seat)) return;
  const GameType* type = FindGameType(game.gameType);
  if (!type || !type->holeRule) return;

  const CourseSwap swap(course);
  const bool holePoints = (type->flags & GAMETYPE_HOLE_POINTS) != 0;
  int value = 0;
  int carry = 0;
  WalkSeatHoles(round, game, seat, -1, [&](int hole) {
    if (holePoints) value = 0;
    type->holeRule(round, game, seat, hole, &value, &carry);
    perHole[hole] = value;
  });

  if (holePoints) {
    for (int hole = 0; hole < 9; ++hole) totals[0] = WrapAdd(totals[0], perHole[hole]);
    for (int hole = 9; hole < HOLE_COUNT; ++hole) totals[1] = WrapAdd(totals[1], perHole[hole]);
    totals[2] = WrapAdd(totals[0], totals[1]);
  } else {
    totals[0] = perHole[8];
    totals[1] = perHole[17];
    const GameResult result = GetGameResult(round, game, seat, -1);
    const int denominator = ResultDenominator(result);
    totals[2] = ResultNumerator(result) / (denominator > 0 ? denominator : 1);
  }
}
