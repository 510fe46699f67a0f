// Which live rounds each player sits in, kept beside the records in memory, so the
// rounds of one player are found without a walk over every round of the database.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "records.h"

namespace pvdata {

class PlayerRounds {
 public:
  // The player ids of a round's seats (0: an empty seat).
  using Seats = std::array<int32_t, ROUND_MAX_PLAYERS>;
  static Seats SeatsOf(const RoundRecord& round);

  void Clear() { rounds_.clear(); }
  // A round changed: before is null when it was not live, after when it is no longer.
  void Change(int32_t roundId, const RoundRecord* before, const RoundRecord* after);
  void Change(int32_t roundId, const Seats* before, const Seats* after);
  // The player's live rounds in ascending id; empty for a player in none.
  const std::vector<int32_t>& Of(int32_t playerId) const;

 private:
  std::unordered_map<int32_t, std::vector<int32_t>> rounds_;
  std::vector<int32_t> none_;
};

}  // namespace pvdata
