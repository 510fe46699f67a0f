// Small hand-made rounds and courses for the game suites.
#pragma once

#include <array>
#include <cstring>
#include <initializer_list>

#include "game_engine.h"

using Holes = std::array<int, HOLE_COUNT>;

// Par 72; stroke index 1..18 in a fixed order (hole 1 is index 7, hole 4 index 1, ...).
constexpr Holes kPars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};
constexpr Holes kIndexes = {7, 3, 17, 1, 11, 5, 15, 9, 13, 8, 18, 2, 12, 6, 16, 4, 14, 10};

inline Holes Fill(int value) {
  Holes h{};
  h.fill(value);
  return h;
}

inline CourseRecord MakeCourse(const Holes& pars = kPars, const Holes& indexes = kIndexes) {
  CourseRecord c;
  std::memset(&c, 0, sizeof c);
  std::strcpy(c.teeName[0], "White");
  for (int h = 0; h < HOLE_COUNT; ++h) {
    c.holePar[0][h] = pars[h];
    c.holeHandicap[0][h] = indexes[h];
  }
  return c;
}

inline RoundRecord MakeRound(std::initializer_list<Holes> seats, int startHole = 0) {
  RoundRecord r;
  std::memset(&r, 0, sizeof r);
  r.startHole = startHole;
  int seat = 0;
  for (const Holes& strokes : seats) {
    r.players[seat].playerId = seat + 1;
    for (int h = 0; h < HOLE_COUNT; ++h) r.players[seat].strokes[h] = strokes[h];
    ++seat;
  }
  return r;
}

// seats: the seatFlags of seats 0..3 (0 = not in the game).
inline GameEntry MakeGame(int type, std::array<int, ROUND_MAX_PLAYERS> seats = {1, 1, 1, 1},
                          int options = 0, int firstHole = 0, int lastHole = 17) {
  GameEntry g;
  std::memset(&g, 0, sizeof g);
  g.gameType = type;
  for (int k = 0; k < ROUND_MAX_PLAYERS; ++k) g.seatFlags[k] = seats[k];
  g.options = options;
  g.wagerWhole = 1;
  g.firstHole = firstHole;
  g.lastHole = lastHole;
  return g;
}

// 18 holes of 4 with the last hole making up the total.
inline Holes StrokesTotaling(int total) {
  Holes h = Fill(4);
  h[17] = total - 17 * 4;
  return h;
}

// A round with nine holes only: holes 1-9 (front) or 10-18 (back) scored.
inline Holes NineOnly(const Holes& strokes, bool front) {
  Holes h = strokes;
  for (int i = front ? 9 : 0; i < (front ? 18 : 9); ++i) h[i] = 0;
  return h;
}

inline int Num(GameResult r) { return ResultNumerator(r); }
inline int Den(GameResult r) { return ResultDenominator(r); }

enum GameTypeIndex {
  kSkins = 0, kSkinsLowTotal, kSkinsLowBall, kStroke, kStrokeDiff, kNassau, kNassauLowTotal,
  kNassauLowBall, kNassauHighBall, kNassauLowTotalMix, kNassauLowHigh, kGreenies, kNicklauses,
  kBingo, kStableford, kBritishStableford, kSandies
};
