// Properties that follow from the rules, checked on many generated rounds.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "demo_generator.h"
#include "game_fixture.h"

namespace {

constexpr int kRounds = 4000;

struct Sample {
  CourseRecord course;
  RoundRecord round;
};

std::vector<Sample> GeneratedRounds() {
  std::vector<Sample> samples(kRounds);
  DemoRng rng(20261220);
  std::vector<CourseRecord> courses(8);
  for (size_t i = 0; i < courses.size(); ++i) {
    DemoCourse(rng, &courses[i]);
    courses[i].recordId = static_cast<int32_t>(i + 1);
  }
  const int32_t ids[4] = {1, 2, 3, 4};
  for (Sample& s : samples) {
    s.course = courses[static_cast<size_t>(rng.Range(0, 7))];
    DemoRound(rng, s.course, ids, rng.Range(1, 4), 15, &s.round);
  }
  return samples;
}

const std::vector<Sample>& Samples() {
  static const std::vector<Sample> samples = GeneratedRounds();
  return samples;
}

// Every hole of the game's range was scored by all of the given seats or by none, so
// their walks visit the same holes.
bool SameHolesWalked(const RoundRecord& r, const GameEntry& g, std::array<bool, 4> seats) {
  for (int h = 0; h < HOLE_COUNT; ++h) {
    if (h < g.firstHole || h > g.lastHole) continue;
    int scored = 0, in = 0;
    for (int k = 0; k < 4; ++k) {
      if (!seats[k]) continue;
      ++in;
      if (r.players[k].strokes[h] != 0) ++scored;
    }
    if (scored != 0 && scored != in) return false;
  }
  return true;
}

std::array<bool, 4> InGame(const GameEntry& g) {
  return {g.seatFlags[0] != 0, g.seatFlags[1] != 0, g.seatFlags[2] != 0, g.seatFlags[3] != 0};
}

// Sum of the seats' results as a number of twelfths (denominators are 1 to 4).
int64_t TwelfthsSum(const RoundRecord& r, const GameEntry& g) {
  int64_t sum = 0;
  for (int seat = 0; seat < 4; ++seat) {
    const GameResult res = GetGameResult(r, g, seat, -1);
    EXPECT_GE(Den(res), 1);
    EXPECT_LE(Den(res), 4);
    sum += int64_t{Num(res)} * 12 / Den(res);
  }
  return sum;
}

TEST(GameProperties, SkinsAreZeroSumWhenTheSeatsWalkTheSameHoles) {
  int checkedSingle = 0, checkedTeam = 0, skipped = 0;
  for (const Sample& s : Samples()) {
    ScopedScoringCourse scoped(&s.course);
    const RoundRecord& r = s.round;
    for (int k = 0; k < RoundGameCount(r); ++k) {
      const GameEntry& g = r.games[k];
      if (g.gameType > kSkinsLowBall) continue;
      const auto seats = InGame(g);
      const bool allFour = seats[0] && seats[1] && seats[2] && seats[3];
      if (g.gameType != kSkins && !allFour) continue;
      if (!SameHolesWalked(r, g, seats)) {
        ++skipped;
        continue;
      }
      int sum = 0;
      for (int seat = 0; seat < 4; ++seat) sum += SumGameHoles(r, g, seat, -1);
      EXPECT_EQ(sum, 0) << "type " << g.gameType << " round " << (&s - Samples().data());
      ++(g.gameType == kSkins ? checkedSingle : checkedTeam);
    }
  }
  EXPECT_GT(checkedSingle, 1000);
  EXPECT_GT(checkedTeam, 200);
  RecordProperty("skipped", skipped);
}

TEST(GameProperties, BestTotalDifferenceAndPointGamesAlwaysBalance) {
  int checked = 0;
  for (const Sample& s : Samples()) {
    ScopedScoringCourse scoped(&s.course);
    const RoundRecord& r = s.round;
    for (int k = 0; k < RoundGameCount(r); ++k) {
      const GameEntry& g = r.games[k];
      const GameType* type = FindGameType(g.gameType);
      ASSERT_NE(type, nullptr);
      if (type->settleRule == FindGameType(kSkins)->settleRule ||
          type->settleRule == FindGameType(kNassau)->settleRule)
        continue;
      EXPECT_EQ(TwelfthsSum(r, g), 0) << "type " << g.gameType;
      ++checked;
    }
  }
  EXPECT_GT(checked, 10000);
}

TEST(GameProperties, NassauResultsStayInTheirBets) {
  int full = 0, presses = 0;
  for (const Sample& s : Samples()) {
    ScopedScoringCourse scoped(&s.course);
    const RoundRecord& r = s.round;
    for (int k = 0; k < RoundGameCount(r); ++k) {
      const GameEntry& g = r.games[k];
      if (g.gameType < kNassau || g.gameType > kNassauLowHigh) continue;
      const int limit = g.firstHole == 0 ? 3 : 1;
      ++(g.firstHole == 0 ? full : presses);
      for (int seat = 0; seat < 4; ++seat) {
        const GameResult res = GetGameResult(r, g, seat, -1);
        EXPECT_EQ(Den(res), 1);
        EXPECT_GE(Num(res), -limit);
        EXPECT_LE(Num(res), limit);
      }
      // Team forms with all four seats in: the two sides mirror each other.
      if (g.gameType != kNassau && g.seatFlags[0] && g.seatFlags[1] && g.seatFlags[2] &&
          g.seatFlags[3]) {
        EXPECT_EQ(GetGameResult(r, g, 0, -1), GetGameResult(r, g, 1, -1));
        EXPECT_EQ(Num(GetGameResult(r, g, 0, -1)), -Num(GetGameResult(r, g, 2, -1)));
      }
    }
  }
  EXPECT_GT(full, 1000);
  EXPECT_GT(presses, 500);
}

TEST(GameProperties, CardTotalsAgreeWithTheResults) {
  for (const Sample& s : Samples()) {
    const RoundRecord& r = s.round;
    ScopedScoringCourse scoped(&s.course);
    for (int k = 0; k < RoundGameCount(r); ++k) {
      const GameEntry& g = r.games[k];
      const bool points = FindGameType(g.gameType)->flags & GAMETYPE_HOLE_POINTS;
      for (int seat = 0; seat < 4; ++seat) {
        std::array<int, HOLE_COUNT> perHole;
        std::array<int, 3> totals;
        WalkGameCard(r, &s.course, g, seat, perHole.data(), totals.data());
        if (!g.seatFlags[seat]) {
          EXPECT_EQ(totals, (std::array<int, 3>{0, 0, 0}));
          EXPECT_EQ(GetGameResult(r, g, seat, -1), GAME_RESULT_EMPTY);
          continue;
        }
        if (points) {
          // Point rules only ever add, so the hole values sum to the running value.
          EXPECT_EQ(totals[2], SumGameHoles(r, g, seat, -1)) << g.gameType;
          EXPECT_EQ(totals[2], totals[0] + totals[1]);
        } else {
          const GameResult res = GetGameResult(r, g, seat, -1);
          EXPECT_EQ(totals[2], Num(res) / Den(res)) << g.gameType;
        }
      }
    }
  }
}

TEST(GameProperties, MoneyIsTheSumOfEachGameTimesItsStake) {
  for (const Sample& s : Samples()) {
    const RoundRecord& r = s.round;
    ScopedScoringCourse scoped(&s.course);
    int64_t all = 0;
    for (int seat = 0; seat < 4; ++seat) {
      int64_t expected = 0;
      for (int k = 0; k < RoundGameCount(r); ++k) {
        const GameEntry& g = r.games[k];
        const GameResult res = GetGameResult(r, g, seat, -1);
        expected += Num(res) * (int64_t{g.wagerWhole} * 100 + g.wagerCents) / Den(res);
      }
      char text[32];
      const int money = GetMoneyTotal(r, seat, -1, text, sizeof text);
      EXPECT_EQ(money, expected);
      EXPECT_NE(text[0], 0);
      all += money;
    }
    (void)all;
  }
}

TEST(GameProperties, AllSeatsAtOnceGiveTheSeatBySeatAnswers) {
  for (const Sample& s : Samples()) {
    const RoundRecord& r = s.round;
    ScopedScoringCourse scoped(&s.course);
    for (int k = 0; k < RoundGameCount(r); ++k) {
      GameResult results[4];
      GetGameResults(r, r.games[k], -1, results);
      for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(results[seat], GetGameResult(r, r.games[k], seat, -1)) << r.games[k].gameType;
    }
    int amounts[4];
    GetMoneyTotals(r, -1, amounts);
    RoundSettlement settlement;
    SettleRound(r, -1, &settlement);
    for (int seat = 0; seat < 4; ++seat) {
      EXPECT_EQ(amounts[seat], GetMoneyTotal(r, seat, -1, nullptr, 0));
      EXPECT_EQ(settlement.money[seat], amounts[seat]);
      for (int k = 0; k < ROUND_MAX_GAMES; ++k)
        EXPECT_EQ(settlement.results[k][seat],
                  k < RoundGameCount(r) ? GetGameResult(r, r.games[k], seat, -1)
                                        : GAME_RESULT_EMPTY);
    }
  }
}

TEST(GameProperties, ArbitraryRecordBytesNeverReadOutside) {
  DemoRng rng(77);
  CourseRecord course;
  RoundRecord round;
  for (int i = 0; i < 3000; ++i) {
    auto* c = reinterpret_cast<uint32_t*>(&course);
    for (size_t w = 0; w < sizeof course / 4; ++w) c[w] = rng.Next();
    auto* r = reinterpret_cast<uint32_t*>(&round);
    for (size_t w = 0; w < sizeof round / 4; ++w) {
      const uint32_t v = rng.Next();
      // Half the words small, so that the rules take their ordinary paths too.
      r[w] = (v & 1) ? v : (v >> 1) % 40;
    }
    ScopedScoringCourse scoped(i % 3 ? &course : nullptr);
    for (int seat = -1; seat <= 4; ++seat) {
      char text[32];
      const int money = GetMoneyTotal(round, seat, -1, text, sizeof text);
      EXPECT_GE(money, -INT_MAX);
      if (seat >= 0 && seat < 4) {
        int amounts[4];
        GetMoneyTotals(round, -1, amounts);
        EXPECT_EQ(amounts[seat], money);
      }
      for (int k = 0; k < ROUND_MAX_GAMES; ++k) {
        std::array<int, HOLE_COUNT> perHole;
        std::array<int, 3> totals;
        WalkGameCard(round, nullptr, round.games[k], seat, perHole.data(), totals.data());
        char result[16];
        const int end = rng.Range(-3, 20);
        FormatGameResult(GetGameResult(round, round.games[k], seat, end), result, sizeof result);
        if (seat >= 0 && seat < 4) {
          GameResult all[4];
          GetGameResults(round, round.games[k], end, all);
          EXPECT_EQ(all[seat], GetGameResult(round, round.games[k], seat, end));
        }
      }
    }
  }
}

}  // namespace
