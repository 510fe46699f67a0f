// What every hole rule asks of a hole: its par, the strokes a handicap receives there,
// the net scores of the seats and the best of them, and the best total of a game.
#pragma once

#include <array>

#include "game_engine.h"

// Par of the hole for the seat's tee; 0 without a scoring course.
int HolePar(const RoundRecord& round, int seat, int hole);
// Strokes a player of that handicap receives on the hole (negative for a plus handicap).
int HandicapStrokes(const RoundRecord& round, int seat, int hole, int handicap);
// The seat's net score in this game; 0 where it has no score.
int NetScore(const RoundRecord& round, const GameEntry& game, int hole, int seat);
// Hole 9 of a round that ends there, or hole 18 of one that ends there.
bool IsLastHole(const RoundRecord& round, int hole);

struct HoleBest {
  std::array<int, ROUND_MAX_PLAYERS> nets;  // 0 for seats that do not take part
  int best;
  int countAtBest;  // over all four entries of nets
  int participants;
};
HoleBest BestOnHole(const RoundRecord& round, const GameEntry& game, int hole);

struct TotalBest {
  std::array<int, ROUND_MAX_PLAYERS> totals;  // 0 for seats that do not take part
  int best;
  int countAtBest;  // seats taking part at the best
  int countOthers;  // seats taking part not at the best
};
TotalBest BestTotal(const RoundRecord& round, const GameEntry& game, int endHole, bool lowWins);
