#include "core/player_rounds.h"

#include <algorithm>

#include "pvdata_query.h"

std::vector<int> PlayerRoundIds(int playerId) {
  std::vector<int> ids(static_cast<size_t>(std::max(PvDataGetPlayerRounds(playerId, nullptr, 0), 0)));
  if (ids.empty()) return ids;
  // The list can only have shrunk between the two calls on this one thread; keep what
  // the second call gave.
  const int given = PvDataGetPlayerRounds(playerId, ids.data(), static_cast<int>(ids.size()));
  ids.resize(std::min(ids.size(), static_cast<size_t>(std::max(given, 0))));
  return ids;
}
