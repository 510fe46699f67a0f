#include "player_rounds.h"

#include <algorithm>

namespace pvdata {

namespace {

bool Seats(const RoundRecord* round, int32_t playerId) {
  if (!round || playerId == 0) return false;
  for (const RoundPlayer& slot : round->players)
    if (slot.playerId == playerId) return true;
  return false;
}

}  // namespace

void PlayerRounds::Change(int32_t roundId, const RoundRecord* before, const RoundRecord* after) {
  if (before) {
    for (const RoundPlayer& slot : before->players) {
      if (slot.playerId == 0 || Seats(after, slot.playerId)) continue;
      const auto found = rounds_.find(slot.playerId);
      if (found == rounds_.end()) continue;
      std::vector<int32_t>& ids = found->second;
      const auto at = std::lower_bound(ids.begin(), ids.end(), roundId);
      if (at != ids.end() && *at == roundId) ids.erase(at);
    }
  }
  if (after) {
    for (const RoundPlayer& slot : after->players) {
      if (slot.playerId == 0) continue;
      std::vector<int32_t>& ids = rounds_[slot.playerId];
      // Rounds arrive in ascending id at a load and when added: mostly at the end.
      if (ids.empty() || ids.back() < roundId) {
        ids.push_back(roundId);
        continue;
      }
      const auto at = std::lower_bound(ids.begin(), ids.end(), roundId);
      if (at == ids.end() || *at != roundId) ids.insert(at, roundId);
    }
  }
}

const std::vector<int32_t>& PlayerRounds::Of(int32_t playerId) const {
  const auto found = rounds_.find(playerId);
  return found == rounds_.end() ? none_ : found->second;
}

}  // namespace pvdata
