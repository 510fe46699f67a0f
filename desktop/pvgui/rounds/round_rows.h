// The rows of the rounds list: what each row shows and sorts by, read from the
// database once per fill, and the sort of the four columns.
//
// A row holds numbers only: its texts are entries of one pool shared by every row
// (many rounds share a date, a course or a group), and a sort compares the entries'
// ranks in the system's string order, not the texts themselves, so a hundred
// thousand rows sort as a hundred thousand integers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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
  std::array<uint32_t, ROUND_COL_COUNT> text{};  // pool entries, see RoundText
};

// The text of a pool entry (entry 0 is the empty text). A players text of a fill is made
// here when first asked for: most of a large database's groups are never shown.
std::string_view RoundText(uint32_t entry);
// The entry of a text, added to the pool when new.
uint32_t InternRoundText(std::string_view text);

// Builds rows, keeping the course and player names it has read, so a fill reads each
// course and player once.
class RoundRowReader {
 public:
  using Seats = std::array<int32_t, ROUND_MAX_PLAYERS>;
  struct GroupHash {
    size_t operator()(const Seats& ids) const;
  };
  // playersWhenShown: the players texts are pool entries made when first read, by this
  // reader's names (the reader must outlive its rows' showing).
  explicit RoundRowReader(bool playersWhenShown = false) : playersWhenShown_(playersWhenShown) {}
  RoundRow Read(const RoundRecord& round);
  // Keeps what the reader holds only where it still holds: the names of the courses
  // and players it has read are read again (a few hundred records, not a round each),
  // and the day texts are dropped when one of them now reads otherwise.
  void Recheck();
  // The players text: display names (or "Player %d" by slot) joined with ", ".
  std::string PlayersText(const RoundRecord& round);
  std::string PlayersText(const Seats& ids);

 private:
  struct Name {
    bool known;
    std::string text;
  };
  static Name ReadName(int type, int32_t id);
  static std::string FormatDate(uint32_t startTime);
  const Name& Lookup(std::unordered_map<int32_t, Name>& cache, int type, int32_t id);
  uint32_t DateEntry(uint32_t startTime);
  uint32_t PlayersEntry(const RoundRecord& round);
  std::unordered_map<int32_t, Name> courses_, players_;
  std::unordered_map<int32_t, uint32_t> courseEntries_;  // by course id; unknown: "Unknown Course"
  std::unordered_map<uint32_t, uint32_t> dates_;         // by day
  std::pair<uint32_t, uint32_t> dateSample_;             // a start time and its entry
  std::unordered_map<int, uint32_t> scores_;
  std::unordered_map<Seats, uint32_t, GroupHash> groups_;
  bool playersWhenShown_;
};

// Every round in the library's order; expected is a guess of their number. The texts
// made for the rows are kept for the next fill, as long as they hold.
std::vector<RoundRow> ReadAllRoundRows(size_t expected = 0);

// Reads the rows' rounds again by id: the date and score follow the stored round; a
// round that can no longer be read is marked unreadable.
void RecheckRoundRows(std::vector<RoundRow>& rows);

// Sorts the order (indexes into rows) by the column in the direction (+1, -1), stably.
// The date and score put the newest and highest first with +1; the texts go A to Z
// with +1 (the system's case-sensitive order). Unreadable rows, and for the course
// column rows of an unknown course, come after all others in either direction.
void SortRoundRows(const std::vector<RoundRow>& rows, std::vector<int>& order, int column,
                   int direction);

// Puts a row (an index into rows) into an order that SortRoundRows made from the rows in
// their own order, where that sort would have put it.
void InsertRoundRow(const std::vector<RoundRow>& rows, std::vector<int>& order, int row, int column,
                    int direction);
