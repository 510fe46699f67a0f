/*
 * Keeps a sorted list of round ids, without duplicates, for each player by applying the difference
 * between a round's seats before and after a change. The record form of Change reduces both
 * records to seats and passes them to the seat form, which edits the lists that Of returns.
 */
#include "player_rounds.h"

#include <algorithm>

namespace pvdata {

namespace {

bool Seated(const PlayerRounds::Seats* seats, int32_t playerId) {
  return seats && playerId != 0 && std::find(seats->begin(), seats->end(), playerId) != seats->end();
}

}  // namespace

PlayerRounds::Seats PlayerRounds::SeatsOf(const RoundRecord& round) {
  Seats seats{};
  for (size_t seat = 0; seat < seats.size(); ++seat) seats[seat] = round.players[seat].playerId;
  return seats;
}

void PlayerRounds::Change(int32_t roundId, const RoundRecord* before, const RoundRecord* after) {
  const Seats was = before ? SeatsOf(*before) : Seats{};
  const Seats is = after ? SeatsOf(*after) : Seats{};
  Change(roundId, before ? &was : nullptr, after ? &is : nullptr);
}

void PlayerRounds::Change(int32_t roundId, const Seats* before, const Seats* after) {
  if (before) {
    for (const int32_t playerId : *before) {
      // Whoever stays seated keeps his entry: when the seats go from 4, 7 to 7, 9, the round
      // leaves the list of 4 and joins that of 9.
      if (playerId == 0 || Seated(after, playerId)) continue;
      const auto found = rounds_.find(playerId);
      if (found == rounds_.end()) continue;
      std::vector<int32_t>& ids = found->second;
      const auto at = std::lower_bound(ids.begin(), ids.end(), roundId);
      if (at != ids.end() && *at == roundId) ids.erase(at);
    }
  }
  if (after) {
    for (const int32_t playerId : *after) {
      if (playerId == 0) continue;
      std::vector<int32_t>& ids = rounds_[playerId];
      // Rounds arrive in ascending id at a load and when added: mostly at the end.
      if (ids.empty() || ids.back() < roundId) {
        ids.push_back(roundId);
        continue;
      }
      const auto at = std::lower_bound(ids.begin(), ids.end(), roundId);
      // The id is already there for a player who stayed seated or fills two seats of the round.
      if (at == ids.end() || *at != roundId) ids.insert(at, roundId);
    }
  }
}

const std::vector<int32_t>& PlayerRounds::Of(int32_t playerId) const {
  const auto found = rounds_.find(playerId);
  return found == rounds_.end() ? none_ : found->second;
}

}  // namespace pvdata
