// The engine's entry points: a game's holes walked once for every seat with the type's
// hole rule on the game's net-score table, and the results and scorecard rows built on
// that walk. A seat's answer is always its part of the whole game's, so the seats of a
// game agree with each other.
#include "game_engine.h"
#include "game_holes.h"
#include "game_math.h"
#include "game_rules.h"

namespace {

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
  GameHoles holes;
  MakeGameHoles(round, game, ScoringCourse(), &holes);
  return SumSeatHoles(holes, *type, endHole)[seat];
}

GameResult GetGameResult(const RoundRecord& round, const GameEntry& game, int seat,
                         int endHole) {
  if (!ValidSeat(seat) || !TakesPart(game, seat)) return GAME_RESULT_EMPTY;
  return PackShare(SettleGameShares(round, game, endHole), seat);
}

void GetGameResults(const RoundRecord& round, const GameEntry& game, int endHole,
                    GameResult results[ROUND_MAX_PLAYERS]) {
  const GameShares shares = SettleGameShares(round, game, endHole);
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) results[seat] = PackShare(shares, seat);
}

void WalkGameCard(const RoundRecord& round, const CourseRecord* course, const GameEntry& game,
                  int seat, int perHole[HOLE_COUNT], int totals[3]) {
  for (int hole = 0; hole < HOLE_COUNT; ++hole) perHole[hole] = 0;
  totals[0] = totals[1] = totals[2] = 0;
  if (!ValidSeat(seat) || !TakesPart(game, seat)) return;
  const GameType* type = FindGameType(game.gameType);
  if (!type || !type->holeRule) return;

  const CourseSwap swap(course);
  GameHoles holes;
  MakeGameHoles(round, game, ScoringCourse(), &holes);
  const bool holePoints = (type->flags & GAMETYPE_HOLE_POINTS) != 0;
  SeatValues values{};
  SeatValues carry{};
  WalkGameHoles(holes, -1, [&](int hole) {
    if (holePoints) values.fill(0);
    type->holeRule(holes, hole, values, carry);
    perHole[hole] = values[seat];
  });

  if (holePoints) {
    for (int hole = 0; hole < 9; ++hole) totals[0] = WrapAdd(totals[0], perHole[hole]);
    for (int hole = 9; hole < HOLE_COUNT; ++hole) totals[1] = WrapAdd(totals[1], perHole[hole]);
    totals[2] = WrapAdd(totals[0], totals[1]);
  } else {
    totals[0] = perHole[8];
    totals[1] = perHole[17];
    GameShares shares;
    if (type->settleRule) type->settleRule(holes, *type, -1, &shares);
    const GameResult result = PackShare(shares, seat);
    const int denominator = ResultDenominator(result);
    totals[2] = ResultNumerator(result) / (denominator > 0 ? denominator : 1);
  }
}
