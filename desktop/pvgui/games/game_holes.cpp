#include "game_holes.h"

#include <algorithm>

#include "hole_scoring.h"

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
    const int tee = round.players[seat].teeIndex;
    const bool onTee = course && tee >= 0 && tee < COURSE_MAX_TEES;
    pars_[seat] = onTee ? course->holePar[tee] : NO_SCORES;
    indexes_[seat] = onTee ? course->holeHandicap[tee] : nullptr;
  }
}

const int32_t* RoundHoles::HandicapNets(int seat, int handicap) {
  std::array<Cached, 2>& cache = cache_[seat];
  Filled& filled = filled_[seat];
  for (int k = 0; k < filled.count; ++k)
    if (cache[k].handicap == handicap) return cache[k].nets.data();
  // The first two handicaps fill the two entries; later ones take turns in them.
  Cached& entry = cache[filled.next];
  filled.next ^= 1;
  if (filled.count < 2) ++filled.count;
  entry.handicap = handicap;
  NetScores(round_.players[seat].strokes, indexes_[seat], handicap, entry.nets.data());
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
  uint32_t players = 0;
  uint32_t walked = 0;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    const bool in = TakesPart(game, seat);
    holes->pars[seat] = shared->Pars(seat);
    holes->nets[seat] = everyBall || in ? shared->Nets(seat, game.handicap[seat]) : NO_SCORES;
    const uint32_t scored = everyBall || in ? shared->Scored(seat) : 0u;
    holes->scored[seat] = scored;
    const uint32_t counted = in ? scored & range : 0u;
    holes->counted[seat] = counted;
    walked |= counted;
    players |= static_cast<uint32_t>(counted != 0) << seat;
  }
  holes->walked = walked;
  holes->players = players;
  holes->playerCount = SeatCount(players);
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

int ResolveEndHole(const RoundRecord& round, int endHole) {
  if (endHole == -1) return round.startHole != 0 ? 8 : 17;
  return endHole;
}

SeatValues SumSeatHoles(const GameHoles& holes, const GameType& type, int endHole) {
  if (!type.sumHoles) return SeatValues{};
  return type.sumHoles(holes, endHole);
}
