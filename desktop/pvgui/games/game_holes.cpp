#include "game_holes.h"

#include <algorithm>

#include "hole_scoring.h"

namespace {

// A score worse than any net score: the team score of a side with a missing ball.
constexpr int64_t NO_SCORE = INT64_MAX;

int64_t TeamScoreOf(const GameHoles& holes, int first, int hole, TeamScore kind) {
  const bool aScored = holes.Scored(first, hole);
  const bool bScored = holes.Scored(first + 1, hole);
  const int64_t a = holes.Net(first, hole);
  const int64_t b = holes.Net(first + 1, hole);
  if (kind == TeamScore::kLowBall) {
    if (aScored && bScored) return a < b ? a : b;
    return aScored ? a : bScored ? b : NO_SCORE;
  }
  if (!aScored || !bScored) return NO_SCORE;
  if (kind == TeamScore::kTotal) return a + b;
  return a > b ? a : b;
}

int SideSize(const GameHoles& holes, int seat) {
  const uint32_t side = seat < 2 ? 0x3u : 0xCu;
  const uint32_t in = holes.players & side;
  return (in & (in - 1)) ? 2 : in ? 1 : 0;
}

}  // namespace

namespace {

constexpr int32_t NO_SCORES[HOLE_COUNT] = {};

// The net scores of the strokes off a handicap: q strokes on every hole with a stroke
// index, one more where the index is at most r (HandicapStrokesOn, its lookups made once);
// 0 where there is no score.
void NetScores(const int32_t* strokes, const int32_t* index, int handicap, int32_t* nets) {
  const uint32_t q = static_cast<uint32_t>(handicap / 18);
  const int r = handicap % 18;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    const uint32_t s = static_cast<uint32_t>(strokes[h]);
    const uint32_t indexed = 0u - static_cast<uint32_t>(index[h] != 0);
    const uint32_t given = (q + static_cast<uint32_t>(index[h] <= r)) & indexed;
    nets[h] = static_cast<int32_t>((s - given) & (0u - static_cast<uint32_t>(s != 0)));
  }
}

}  // namespace

RoundHoles::RoundHoles(const RoundRecord& round, const CourseRecord* course)
    : round_(round), course_(course) {
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    const int32_t* strokes = round.players[seat].strokes;
    uint32_t scored = 0;
    for (int h = 0; h < HOLE_COUNT; ++h) scored |= (strokes[h] != 0 ? 1u : 0u) << h;
    scored_[seat] = scored;
  }
}

const int32_t* RoundHoles::Nets(int seat, int handicap) {
  const int32_t* strokes = round_.players[seat].strokes;
  const int tee = round_.players[seat].teeIndex;
  if (handicap == 0 || !course_ || tee < 0 || tee >= COURSE_MAX_TEES) return strokes;
  std::array<Cached, 2>& cache = cache_[seat];
  Filled& filled = filled_[seat];
  for (int k = 0; k < filled.count; ++k)
    if (cache[k].handicap == handicap) return cache[k].nets.data();
  // The first two handicaps fill the two entries; later ones take turns in them.
  Cached& entry = cache[filled.next];
  filled.next ^= 1;
  if (filled.count < 2) ++filled.count;
  entry.handicap = handicap;
  NetScores(strokes, course_->holeHandicap[tee], handicap, entry.nets.data());
  return entry.nets.data();
}

void MakeGameHoles(const GameEntry& game, RoundHoles* shared, GameHoles* holes) {
  holes->round = &shared->Round();
  holes->game = &game;
  holes->course = shared->Course();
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
  const RoundRecord& round = shared->Round();
  const CourseRecord* course = shared->Course();
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    const int tee = round.players[seat].teeIndex;
    holes->pars[seat] = course && tee >= 0 && tee < COURSE_MAX_TEES ? course->holePar[tee] : NO_SCORES;
    holes->scored[seat] = 0;
    holes->counted[seat] = 0;
    holes->nets[seat] = NO_SCORES;
    if (!everyBall && !TakesPart(game, seat)) continue;
    const uint32_t scored = shared->Scored(seat);
    holes->scored[seat] = scored;
    holes->nets[seat] = shared->Nets(seat, game.handicap[seat]);
    const uint32_t inRange = scored & range;
    if (!TakesPart(game, seat) || inRange == 0) continue;
    holes->counted[seat] = inRange;
    holes->walked |= inRange;
    holes->players |= 1u << seat;
    ++holes->playerCount;
  }
}

void MakeGameHoles(const RoundRecord& round, const GameEntry& game, const CourseRecord* course,
                   GameHoles* holes) {
  RoundHoles shared(round, course);
  MakeGameHoles(game, &shared, holes);
  // The nets live in the round's table, which ends here: keep them in the game's own.
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    if (holes->nets[seat] == round.players[seat].strokes || holes->nets[seat] == NO_SCORES)
      continue;
    std::copy(holes->nets[seat], holes->nets[seat] + HOLE_COUNT, holes->netBuffer[seat].begin());
    holes->nets[seat] = holes->netBuffer[seat].data();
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
  if (!type.sumHoles) return SeatValues{};
  return type.sumHoles(holes, endHole);
}
