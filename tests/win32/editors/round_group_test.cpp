// Removing a player from the group moves every per-seat field with the players, and
// tee indexes read from records are held to the tees there are.
#include <gtest/gtest.h>

#include <cstring>

#include "core/decimal_text.h"
#include "records.h"
#include "core/round_group.h"

namespace {

RoundRecord FourSeats() {
  RoundRecord round{};
  for (int k = 0; k < ROUND_MAX_PLAYERS; ++k) {
    round.players[k].playerId = 10 + k;
    round.players[k].strokes[0] = 40 + k;
    round.players[k].teeIndex = k;
  }
  round.gameCount = 2;
  for (int g = 0; g < 2; ++g) {
    for (int k = 0; k < ROUND_MAX_PLAYERS; ++k) {
      round.games[g].seatFlags[k] = 100 * (g + 1) + k;
      round.games[g].handicap[k] = 10 * (g + 1) + k;
    }
  }
  return round;
}

struct RemoveCase {
  int slot;
  int32_t puttsBefore;
  int32_t puttsAfter;
  int expectedIds[4];  // playerId per slot after the removal; 0 = cleared
};

class RemoveSlotTest : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(RemoveSlotTest, EverySeatFieldMovesWithItsPlayer) {
  const RemoveCase& c = GetParam();
  RoundRecord round = FourSeats();
  round.puttsTracked = c.puttsBefore;
  const RoundRecord before = round;
  RemoveGroupSlot(&round, c.slot);
  EXPECT_EQ(round.puttsTracked, c.puttsAfter);
  for (int k = 0; k < ROUND_MAX_PLAYERS; ++k) {
    EXPECT_EQ(round.players[k].playerId, c.expectedIds[k]) << "slot " << k;
    // The source seat of slot k, or -1 when it was cleared.
    const int from = c.expectedIds[k] == 0 ? -1 : c.expectedIds[k] - 10;
    if (from < 0) {
      const RoundPlayer empty{};
      EXPECT_EQ(std::memcmp(&round.players[k], &empty, sizeof empty), 0) << "slot " << k;
    } else {
      EXPECT_EQ(std::memcmp(&round.players[k], &before.players[from], sizeof(RoundPlayer)), 0);
    }
    for (int g = 0; g < 2; ++g) {
      EXPECT_EQ(round.games[g].seatFlags[k], from < 0 ? 0 : before.games[g].seatFlags[from])
          << "game " << g << " seat " << k;
      EXPECT_EQ(round.games[g].handicap[k], from < 0 ? 0 : before.games[g].handicap[from])
          << "game " << g << " seat " << k;
    }
  }
  // Only the used game entries are touched.
  EXPECT_EQ(std::memcmp(&round.games[2], &before.games[2], sizeof(GameEntry) * 13), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, RemoveSlotTest,
    ::testing::Values(
        // Second of four: bits 0b1110 -> 0b0110 (bits of slots 2, 3 move to 1, 2).
        RemoveCase{1, 0xE, 0x6, {10, 12, 13, 0}}, RemoveCase{1, 0x5, 0x3, {10, 12, 13, 0}},
        RemoveCase{2, 0xB, 0x7, {10, 11, 13, 0}}, RemoveCase{3, 0xF, 0x7, {10, 11, 12, 0}},
        // Bits beyond the four seats are not the editor's to change.
        RemoveCase{1, 0x10 | 0x4, 0x10 | 0x2, {10, 12, 13, 0}},
        // Slot 0 and values outside the seats change nothing.
        RemoveCase{0, 0xF, 0xF, {10, 11, 12, 13}}, RemoveCase{4, 0xF, 0xF, {10, 11, 12, 13}},
        RemoveCase{-1, 0xF, 0xF, {10, 11, 12, 13}}));

TEST(RemoveSlot, DamagedGameCountReadsOnlyTheFifteenEntries) {
  for (int count : {400, -3, 15}) {
    RoundRecord round = FourSeats();
    round.gameCount = count;
    for (GameEntry& game : round.games) game.seatFlags[3] = 7;
    RemoveGroupSlot(&round, 1);
    const int expected = count < 0 ? 0 : 15;
    EXPECT_EQ(UsableGameCount(round), expected) << count;
    for (int g = 0; g < ROUND_MAX_GAMES; ++g)
      EXPECT_EQ(round.games[g].seatFlags[3], g < expected ? 0 : 7) << count << " game " << g;
    EXPECT_EQ(round.gameCount, count);  // the stored count itself is left alone
  }
}

TEST(HeldTee, OutsideTheCourseTeesIsTeeZero) {
  struct Case {
    int tee, count, held;
  } cases[] = {{0, 1, 0}, {2, 3, 2}, {3, 3, 0}, {99, 5, 0}, {-1, 5, 0}, {4, 5, 4}, {1, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(HeldTeeIndex(c.tee, c.count), c.held) << c.tee << "/" << c.count;
}

TEST(DecimalText, ReadsLikeTheNumberBoxesSay) {
  struct Case {
    const char* text;
    long long value;
    int held;  // in 0..99
  } cases[] = {
      {"", 0, 0},
      {"7", 7, 7},
      {"07", 7, 7},
      {"  12", 12, 12},
      {"\t3", 3, 3},
      {"+4", 4, 4},
      {"-5", -5, 0},
      {"5a", 5, 5},
      {"a5", 0, 0},
      {"-", 0, 0},
      {"+-3", 0, 0},
      {"123", 123, 99},
      {"99999999999999999999", 1000000000000LL, 99},
      {"-99999999999999999999", -1000000000000LL, 0},
      {"4 5", 4, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadDecimalText(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(ReadDecimalInRange(c.text, 0, 99), c.held) << '"' << c.text << '"';
  }
  EXPECT_EQ(ReadDecimalInRange("-5", -9, 99), -5);
  EXPECT_EQ(ReadDecimalInRange("-50", -9, 99), -9);
}

}  // namespace
