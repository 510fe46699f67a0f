#include <gtest/gtest.h>

#include "core/util.h"

namespace {

RoundRecord RoundWithSlots() {
  RoundRecord round{};
  const int32_t ids[4] = {1, 7, 9, 11};
  for (int slot = 0; slot < 4; ++slot) {
    round.players[slot].playerId = ids[slot];
    for (int h = 0; h < HOLE_COUNT; ++h) round.players[slot].strokes[h] = slot + 3;
  }
  return round;
}

TEST(RoundScore, SumsTheFirstSlot) {
  RoundRecord round = RoundWithSlots();
  EXPECT_EQ(RoundScore(round), 18 * 3);
  round.players[0] = RoundPlayer{};
  EXPECT_EQ(RoundScore(round), 0);
}

// Strokes from a damaged or crafted file: the sum is taken in 64 bits and held to the
// field's range, never a signed overflow.
TEST(RoundScore, StrayStrokesAreHeldToTheIntRange) {
  struct Case {
    int32_t each;
    int expected;
  };
  const Case cases[] = {{INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN}, {INT32_MAX / 18, INT32_MAX / 18 * 18}};
  for (const Case& c : cases) {
    RoundRecord round{};
    for (int h = 0; h < HOLE_COUNT; ++h) round.players[0].strokes[h] = c.each;
    EXPECT_EQ(RoundScore(round), c.expected) << c.each;
    EXPECT_EQ(PlayerRoundScore(OWNER_PLAYER_ID, round), c.expected) << c.each;
  }
}

TEST(PlayerRoundScore, FindsTheSlotOrFallsBackToTheFirst) {
  RoundRecord round = RoundWithSlots();
  EXPECT_EQ(PlayerRoundScore(9, round), 18 * 5);
  EXPECT_EQ(PlayerRoundScore(11, round), 18 * 6);
  EXPECT_EQ(PlayerRoundScore(42, round), 18 * 3);  // not in the round
  round.players[2].playerId = OWNER_PLAYER_ID;     // the owner always reads slot 0
  EXPECT_EQ(PlayerRoundScore(OWNER_PLAYER_ID, round), 18 * 3);
}

}  // namespace
