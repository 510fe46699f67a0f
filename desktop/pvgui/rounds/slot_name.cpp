/*
 * Names a player slot from the player's record, falling back to a numbered text.
 */
#include "slot_name.h"

#include <array>

#include "bounded_text.h"
#include "lcwin.h"
#include "records.h"
#include "kit/res_text.h"
#include "resources/resource.h"

std::string SlotPlayerName(int playerId, int slot) {
  PlayerRecord player{};
  if (LcWinGetRecordByID(RECORD_PLAYER, &player, playerId))
    return std::string(FieldText(player.fullName));
  std::array<char, 32> text{};
  // Slots count from 0 here, so slot 2 is shown as 3.
  FormatResText(text.data(), static_cast<int>(text.size()), IDS_PLAYER_N, slot + 1);
  return text.data();
}
