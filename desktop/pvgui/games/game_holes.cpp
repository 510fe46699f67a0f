#include "game_holes.h"

#include "hole_scoring.h"

namespace {

// A score worse than any net score: the team score of a side with a missing ball.
constexpr int64_t kNoScore = INT64_MAX;

int64_t TeamScoreOf(const GameHoles& holes, int first, int hole, TeamScore kind) {
  const bool aScored = holes.Scored(first, hole);
  const bool bScored = holes.Scored(first + 1, hole);
  const int64_t a = holes.Net(first, hole);
  const int64_t b = holes.Net(first + 1, hole);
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

RoundScored ScoredHoles(const RoundRecord& round) {
  RoundScored out;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    const int32_t* strokes = round.players[seat].strokes;
    uint32_t scored = 0;
    for (int h = 0; h < HOLE_COUNT; ++h) scored |= (strokes[h] != 0 ? 1u : 0u) << h;
    out[seat] = scored;
  }
  return out;
}

void MakeGameHoles(const RoundRecord& round, const GameEntry& game, const CourseRecord* course,
                   const RoundScored& roundScored, GameHoles* holes) {
  static constexpr int32_t kNoScores[HOLE_COUNT] = {};
  holes->round = &round;
  holes->game = &game;
  holes->course = course;
  // The holes firstHole..lastHole, held to the card.
  const int first = game.firstHole < 0 ? 0 : game.firstHole;
  const int last = game.lastHole > HOLE_COUNT - 1 ? HOLE_COUNT - 1 : game.lastHole;
  const uint32_t range = first > last ? 0u : ((1u << (last - first + 1)) - 1u) << first;
  // Team scores take every ball on the card; the other games only their players'.
  const GameType* type = FindGameType(game.gameType);
  const bool everyBall = type && (type->flags & GAMETYPE_TEAMS);
  holes->players = 0;
  holes->playerCount = 0;
  holes->walked = 0;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    holes->scored[seat] = 0;
    holes->counted[seat] = 0;
    holes->nets[seat] = kNoScores;
    if (!everyBall && !TakesPart(game, seat)) continue;
    const int32_t* strokes = round.players[seat].strokes;
    const uint32_t scored = roundScored[seat];
    holes->scored[seat] = scored;
    // The strokes the game's handicap receives: q on every hole with a stroke index, one
    // more where the index is at most r (HandicapStrokesOn, its lookups made once).
    const int handicap = game.handicap[seat];
    const int tee = round.players[seat].teeIndex;
    if (handicap == 0 || !course || tee < 0 || tee >= COURSE_MAX_TEES) {
      holes->nets[seat] = strokes;
    } else {
      const int32_t* index = course->holeHandicap[tee];
      const int q = handicap / 18;
      const int r = handicap % 18;
      int32_t* net = holes->netBuffer[seat].data();
      for (int h = 0; h < HOLE_COUNT; ++h) {
        const uint32_t s = static_cast<uint32_t>(strokes[h]);
        const int i = index[h];
        const uint32_t given = i == 0 ? 0u : static_cast<uint32_t>(q + (i <= r ? 1 : 0));
        net[h] = s == 0 ? 0 : static_cast<int32_t>(s - given);
      }
      holes->nets[seat] = net;
    }
    const uint32_t inRange = scored & range;
    if (!TakesPart(game, seat) || inRange == 0) continue;
    holes->counted[seat] = inRange;
    holes->walked |= inRange;
    holes->players |= 1u << seat;
    ++holes->playerCount;
  }
}

HoleBest BestOnHole(const GameHoles& holes, int hole) {
  // The best starts at 100, as the handheld's does: nets of 100 or more never win.
  HoleBest out;
  out.best = 100;
  const uint32_t seats = holes.ScoredOn(hole);
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
    if ((seats >> seat & 1u) && holes.Net(seat, hole) < out.best) out.best = holes.Net(seat, hole);
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    if (!(seats >> seat & 1u) || holes.Net(seat, hole) != out.best) continue;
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
