/*
 * Decides whether hole index 8 or 17 ends the round, from startHole and seat 0's strokes.
 */
#include "hole_scoring.h"

#include "game_math.h"

bool IsLastHole(const RoundRecord& round, int hole) {
  const RoundPlayer& first = round.players[0];
  if (hole == 8) return round.startHole == 9 || first.strokes[17] == 0;
  if (hole == 17) return round.startHole == 0 || first.strokes[8] == 0;
  return false;
}
