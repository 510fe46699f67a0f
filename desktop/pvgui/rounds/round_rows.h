// The rows of the rounds list: what each row shows and sorts by, read from the
// database once per fill, and the sort of the four columns.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "records.h"

enum RoundColumn { ROUND_COL_DATE = 0, ROUND_COL_SCORE, ROUND_COL_COURSE, ROUND_COL_PLAYERS,
                   ROUND_COL_COUNT };

struct RoundRow {
  int32_t recordId = 0;
  bool readable = true;     // false once the round can no longer be read
  bool courseKnown = true;  // false when the row shows "Unknown Course"
  bool synced = false;
  uint32_t startTime = 0;
  int score = 0;
  std::string text[ROUND_COL_COUNT];
  // The system's sort keys of the course and players texts, found at the first sort
  // by that column; comparing them orders as the system's string comparison does.
  const std::string* sortKey[ROUND_COL_COUNT] = {};
};

// Builds rows, keeping the course and player names it has read, so a fill reads each
// course and player once.
class RoundRowReader {
 public:
  RoundRow Read(const RoundRecord& round);
  // The players text: display names (or "Player %d" by slot) joined with ", ".
  std::string PlayersText(const RoundRecord& round);

 private:
  struct Name {
    bool known;
    std::string text;
  };
  const Name& Lookup(std::unordered_map<int32_t, Name>& cache, int type, int32_t id);
  const std::string& DateText(uint32_t startTime);
  std::unordered_map<int32_t, Name> courses_, players_;
  std::unordered_map<uint32_t, std::string> dates_;  // by day
};

// Every round in the library's order; expected is a guess of their number.
std::vector<RoundRow> ReadAllRoundRows(size_t expected = 0);

// Reads the rows' rounds again by id: the date and score follow the stored round; a
// round that can no longer be read is marked unreadable.
void RecheckRoundRows(std::vector<RoundRow>& rows);

// Sorts the order (indexes into rows) by the column in the direction (+1, -1), stably.
// The date and score put the newest and highest first with +1; the texts go A to Z
// with +1 (the system's case-sensitive order). Unreadable rows, and for the course
// column rows of an unknown course, come after all others in either direction.
void SortRoundRows(std::vector<RoundRow>& rows, std::vector<int>& order, int column,
                   int direction);
