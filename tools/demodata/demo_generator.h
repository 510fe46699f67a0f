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
// tee that exists; gameCount entries (0..15) of random types, presses and options. It is
// played on one of the DEMO_DAYS days from DEMO_FIRST_DAY (RecordTime of 2019-01-01).
constexpr uint32_t DEMO_FIRST_DAY = 2208988800u + 1546300800u;
constexpr int DEMO_DAYS = 8 * 365 + 1;
void DemoRound(DemoRng& rng, const CourseRecord& course, const int32_t* playerIds,
               int playerCount, int gameCount, RoundRecord* round);
