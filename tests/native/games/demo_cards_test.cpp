// The demo cards whose Game Totals did not balance, rebuilt from the demo generator as
// the pictures make them, and every round of the demo database: each game and each
// round settles to the cent and the payments move exactly the totals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "demo_database.h"
#include "demo_generator.h"
#include "game_fixture.h"
#include "lcwin.h"
#include "payments.h"

namespace {

struct DemoCard {
  CourseRecord course;
  RoundRecord round;
};

template <size_t N>
bool Any(const int32_t (&values)[N], int32_t mask) {
  return std::any_of(std::begin(values), std::end(values), [mask](int32_t v) { return (v & mask) != 0; });
}

// The scorecard pictures' round: four players, five games, the first seat with putts,
// fairways and a bunker.
DemoCard ScreenCard() {
  DemoCard card{};
  DemoRng rng(2026);
  DemoCourse(rng, &card.course);
  for (int i = 0; i < 4; ++i) {
    PlayerRecord player{};
    DemoPlayer(rng, &player);
  }
  const int32_t players[4] = {1, 2, 3, 4};
  for (int attempt = 0; attempt < 500; ++attempt) {
    card.round = RoundRecord{};
    DemoRound(rng, card.course, players, 4, 5, &card.round);
    const RoundPlayer& p = card.round.players[0];
    if (card.round.startHole == 0 && p.strokes[17] != 0 && Any(p.putts, ~0) &&
        Any(p.holeFlags, HOLE_FAIRWAY) && Any(p.holeFlags, HOLE_IN_BUNKER_MASK))
      break;
  }
  return card;
}

// The printed scorecard page's two rounds: the first two full rounds of four with three
// games or more among the owner's 24.
std::vector<DemoCard> PrintedCards() {
  DemoRng rng(11);
  for (int i = 0; i < 6; ++i) {
    PlayerRecord player{};
    DemoPlayer(rng, &player);
  }
  std::vector<CourseRecord> courses(4);
  for (CourseRecord& course : courses) DemoCourse(rng, &course);
  std::vector<DemoCard> cards;
  for (int i = 0; i < 24; ++i) {
    DemoCard card{courses[static_cast<size_t>(i % 4)], RoundRecord{}};
    const int32_t seats[4] = {1, 2 + i % 3, 5 + i % 2, 7};
    DemoRound(rng, card.course, seats, 4, 2 + i % 4, &card.round);
    bool full = card.round.gameCount >= 3 && card.round.startHole == 0;
    for (const RoundPlayer& p : card.round.players) full = full && p.strokes[17] != 0;
    if (full && cards.size() < 2) cards.push_back(card);
  }
  return cards;
}

// Every game and the round add up to 0; the payments move exactly each seat's total.
void ExpectSettled(const RoundRecord& r, const RoundSettlement& settled) {
  for (int k = 0; k < RoundGameCount(r); ++k) {
    int sum = 0;
    for (int seat = 0; seat < 4; ++seat) sum += settled.gameMoney[k][seat];
    EXPECT_EQ(sum, 0) << "game " << k << " type " << r.games[k].gameType;
  }
  std::vector<int64_t> moved(4, 0);
  for (const Payment& p : RoundPayments(settled)) {
    moved[static_cast<size_t>(p.payer)] -= p.cents;
    moved[static_cast<size_t>(p.payee)] += p.cents;
  }
  EXPECT_EQ(moved, std::vector<int64_t>(settled.money, settled.money + 4));
}

std::vector<std::string> Lines(const RoundSettlement& settled) {
  const char* names[4] = {"A", "B", "C", "D"};
  std::vector<std::string> lines;
  for (const Payment& p : RoundPayments(settled)) {
    char line[64];
    std::snprintf(line, sizeof line, "%s pays %s %lld", names[p.payer], names[p.payee],
                  static_cast<long long>(p.cents));
    lines.push_back(line);
  }
  return lines;
}

TEST(DemoCards, TheCardsThatDidNotBalanceNowSettle) {
  const std::vector<DemoCard> printed = PrintedCards();
  ASSERT_EQ(printed.size(), 2u);
  struct Case {
    const char* name;
    DemoCard card;
    std::vector<int> money;  // seats 0..3, in cents
    std::vector<std::string> payments;
  };
  // Before: the screen card showed $75.00 won against $90.00 lost (its team skins gave
  // 4, 4, -5, -6 with two players picking up); the first printed card $101.75 against
  // $102.50 (skins: a picked-up seat lost a skin to nobody); the second $5.00 against
  // $60.50 (a four-player nassau where every seat not winning a hole alone lost it).
  const Case cases[] = {
      {"screen card", ScreenCard(), {-1500, 6000, -2000, -2500},
       {"D pays B 2500", "C pays B 2000", "A pays B 1500"}},
      {"first printed card", printed[0], {-1175, -8975, 4725, 5425},
       {"B pays D 5425", "B pays C 3550", "A pays C 1175"}},
      {"second printed card", printed[1], {5550, 3050, -4550, -4050},
       {"C pays A 4550", "D pays B 3050", "D pays A 1000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedScoringCourse scoped(&c.card.course);
    RoundSettlement settled;
    SettleRound(c.card.round, -1, &settled);
    ExpectSettled(c.card.round, settled);
    EXPECT_EQ(std::vector<int>(settled.money, settled.money + 4), c.money);
    EXPECT_EQ(Lines(settled), c.payments);
  }
}

TEST(DemoCards, EveryRoundOfTheDemoDatabaseSettles) {
  char path[] = "/tmp/pv_demo_cards_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  std::remove(path);
  ASSERT_TRUE(LcWinOpenGolfDatabase(path));
  ASSERT_TRUE(WriteDemoRecords(DemoCounts{}));
  int rounds = 0, withGames = 0;
  RoundRecord r;
  for (int more = LcWinGetFirstRecord(RECORD_ROUND, &r); more;
       more = LcWinGetNextRecord(RECORD_ROUND, &r)) {
    ++rounds;
    CourseRecord course{};
    ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &course, r.courseId));
    ScopedScoringCourse scoped(&course);
    RoundSettlement settled;
    SettleRound(r, -1, &settled);
    SCOPED_TRACE("round " + std::to_string(r.recordId));
    ExpectSettled(r, settled);
    withGames += RoundGameCount(r) > 0;
  }
  LcWinCloseGolfDatabase();
  std::remove(path);
  EXPECT_EQ(rounds, DemoCounts{}.rounds);
  EXPECT_GT(withGames, rounds / 2);
}

}  // namespace
