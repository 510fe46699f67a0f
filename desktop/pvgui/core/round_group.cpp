#include "round_group.h"

namespace {
// Moves the per-seat values after `slot` up one place and clears the last one.
template <typename T>
void ShiftSeats(T (&seats)[ROUND_MAX_PLAYERS], int slot) {
  for (int k = slot; k + 1 < ROUND_MAX_PLAYERS; ++k) seats[k] = seats[k + 1];
  seats[ROUND_MAX_PLAYERS - 1] = T{};
}

constexpr int32_t SEAT_BITS = (1 << ROUND_MAX_PLAYERS) - 1;
}  // namespace

int PlayerSlot(const RoundRecord& round, int playerId) {
  for (int slot = 0; slot < ROUND_MAX_PLAYERS; ++slot)
    if (round.players[slot].playerId == playerId) return slot;
  return -1;
}

int UsableGameCount(const RoundRecord& round) {
  if (round.gameCount < 0) return 0;
  return round.gameCount > ROUND_MAX_GAMES ? ROUND_MAX_GAMES : round.gameCount;
}

void RemoveGroupSlot(RoundRecord* round, int slot) {
  if (!round || slot < 1 || slot >= ROUND_MAX_PLAYERS) return;
  ShiftSeats(round->players, slot);

  // Bits below the slot stay, the ones above move down one place; bits beyond the
  // four seats are not ours to change.
  const uint32_t bits = static_cast<uint32_t>(round->puttsTracked);
  const uint32_t below = bits & ((1u << slot) - 1u);
  const uint32_t above = ((bits & SEAT_BITS) >> (slot + 1)) << slot;
  round->puttsTracked =
      static_cast<int32_t>((bits & ~static_cast<uint32_t>(SEAT_BITS)) | below | above);

  for (int g = 0; g < UsableGameCount(*round); ++g) {
    ShiftSeats(round->games[g].seatFlags, slot);
    ShiftSeats(round->games[g].handicap, slot);
  }
}

int HeldTeeIndex(int teeIndex, int teeCount) {
  return teeIndex >= 0 && teeIndex < teeCount ? teeIndex : 0;
}
