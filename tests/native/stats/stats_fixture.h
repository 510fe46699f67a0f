// Hand-made courses and rounds for the statistics suites.
#pragma once

#include <array>
#include <cstring>

#include "stats_compute.h"

using Holes = std::array<int, HOLE_COUNT>;

constexpr int kPlayer = 7;
// Par 72: four par 3s (holes 3, 7, 11, 16), four par 5s (4, 9, 13, 17), ten par 4s.
constexpr Holes kPars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};

inline Holes Fill(int value) {
  Holes h{};
  h.fill(value);
  return h;
}

inline CourseRecord StatsCourse(const Holes& pars = kPars) {
  CourseRecord c;
  std::memset(&c, 0, sizeof c);
  std::strcpy(c.name, "Linden Hills");
  std::strcpy(c.teeName[0], "White");
  for (int h = 0; h < HOLE_COUNT; ++h) c.holePar[0][h] = pars[h];
  return c;
}

// The player in the given slot with these strokes; other slots hold other players.
inline RoundRecord StatsRound(const Holes& strokes, int slot = 0, int recordId = 1) {
  RoundRecord r;
  std::memset(&r, 0, sizeof r);
  r.recordId = recordId;
  for (int k = 0; k <= slot; ++k) {
    r.players[k].playerId = k == slot ? kPlayer : 100 + k;
    for (int h = 0; h < HOLE_COUNT; ++h) r.players[k].strokes[h] = k == slot ? strokes[h] : 5;
  }
  return r;
}

inline Holes OverPar(int frontOver, int backOver) {
  Holes s = kPars;
  s[0] += frontOver;
  s[9] += backOver;
  return s;
}
