// Arithmetic on values read from round records. Records come from the handheld and
// from files, so a stroke count or handicap may hold any 32-bit value: sums wrap
// instead of overflowing (every value a real round produces is far from the limits),
// and numerators are kept inside the 16 bits of a GameResult.
#pragma once

#include <algorithm>
#include <cstdint>

#include "game_engine.h"

inline int WrapAdd(int a, int b) {
  return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int WrapSub(int a, int b) {
  return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int WrapMul(int a, int b) {
  return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// A numerator held to the signed 16-bit range of a GameResult.
inline int SaturateNumerator(int64_t value) {
  return static_cast<int>(std::max<int64_t>(INT16_MIN, std::min<int64_t>(INT16_MAX, value)));
}

// Seats in a mask of the four seats.
inline int SeatCount(uint32_t seats) {
  return static_cast<int>((seats & 1u) + (seats >> 1 & 1u) + (seats >> 2 & 1u) + (seats >> 3 & 1u));
}

inline bool ValidSeat(int seat) { return seat >= 0 && seat < ROUND_MAX_PLAYERS; }
inline bool ValidHole(int hole) { return hole >= 0 && hole < HOLE_COUNT; }
inline bool TakesPart(const GameEntry& game, int seat) { return game.seatFlags[seat] != 0; }

// Team A is seats 0 and 1, team B seats 2 and 3.
inline int TeamSign(int seat) { return seat < 2 ? 1 : -1; }
