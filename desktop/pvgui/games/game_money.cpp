// Money won or lost by a seat over all games of a round, and its currency text.
#include <array>
#include <cinttypes>
#include <climits>
#include <cstdio>

#include "bounded_text.h"
#include "game_engine.h"
#include "game_math.h"
#include "game_rules.h"
#include "locale_text.h"

namespace {

// Currency texts are built in a text of this size, as the locale call allows.
constexpr int kCurrencyTextSize = 32;

// A result times the stake overflows 32 bits for stakes above about 650 units, so the
// money of a game is worked out in 64 bits, cut toward zero as a whole number of cents.
int64_t GameMoney(GameResult result, const GameEntry& game) {
  const int64_t stake = int64_t{game.wagerWhole} * 100 + game.wagerCents;
  const int denominator = ResultDenominator(result);
  return ResultNumerator(result) * stake / (denominator > 0 ? denominator : 1);
}

// The sum of the games, held to what an int carries either way.
int HeldAmount(int64_t sum) {
  return sum > INT_MAX ? INT_MAX : sum < -INT_MAX ? -INT_MAX : static_cast<int>(sum);
}

}  // namespace

int GetMoneyTotal(const RoundRecord& round, int seat, int endHole, char* text, size_t textSize) {
  int64_t sum = 0;
  if (ValidSeat(seat)) {
    const int count = RoundGameCount(round);
    for (int k = 0; k < count; ++k) {
      const GameEntry& game = round.games[k];
      if (!TakesPart(game, seat)) continue;
      const GameType* type = FindGameType(game.gameType);
      if (!type || !type->settleRule) continue;
      sum += GameMoney(type->settleRule(round, game, *type, seat, endHole), game);
    }
  }
  const int amount = HeldAmount(sum);
  if (text && textSize > 0) {
    const int magnitude = amount < 0 ? -amount : amount;
    FormatMoney(text, textSize, magnitude / 100, magnitude % 100);
  }
  return amount;
}

void SettleRound(const RoundRecord& round, int endHole, RoundSettlement* settlement) {
  std::array<int64_t, ROUND_MAX_PLAYERS> sums{};
  const int count = RoundGameCount(round);
  for (int k = 0; k < ROUND_MAX_GAMES; ++k) {
    GameResult* results = settlement->results[k];
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) results[seat] = GAME_RESULT_EMPTY;
    if (k >= count) continue;
    const GameEntry& game = round.games[k];
    const GameType* type = FindGameType(game.gameType);
    if (!type || !type->settleRule) continue;
    SettleAllSeats(round, game, *type, endHole, results);
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
      if (TakesPart(game, seat)) sums[seat] += GameMoney(results[seat], game);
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
  char number[kCurrencyTextSize];
  std::snprintf(number, sizeof number, "%s%" PRIu64 ".%02u", amount < 0 ? "-" : "",
                magnitude / 100, static_cast<unsigned>(magnitude % 100));
  char currency[kCurrencyTextSize];
  const int length = LocaleCurrency(currency, kCurrencyTextSize, number);
  // An amount cut short would read as another amount: one that does not fit is empty.
  if (length <= 0 || static_cast<size_t>(length) >= textSize) {
    text[0] = 0;
    return 0;
  }
  return static_cast<int>(CopyText(text, textSize, currency));
}
