// Realistic golf records made in memory from a seed: courses with several tees, players
// of all three handicap kinds, rounds of one to four players with games of all types.
// Used by the demo-data tool, the benchmarks, the screenshots and the property tests.
#pragma once

#include <cstdint>

#include "records.h"

struct DemoRng {
  uint64_t state;
  explicit DemoRng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ULL + 1) {}
  uint32_t Next();                    // uniform 32 bits
  int Range(int lo, int hi);          // uniform in lo..hi inclusive
};

// recordId is left 0 in every record made here.
void DemoCourse(DemoRng& rng, CourseRecord* course);
void DemoPlayer(DemoRng& rng, PlayerRecord* player);
// A round on the course: players[0..playerCount-1] fill the slots (1..4), each on a
// tee that exists; gameCount entries (0..15) of random types, presses and options.
void DemoRound(DemoRng& rng, const CourseRecord& course, const int32_t* playerIds,
               int playerCount, int gameCount, RoundRecord* round);
