/*
 * Checks how game results become money: each seat's result, a fraction of units, is multiplied by
 * the game's stake and rounded to whole cents. The rounds are built from stroke totals, so the
 * expected amounts can be worked out by hand. The same settlement is read for one seat with its
 * text, for four seats at once, and as a full breakdown by game. Together the tests hold the rules
 * for odd cents, skipped games, amounts too large for an int and small text buffers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace {

class Money : public ::testing::Test {
 protected:
  // Clears any course another suite installed, so that the amounts depend only on the strokes and
  // handicaps given here.
  void SetUp() override { RemoveScoringCourse(); }

  // Stroke diff. 70, 70, 70, 72: each 70 gets 2/3, the 72 gets -2/1.
  static RoundRecord ThreeWayTie() {
    // StrokesTotaling puts the difference on the last hole: a 70 is seventeen 4s and a 2.
    return MakeRound({StrokesTotaling(70), StrokesTotaling(70), StrokesTotaling(70),
                      StrokesTotaling(72)});
  }
  // Takes the game by value and returns the changed copy, so it can wrap MakeGame. It replaces the
  // stake of one whole unit that MakeGame sets.
  static GameEntry Wager(GameEntry g, int whole, int cents) {
    g.wagerWhole = whole;
    g.wagerCents = cents;
    return g;
  }
  // The locale's text of an amount (grouping differs between systems for large ones).
  static std::string Currency(int whole, int cents) {
    char text[32];
    FormatMoney(text, sizeof text, whole, cents);
    return text;
  }
  // Returns the amount in cents and overwrites text on each call, so a check on text always
  // concerns the latest seat asked for.
  static int Total(const RoundRecord& r, int seat, std::string* text) {
    char buffer[32];
    const int amount = GetMoneyTotal(r, seat, -1, buffer, sizeof buffer);
    *text = buffer;
    return amount;
  }
};

TEST_F(Money, SharedWinsAreSharedOutToTheCent) {
  RoundRecord r = ThreeWayTie();
  r.games[0] = Wager(MakeGame(kStrokeDiff), 1, 0);
  r.gameCount = 1;
  std::string text;
  // $2.00 among three: 66 cents each and two left over, to the first two in seat order.
  EXPECT_EQ(Total(r, 0, &text), 67);
  EXPECT_EQ(text, "$0.67");
  EXPECT_EQ(Total(r, 1, &text), 67);
  EXPECT_EQ(Total(r, 2, &text), 66);
  EXPECT_EQ(Total(r, 3, &text), -200);
  EXPECT_EQ(text, "$2.00");  // the sign is for the caller to put in words
}

TEST_F(Money, EachGameIsSharedOutBeforeSumming) {
  RoundRecord r = ThreeWayTie();
  r.games[0] = Wager(MakeGame(kStrokeDiff), 1, 0);
  r.games[1] = Wager(MakeGame(kStrokeDiff), 1, 0);
  r.gameCount = 2;
  RoundSettlement settlement;
  SettleRound(r, -1, &settlement);
  for (int k = 0; k < 2; ++k)
    EXPECT_EQ(std::vector<int>(settlement.gameMoney[k], settlement.gameMoney[k] + 4),
              (std::vector<int>{67, 67, 66, -200}));
  // Sharing out the pooled 400 cents would give 134, 133, 133. Rounding game by game gives the
  // third seat 66 twice, 132, so the totals match the games shown.
  EXPECT_EQ(std::vector<int>(settlement.money, settlement.money + 4),
            (std::vector<int>{134, 134, 132, -400}));
}

TEST_F(Money, APotSharedByThreeWinnersGivesTheOddCentToTheFirst) {
  struct Case {
    const char* name;
    std::vector<int> totals;  // stroke totals of seats 0..3
    int whole, cents;
    std::vector<int> money;
  };
  // Each loser pays the full stake and the tied winners share the pot. In the second case 50 cents
  // make 16 each with 2 over, which go to seats 0 and 2, the first winners in seat order. In the
  // third two losers pay 200 each, so each winner gets 200.
  const Case cases[] = {
      {"$1.00 among three", {72, 72, 73, 72}, 1, 0, {34, 33, -100, 33}},
      {"$0.50 among three: two odd cents", {70, 75, 70, 70}, 0, 50, {17, -50, 17, 16}},
      {"$2.00 between two: no odd cent", {70, 70, 75, 71}, 2, 0, {200, 200, -200, -200}},
  };
  for (const Case& c : cases) {
    RoundRecord r = MakeRound({StrokesTotaling(c.totals[0]), StrokesTotaling(c.totals[1]),
                               StrokesTotaling(c.totals[2]), StrokesTotaling(c.totals[3])});
    r.games[0] = Wager(MakeGame(kStroke), c.whole, c.cents);
    r.gameCount = 1;
    int amounts[4];
    GetMoneyTotals(r, -1, amounts);
    EXPECT_EQ(std::vector<int>(amounts, amounts + 4), c.money) << c.name;
  }
}

TEST_F(Money, ALostUnitOnTwoFifty) {
  Holes a = Fill(4);
  // The 3 on the first hole is the only hole not tied, so exactly one skin changes hands.
  a[0] = 3;
  RoundRecord r = MakeRound({a, Fill(4)});
  r.games[0] = Wager(MakeGame(kSkins, {1, 1, 0, 0}), 2, 50);
  r.gameCount = 1;
  std::string text;
  EXPECT_EQ(Total(r, 1, &text), -250);
  // The text has no minus sign although the amount is -250.
  EXPECT_EQ(text, "$2.50");
  EXPECT_EQ(Total(r, 0, &text), 250);
}

TEST_F(Money, SkipsSeatsOutsideUnknownTypesAndEntriesPastTheCount) {
  Holes a = Fill(4);
  a[0] = 3;
  RoundRecord r = MakeRound({a, Fill(4), Fill(4)});
  r.games[0] = Wager(MakeGame(kSkins, {1, 1, 0, 0}), 1, 0);   // seat 0 +1
  r.games[1] = Wager(MakeGame(99, {1, 1, 1, 1}), 5, 0);        // unknown: skipped
  r.games[2] = Wager(MakeGame(kSkins, {0, 1, 1, 0}), 7, 0);    // seat 0 outside
  // Seats 1 and 2 each pay 20 cents here, so seat 0 ends on 100 + 40 = 140.
  r.games[3] = Wager(MakeGame(kNassau, {1, 1, 1, 0}), 0, 10);  // seat 0: 2 x +2 x 0.10
  r.games[4] = Wager(MakeGame(kSkins, {1, 1, 0, 0}), 100, 0);  // beyond the count
  r.gameCount = 4;
  std::string text;
  EXPECT_EQ(Total(r, 0, &text), 140);
  // The skin lost in the first game, a tie with seat 2 in the third and the nassau's 20 cents. The
  // three seats' totals, 140, -120 and -20, add up to 0.
  EXPECT_EQ(Total(r, 1, &text), -100 + 0 - 20);
  EXPECT_EQ(Total(r, 2, &text), 0 - 20);
  // A seat number beyond the table is answered with 0 and a normal text, not read from the round.
  EXPECT_EQ(Total(r, 7, &text), 0);
  EXPECT_EQ(text, "$0.00");
  // A count of zero or less means no games, even though the entries are still filled in.
  for (int count : {0, -1, INT_MIN}) {
    r.gameCount = count;
    EXPECT_EQ(Total(r, 0, &text), 0) << count;
  }
  // A stored count above fifteen reads the fifteen entries and no further.
  for (int k = 0; k < ROUND_MAX_GAMES; ++k)
    r.games[k] = Wager(MakeGame(kSkins, {1, 1, 1, 0}), 1, 0);
  for (int count : {15, 16, INT_MAX}) {
    r.gameCount = count;
    // Seat 0 wins one skin from each of two opponents, 200 cents a game. The total stays at 3000
    // for counts above fifteen.
    EXPECT_EQ(Total(r, 0, &text), 15 * 200) << count;
  }
}

TEST_F(Money, LargeStakesAreComputedWithoutOverflow) {
  // 11/2 of 3,000,000.00: the product needs more than 32 bits, the amount does not.
  RoundRecord r = MakeRound({StrokesTotaling(70), StrokesTotaling(70), StrokesTotaling(75),
                             StrokesTotaling(76)});
  // The two 70s share 5 + 6 = 11 units. 11 x 300,000,000 cents is 3.3 billion, beyond an int, but
  // half of it, 1.65 billion, fits.
  r.games[0] = Wager(MakeGame(kStrokeDiff), 3000000, 0);
  r.gameCount = 1;
  std::string text;
  EXPECT_EQ(Total(r, 0, &text), 1650000000);
  EXPECT_EQ(text, Currency(16500000, 0));
  EXPECT_EQ(Total(r, 3, &text), -1800000000);
  // Beyond what an int can hold the amount stops at the largest one, either sign.
  r.games[0] = Wager(MakeGame(kStrokeDiff), INT_MAX, 99);
  EXPECT_EQ(Total(r, 0, &text), INT_MAX);
  // INT_MAX is 2,147,483,647 cents, so the text follows the limited amount and not the true one.
  EXPECT_EQ(text, Currency(21474836, 47));
  // The lower limit is -INT_MAX rather than INT_MIN, so the amount can be negated without
  // overflow.
  EXPECT_EQ(Total(r, 3, &text), -INT_MAX);
  EXPECT_EQ(text, Currency(21474836, 47));
  // A negative stake turns the winner's amount into a loss, which takes seat 0 to the lower limit.
  r.games[0] = Wager(MakeGame(kStrokeDiff), INT_MIN, -99);
  EXPECT_EQ(Total(r, 0, &text), -INT_MAX);
}

TEST_F(Money, AllSeatsAtOnce) {
  RoundRecord r = ThreeWayTie();
  r.games[0] = Wager(MakeGame(kStrokeDiff), 1, 0);
  // Without seat 1 only the 72 loses: its 50 cents are split 25 and 25 between seats 0 and 2.
  r.games[1] = Wager(MakeGame(kStroke, {1, 0, 1, 1}), 0, 50);  // seat 1 outside
  r.games[2] = Wager(MakeGame(-4), 9, 0);
  r.gameCount = 3;
  int amounts[4];
  GetMoneyTotals(r, -1, amounts);
  // 2/3 of 2.00 each to the 70s; 1/2 of 0.50 to seats 0 and 2, -0.50 for seat 3.
  EXPECT_EQ(amounts[0], 67 + 25);
  EXPECT_EQ(amounts[1], 67);
  EXPECT_EQ(amounts[2], 66 + 25);
  EXPECT_EQ(amounts[3], -200 - 50);
  GameResult results[4];
  GetGameResults(r, r.games[1], -1, results);
  EXPECT_EQ(results[0], MakeGameResult(1, 2));
  // A seat outside the game gets the empty result, as do all four seats of a game of unknown type.
  EXPECT_EQ(results[1], GAME_RESULT_EMPTY);
  EXPECT_EQ(results[3], MakeGameResult(-1, 1));
  GetGameResults(r, r.games[2], -1, results);
  for (GameResult res : results) EXPECT_EQ(res, GAME_RESULT_EMPTY);
  RoundSettlement settlement;
  // Filled with a pattern first, so a result that SettleRound failed to write would not pass as
  // empty.
  std::memset(&settlement, 0x55, sizeof settlement);
  SettleRound(r, -1, &settlement);
  EXPECT_EQ(settlement.money[3], -250);
  EXPECT_EQ(settlement.results[0][0], MakeGameResult(2, 3));
  EXPECT_EQ(settlement.results[1][1], GAME_RESULT_EMPTY);
  EXPECT_EQ(settlement.results[2][0], GAME_RESULT_EMPTY);
  // Entry 14 lies past the count of 3 and must be set to empty as well.
  EXPECT_EQ(settlement.results[14][3], GAME_RESULT_EMPTY);
}

TEST_F(Money, NullOrEmptyTextStillReturnsTheAmount) {
  Holes a = Fill(4);
  a[0] = 3;
  RoundRecord r = MakeRound({a, Fill(4)});
  r.games[0] = Wager(MakeGame(kSkins, {1, 1, 0, 0}), 1, 0);
  r.gameCount = 1;
  EXPECT_EQ(GetMoneyTotal(r, 0, -1, nullptr, 0), 100);
  // There is room only for the closing 0. Starting from 'x' shows that it really is written, while
  // the amount is returned in full.
  char one[1] = {'x'};
  EXPECT_EQ(GetMoneyTotal(r, 0, -1, one, 1), 100);
  EXPECT_EQ(one[0], 0);
}

}  // namespace
