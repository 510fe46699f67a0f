// Settling up rounds read from the database: players known by their records whatever
// their seat, rounds that cannot be read, have no games or lost their course, a seat in
// no game, and the window's texts and the text it copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bounded_text.h"
#include "rounds/settle_up.h"
#include "webpages/page_fixture.h"

namespace {

constexpr int STROKE = 3;
constexpr int32_t kDeletedPlayer = 9999;

int StorePlayer(const char* shortName, const char* fullName) {
  PlayerRecord p{};
  SetFieldText(p.shortName, shortName);
  SetFieldText(p.fullName, fullName);
  EXPECT_TRUE(LcWinNewRecord(RECORD_PLAYER, &p));
  return p.recordId;
}

class SettleUpRoundsTest : public PageDatabaseTest {
 protected:
  void SetUp() override {
    PageDatabaseTest::SetUp();
    if (HasFatalFailure()) return;
    CourseRecord course{};
    SetFieldText(course.name, "Pine Hollow");
    for (int h = 0; h < HOLE_COUNT; ++h) {
      course.holePar[0][h] = 4;
      course.holeHandicap[0][h] = h + 1;
    }
    ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &course));
    course_ = course.recordId;
    ann_ = StorePlayer("AnnS", "Ann Smith");
    bob_ = StorePlayer("BobJ", "Bob Jones");
    cy_ = StorePlayer("CyB", "");  // no full name: known by the short one
    dan_ = StorePlayer("DanW", "Dan White");
  }

  // A round of the players in these seats, each with 4s or the given strokes on every
  // hole, and a stroke game at whole dollars among the first seats.
  int32_t StoreRound(std::vector<int32_t> players, std::vector<int> strokes, int inGame,
                     int dollars, int32_t courseId = -1) {
    RoundRecord r{};
    r.courseId = courseId < 0 ? course_ : courseId;
    for (size_t s = 0; s < players.size(); ++s) {
      r.players[s].playerId = players[s];
      for (int h = 0; h < HOLE_COUNT; ++h) r.players[s].strokes[h] = strokes[s];
    }
    if (dollars > 0) {
      GameEntry& g = r.games[0];
      g.gameType = STROKE;
      for (int s = 0; s < inGame; ++s) g.seatFlags[s] = 1;
      g.lastHole = HOLE_COUNT - 1;
      g.wagerWhole = dollars;
      r.gameCount = 1;
    }
    EXPECT_TRUE(LcWinNewRecord(RECORD_ROUND, &r));
    return r.recordId;
  }

  SettleUpText TextOf(const std::vector<int32_t>& ids) {
    return SettleUpTextOf(SettleUpRounds(ids, ProgramTexts()), ProgramTexts());
  }

  int32_t course_ = 0, ann_ = 0, bob_ = 0, cy_ = 0, dan_ = 0;
};

using Rows = std::vector<std::vector<std::string>>;

TEST_F(SettleUpRoundsTest, EachPlayerIsSummedOverHisRoundsWhateverHisSeat) {
  // $1 stroke among three: Ann's 72 wins a unit from Bob and from Cy.
  const int32_t first = StoreRound({ann_, bob_, cy_}, {4, 5, 5}, 3, 1);
  // $3 between Cy, now first, and Ann, on a course since deleted: Cy wins.
  const int32_t second = StoreRound({cy_, ann_}, {4, 5}, 2, 3, 31337);
  // A deleted player beats Bob at $1.
  const int32_t third = StoreRound({kDeletedPlayer, bob_}, {4, 5}, 2, 1);
  // No games: read, but no money.
  const int32_t fourth = StoreRound({ann_, bob_}, {4, 4}, 0, 0);
  // Ann and Bob tie at $2; Dan plays along in no game and is left out.
  const int32_t fifth = StoreRound({ann_, bob_, dan_}, {4, 4, 3}, 2, 2);

  const SettleUp settled = SettleUpRounds({first, second, third, fourth, fifth, 424242}, ProgramTexts());
  EXPECT_EQ(settled.rounds, 5);  // the id that cannot be read is left out
  EXPECT_EQ(settled.moneyRounds, 4);
  ASSERT_EQ(settled.players.size(), 4u);
  EXPECT_EQ(settled.players[0].playerId, cy_);
  EXPECT_EQ(settled.players[1].playerId, kDeletedPlayer);

  const SettleUpText text = SettleUpTextOf(settled, ProgramTexts());
  EXPECT_EQ(text.summary, "Rounds selected: 5; with games: 4");
  EXPECT_EQ(text.headers, (std::vector<std::string>{"Player", "Rounds", "Result", "Amount"}));
  // Biggest winner first; Cy by his short name, the deleted player by his number.
  EXPECT_EQ(text.rows, (Rows{{"CyB", "2", "Won", "$2.00"},
                             {"Player 9999", "1", "Won", "$1.00"},
                             {"Ann Smith", "3", "Lost", "$1.00"},
                             {"Bob Jones", "3", "Lost", "$2.00"}}));
  // Two groups that settle apart: two payments, not three.
  const std::vector<std::string> payments = {"Bob Jones pays CyB $2.00",
                                             "Ann Smith pays Player 9999 $1.00"};
  EXPECT_EQ(text.payments, payments);
  EXPECT_EQ(SettleUpPlainText(text),
            "Rounds selected: 5; with games: 4\r\n\r\n"
            "Player\tRounds\tResult\tAmount\r\n"
            "CyB\t2\tWon\t$2.00\r\n"
            "Player 9999\t1\tWon\t$1.00\r\n"
            "Ann Smith\t3\tLost\t$1.00\r\n"
            "Bob Jones\t3\tLost\t$2.00\r\n\r\n"
            "Bob Jones pays CyB $2.00\r\n"
            "Ann Smith pays Player 9999 $1.00\r\n");
}

TEST_F(SettleUpRoundsTest, NothingToPay) {
  const int32_t tie = StoreRound({ann_, bob_}, {4, 4}, 2, 2);
  const int32_t noGames = StoreRound({ann_, bob_}, {4, 5}, 0, 0);
  struct Case {
    const char* name;
    std::vector<int32_t> ids;
    std::string summary;
    Rows rows;
    std::vector<std::string> payments;
  };
  const Case cases[] = {
      {"a tie", {tie}, "Rounds selected: 1; with games: 1",
       {{"Ann Smith", "1", "Even", "$0.00"}, {"Bob Jones", "1", "Even", "$0.00"}}, {"All square"}},
      {"no games", {noGames}, "Rounds selected: 1; with games: 0", {},
       {"Nobody played a game in these rounds."}},
      {"nothing readable", {424242}, "Rounds selected: 0; with games: 0", {},
       {"Nobody played a game in these rounds."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SettleUpText text = TextOf(c.ids);
    EXPECT_EQ(text.summary, c.summary);
    EXPECT_EQ(text.rows, c.rows);
    EXPECT_EQ(text.payments, c.payments);
  }
}

}  // namespace
