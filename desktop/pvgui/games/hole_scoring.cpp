#include "hole_scoring.h"

#include "game_math.h"

bool IsLastHole(const RoundRecord& round, int hole) {
  const RoundPlayer& first = round.players[0];
  if (hole == 8) return round.startHole == 9 || first.strokes[17] == 0;
  if (hole == 17) return round.startHole == 0 || first.strokes[8] == 0;
  return false;
}

HoleBest BestOnHole(const RoundRecord& round, const GameEntry& game, int hole) {
  const CourseRecord* course = ScoringCourse();
  HoleBest out{};
  out.best = 100;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    if (!TakesPart(game, seat)) {
      out.nets[seat] = 0;
      continue;
    }
    ++out.participants;
    out.nets[seat] = NetScoreOn(course, round, game, hole, seat);
    if (out.nets[seat] < out.best) out.best = out.nets[seat];
  }
  // Seats outside the game hold 0 and count too: a missing score ties the hole.
  for (int net : out.nets)
    if (net == out.best) ++out.countAtBest;
  return out;
}

std::array<int, ROUND_MAX_PLAYERS> AllNets(const RoundRecord& round, const GameEntry& game,
                                           int hole) {
  const CourseRecord* course = ScoringCourse();
  std::array<int, ROUND_MAX_PLAYERS> nets;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
    nets[seat] = NetScoreOn(course, round, game, hole, seat);
  return nets;
}

TotalBest BestTotal(const RoundRecord& round, const GameEntry& game, int endHole, bool lowWins) {
  TotalBest out{};
  out.best = lowWins ? 32767 : -32768;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    if (!TakesPart(game, seat)) continue;
    const int total = SumGameHoles(round, game, seat, endHole);
    out.totals[seat] = total;
    if (lowWins ? total < out.best : total > out.best) out.best = total;
  }
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    if (!TakesPart(game, seat)) continue;
    if (out.totals[seat] == out.best)
      ++out.countAtBest;
    else
      ++out.countOthers;
  }
  return out;
}
