// Fills the open database with demo records through the library, in one transaction.
// Used by the demo-data tool and the benchmarks (native builds).
#pragma once

#include <cstdint>

struct DemoCounts {
  int courses = 40;
  int players = 30;
  int rounds = 300;
  uint64_t seed = 1;
  const char* ownerName = nullptr;  // null: the login name the library gives the owner
  // RecordTime of the midnight that starts the day the rounds end on (the day the demo
  // is made); 0 keeps the generator's own days.
  uint32_t lastDay = 0;
};

// Adds the owner (player 1) when missing, then the courses, players and rounds.
// Returns nonzero when everything was stored; on failure nothing is.
int WriteDemoRecords(const DemoCounts& counts);
