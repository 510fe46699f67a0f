// Money won or lost by a seat over all games of a round, and its currency text.
#include <array>
#include <cinttypes>
#include <climits>
#include <cstdio>

#include "bounded_text.h"
#include "game_engine.h"
#include "game_holes.h"
#include "game_math.h"
#include "game_rules.h"
#include "locale_text.h"

namespace {

// Currency texts are built in a text of this size, as the locale call allows.
constexpr int CURRENCY_TEXT_SIZE = 32;

// The cents of one game seat by seat: each seat's share of the stake rounded down, and
// the cents that the rounding leaves over (fewer than the seats with a fraction) given
// one each to the winners in seat order, then to the others in seat order. So a pot of
// $1.00 shared by three winners pays 34, 33 and 33 cents, the first seat in the round
// getting the odd cent, and the seats of every game add up to exactly 0. The shares are
// the packed results, held to 16 bits, so that the money is the results times the stake.
std::array<int64_t, ROUND_MAX_PLAYERS> GameCents(const GameResult* results,
                                                 const GameEntry& game) {
  const int64_t stake = int64_t{game.wagerWhole} * 100 + game.wagerCents;
  std::array<int64_t, ROUND_MAX_PLAYERS> cents{};
  std::array<bool, ROUND_MAX_PLAYERS> fraction{};
  std::array<int, ROUND_MAX_PLAYERS> numerators{};
  int64_t sum = 0;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    const GameResult result = results[seat];
    numerators[seat] = ResultNumerator(result);
    const int denominator = ResultDenominator(result) > 0 ? ResultDenominator(result) : 1;
    const int64_t exact = numerators[seat] * stake;
    int64_t whole = exact;
    if (denominator != 1) {
      whole = exact / denominator;
      if (exact % denominator != 0) {
        if (exact < 0) --whole;  // rounded down, never toward zero
        fraction[seat] = true;
      }
    }
    cents[seat] = whole;
    sum += whole;
  }
  int64_t left = -sum;
  for (const bool winners : {true, false}) {
    for (int seat = 0; seat < ROUND_MAX_PLAYERS && left > 0; ++seat) {
      if (!fraction[seat] || (numerators[seat] > 0) != winners) continue;
      ++cents[seat];
      --left;
    }
  }
  return cents;
}

// The sum of the games, held to what an int carries either way.
int HeldAmount(int64_t sum) {
  return sum > INT_MAX ? INT_MAX : sum < -INT_MAX ? -INT_MAX : static_cast<int>(sum);
}

}  // namespace

int GetMoneyTotal(const RoundRecord& round, int seat, int endHole, char* text, size_t textSize) {
  RoundSettlement settlement;
  SettleRound(round, endHole, &settlement);
  const int amount = ValidSeat(seat) ? settlement.money[seat] : 0;
  if (text && textSize > 0) {
    const int magnitude = amount < 0 ? -amount : amount;
    FormatMoney(text, textSize, magnitude / 100, magnitude % 100);
  }
  return amount;
}

void SettleRound(const RoundRecord& round, int endHole, RoundSettlement* settlement) {
  std::array<int64_t, ROUND_MAX_PLAYERS> sums{};
  const int count = RoundGameCount(round);
  RoundHoles shared(round, ScoringCourse());
  for (int k = 0; k < ROUND_MAX_GAMES; ++k) {
    GameResult* results = settlement->results[k];
    int* money = settlement->gameMoney[k];
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
      results[seat] = GAME_RESULT_EMPTY;
      money[seat] = 0;
    }
    if (k >= count) continue;
    const GameEntry& game = round.games[k];
    const GameShares shares = SettleGameShares(game, endHole, &shared);
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) results[seat] = PackShare(shares, seat);
    const std::array<int64_t, ROUND_MAX_PLAYERS> cents = GameCents(results, game);
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
      money[seat] = HeldAmount(cents[seat]);
      sums[seat] += cents[seat];
    }
  }
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
    settlement->money[seat] = HeldAmount(sums[seat]);
}

void GetMoneyTotals(const RoundRecord& round, int endHole, int amounts[ROUND_MAX_PLAYERS]) {
  RoundSettlement settlement;
  SettleRound(round, endHole, &settlement);
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) amounts[seat] = settlement.money[seat];
}

int FormatMoney(char* text, size_t textSize, int whole, int cents) {
  if (!text || textSize == 0) return 0;
  // Whole units and hundredths as one amount, so cents outside 0..99 still give a
  // number the locale call accepts.
  const int64_t amount = int64_t{whole} * 100 + cents;
  const uint64_t magnitude = amount < 0 ? 0 - static_cast<uint64_t>(amount) : amount;
  char number[CURRENCY_TEXT_SIZE];
  std::snprintf(number, sizeof number, "%s%" PRIu64 ".%02u", amount < 0 ? "-" : "",
                magnitude / 100, static_cast<unsigned>(magnitude % 100));
  char currency[CURRENCY_TEXT_SIZE];
  const int length = LocaleCurrency(currency, CURRENCY_TEXT_SIZE, number);
  // An amount cut short would read as another amount: one that does not fit is empty.
  if (length <= 0 || static_cast<size_t>(length) >= textSize) {
    text[0] = 0;
    return 0;
  }
  return static_cast<int>(CopyText(text, textSize, currency));
}
