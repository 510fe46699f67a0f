#include "game_holes.h"

#include "hole_scoring.h"

namespace {

// A score worse than any net score: the team score of a side with a missing ball.
constexpr int64_t kNoScore = INT64_MAX;

int64_t TeamScoreOf(const GameHoles& holes, int first, int hole, TeamScore kind) {
  const bool aScored = holes.Scored(first, hole);
  const bool bScored = holes.Scored(first + 1, hole);
  const int64_t a = holes.net[first][hole];
  const int64_t b = holes.net[first + 1][hole];
  if (kind == TeamScore::kLowBall) {
    if (aScored && bScored) return a < b ? a : b;
    return aScored ? a : bScored ? b : kNoScore;
  }
  if (!aScored || !bScored) return kNoScore;
  if (kind == TeamScore::kTotal) return a + b;
  return a > b ? a : b;
}

int SideSize(const GameHoles& holes, int seat) {
  const uint32_t side = seat < 2 ? 0x3u : 0xCu;
  const uint32_t in = holes.players & side;
  return (in & (in - 1)) ? 2 : in ? 1 : 0;
}

}  // namespace

void MakeGameHoles(const RoundRecord& round, const GameEntry& game, const CourseRecord* course,
                   GameHoles* holes) {
  holes->round = &round;
  holes->game = &game;
  holes->course = course;
  uint32_t range = 0;
  for (int h = 0; h < HOLE_COUNT; ++h)
    if (game.firstHole <= h && h <= game.lastHole) range |= 1u << h;
  holes->players = 0;
  holes->playerCount = 0;
  holes->scoredOn.fill(0);
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    const int32_t* strokes = round.players[seat].strokes;
    std::array<int, HOLE_COUNT>& net = holes->net[seat];
    uint32_t scored = 0;
    const int handicap = game.handicap[seat];
    for (int h = 0; h < HOLE_COUNT; ++h) {
      if (strokes[h] == 0) {
        net[h] = 0;
        continue;
      }
      scored |= 1u << h;
      net[h] = handicap == 0
                   ? strokes[h]
                   : WrapSub(strokes[h], HandicapStrokesOn(course, round, seat, h, handicap));
    }
    holes->scored[seat] = scored;
    if (!TakesPart(game, seat) || (scored & range) == 0) continue;
    holes->players |= 1u << seat;
    ++holes->playerCount;
    for (int h = 0; h < HOLE_COUNT; ++h)
      if ((scored & range) >> h & 1u) holes->scoredOn[h] |= static_cast<uint8_t>(1u << seat);
  }
}

HoleBest BestOnHole(const GameHoles& holes, int hole) {
  // The best starts at 100, as the handheld's does: nets of 100 or more never win.
  HoleBest out;
  out.best = 100;
  const uint32_t seats = holes.scoredOn[hole];
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
    if ((seats >> seat & 1u) && holes.net[seat][hole] < out.best) out.best = holes.net[seat][hole];
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    if (!(seats >> seat & 1u) || holes.net[seat][hole] != out.best) continue;
    if (out.countAtBest++ == 0) out.bestSeat = seat;
  }
  return out;
}

int TeamHoleWinner(const GameHoles& holes, int hole, TeamScore kind) {
  const int64_t a = TeamScoreOf(holes, 0, hole, kind);
  const int64_t b = TeamScoreOf(holes, 2, hole, kind);
  return a < b ? 1 : a > b ? -1 : 0;
}

bool HasOpponents(const GameHoles& holes) {
  return (holes.players & 0x3u) != 0 && (holes.players & 0xCu) != 0;
}

int SideFactor(const GameHoles& holes, int seat) {
  const int own = SideSize(holes, seat);
  const int other = SideSize(holes, seat < 2 ? 2 : 0);
  if (own == 0 || other == 0) return 0;
  return (own > other ? own : other) / own;
}

int ResolveEndHole(const RoundRecord& round, int endHole) {
  if (endHole == -1) return round.startHole != 0 ? 8 : 17;
  return endHole;
}

SeatValues SumSeatHoles(const GameHoles& holes, const GameType& type, int endHole) {
  SeatValues values{};
  SeatValues carry{};
  if (!type.holeRule) return values;
  WalkGameHoles(holes, endHole,
                [&](int hole) { type.holeRule(holes, hole, values, carry); });
  return values;
}
