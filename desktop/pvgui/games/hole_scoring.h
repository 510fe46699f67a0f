// What the rules ask of a hole: its par, the strokes a handicap receives there, a
// seat's net score and whether it is the round's last hole. The net-score table of a
// game (game_holes.h) is built from these.
#pragma once

#include "game_engine.h"
#include "game_math.h"

// The forms ending in On take the scoring course the caller already holds (nullptr:
// none installed), so a rule that reads several seats looks the course up once. They
// are inline because every walk calls them for every hole.

// Par of the hole for the seat's tee; 0 without a course or for a tee it cannot hold.
inline int HoleParOn(const CourseRecord* course, const RoundRecord& round, int seat, int hole) {
  if (!course || !ValidSeat(seat) || !ValidHole(hole)) return 0;
  const int tee = round.players[seat].teeIndex;
  if (tee < 0 || tee >= COURSE_MAX_TEES) return 0;
  return course->holePar[tee][hole];
}

// Strokes a player of that handicap receives on the hole (negative for a plus handicap).
inline int HandicapStrokesOn(const CourseRecord* course, const RoundRecord& round, int seat,
                             int hole, int handicap) {
  if (!course || !ValidSeat(seat) || !ValidHole(hole)) return 0;
  const int tee = round.players[seat].teeIndex;
  if (tee < 0 || tee >= COURSE_MAX_TEES) return 0;
  const int index = course->holeHandicap[tee][hole];
  if (index == 0) return 0;
  // Truncating division: the remainder keeps the handicap's sign, so a plus handicap
  // below 18 receives nothing and one of -20 gives a stroke back on every hole.
  return handicap / 18 + (index <= handicap % 18 ? 1 : 0);
}

// The seat's net score in this game; 0 where it has no score.
inline int NetScoreOn(const CourseRecord* course, const RoundRecord& round,
                      const GameEntry& game, int hole, int seat) {
  if (!ValidSeat(seat) || !ValidHole(hole)) return 0;
  const int strokes = round.players[seat].strokes[hole];
  if (strokes == 0) return 0;
  const int handicap = game.handicap[seat];
  if (handicap == 0) return strokes;
  return WrapSub(strokes, HandicapStrokesOn(course, round, seat, hole, handicap));
}

inline int HolePar(const RoundRecord& round, int seat, int hole) {
  return HoleParOn(ScoringCourse(), round, seat, hole);
}
inline int HandicapStrokes(const RoundRecord& round, int seat, int hole, int handicap) {
  return HandicapStrokesOn(ScoringCourse(), round, seat, hole, handicap);
}
inline int NetScore(const RoundRecord& round, const GameEntry& game, int hole, int seat) {
  return NetScoreOn(ScoringCourse(), round, game, hole, seat);
}

// Hole 9 of a round that ends there, or hole 18 of one that ends there.
bool IsLastHole(const RoundRecord& round, int hole);
