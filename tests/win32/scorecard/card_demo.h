// Demo records for the pictures and the benchmark: a course, four players and a round
// in the open database, chosen so that the first seat has every kind of detail row.
#pragma once

struct DemoCardIds {
  int courseId = 0;
  int roundId = 0;
};

// gameCount games; when allForSeat0 is set the first seat plays every one of them.
// Returns 0 when the records cannot be stored.
int AddDemoCard(int gameCount, bool allForSeat0, DemoCardIds* ids);
