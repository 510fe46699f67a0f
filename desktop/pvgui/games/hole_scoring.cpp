#include "hole_scoring.h"

#include "game_math.h"

namespace {

// The tee a seat played, or -1 when the record names none the course can hold.
int SeatTee(const RoundRecord& round, int seat) {
  const int tee = round.players[seat].teeIndex;
  return tee >= 0 && tee < COURSE_MAX_TEES ? tee : -1;
}

}  // namespace

int HolePar(const RoundRecord& round, int seat, int hole) {
  const CourseRecord* course = ScoringCourse();
  if (!course || !ValidSeat(seat) || !ValidHole(hole)) return 0;
  const int tee = SeatTee(round, seat);
  return tee < 0 ? 0 : course->holePar[tee][hole];
}

int HandicapStrokes(const RoundRecord& round, int seat, int hole, int handicap) {
  const CourseRecord* course = ScoringCourse();
  if (!course || !ValidSeat(seat) || !ValidHole(hole)) return 0;
  const int tee = SeatTee(round, seat);
  if (tee < 0) return 0;
  const int index = course->holeHandicap[tee][hole];
  if (index == 0) return 0;
  // Truncating division: the remainder keeps the handicap's sign, so a plus handicap
  // below 18 receives nothing and one of -20 gives a stroke back on every hole.
  const int perHole = handicap / 18;
  const int extra = handicap % 18;
  return perHole + (index <= extra ? 1 : 0);
}

int NetScore(const RoundRecord& round, const GameEntry& game, int hole, int seat) {
  if (!ValidSeat(seat) || !ValidHole(hole)) return 0;
  const int strokes = round.players[seat].strokes[hole];
  if (strokes == 0) return 0;
  const int handicap = game.handicap[seat];
  if (handicap == 0) return strokes;
  return WrapSub(strokes, HandicapStrokes(round, seat, hole, handicap));
}

bool IsLastHole(const RoundRecord& round, int hole) {
  const RoundPlayer& first = round.players[0];
  if (hole == 8) return round.startHole == 9 || first.strokes[17] == 0;
  if (hole == 17) return round.startHole == 0 || first.strokes[8] == 0;
  return false;
}

HoleBest BestOnHole(const RoundRecord& round, const GameEntry& game, int hole) {
  HoleBest out{};
  out.best = 100;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    if (!TakesPart(game, seat)) {
      out.nets[seat] = 0;
      continue;
    }
    ++out.participants;
    out.nets[seat] = NetScore(round, game, hole, seat);
    if (out.nets[seat] < out.best) out.best = out.nets[seat];
  }
  // Seats outside the game hold 0 and count too: a missing score ties the hole.
  for (int net : out.nets)
    if (net == out.best) ++out.countAtBest;
  return out;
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
