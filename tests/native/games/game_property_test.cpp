// Properties that follow from the rules, checked on many generated rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "demo_generator.h"
#include "game_fixture.h"
#include "game_holes.h"
#include "payments.h"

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

// Demo rounds roughed up: players who pick up now and then or often, one who never
// scores, wagers with cents, team games with a side of one, tie winners, carry-overs and
// handicaps chosen at random.
RoundRecord Roughen(DemoRng& rng, RoundRecord r) {
  for (RoundPlayer& p : r.players) {
    if (p.playerId == 0) continue;
    const int blanks = rng.Range(0, 99) < 8 ? 100 : std::array<int, 4>{0, 5, 15, 40}[rng.Range(0, 3)];
    for (int32_t& strokes : p.strokes)
      if (rng.Range(0, 99) < blanks) strokes = 0;
  }
  for (int k = 0; k < RoundGameCount(r); ++k) {
    GameEntry& g = r.games[k];
    g.wagerWhole = rng.Range(0, 20);
    g.wagerCents = rng.Range(0, 99);
    if (rng.Range(0, 1)) g.options ^= GAME_OPT_CARRYOVERS;
    const bool team = FindGameType(g.gameType)->flags & GAMETYPE_TEAMS;
    if (team && rng.Range(0, 99) < 25) g.seatFlags[rng.Range(0, 3)] = 0;
    if (!team && rng.Range(0, 99) < 20) g.seatFlags[rng.Range(0, 3)] |= GAME_SEAT_TIE_WINNER;
    // Handicaps of every kind, so that a seat plays its games off several of them.
    for (int32_t& h : g.handicap) h = rng.Range(0, 2) == 0 ? rng.Range(-4, 40) : h;
  }
  return r;
}

std::vector<Sample> RoughRounds() {
  std::vector<Sample> samples = GeneratedRounds();
  DemoRng rng(7);
  for (Sample& s : samples) s.round = Roughen(rng, s.round);
  return samples;
}

const std::vector<Sample>& RoughSamples() {
  static const std::vector<Sample> samples = RoughRounds();
  return samples;
}

// Both sets: the rounds as made, and roughed up.
template <typename Check>
void ForEverySample(Check&& check) {
  for (const std::vector<Sample>* set : {&Samples(), &RoughSamples()})
    for (const Sample& s : *set) {
      ScopedScoringCourse scoped(&s.course);
      check(s.round);
    }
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

TEST(GameProperties, EveryGameAndEveryRoundBalancesToTheCent) {
  std::array<int, GAME_TYPE_COUNT> checked{};
  int withBlanks = 0;
  ForEverySample([&](const RoundRecord& r) {
    RoundSettlement settled;
    SettleRound(r, -1, &settled);
    int64_t round = 0;
    for (int k = 0; k < RoundGameCount(r); ++k) {
      const GameEntry& g = r.games[k];
      EXPECT_EQ(TwelfthsSum(r, g), 0) << "type " << g.gameType;
      int64_t game = 0;
      for (int seat = 0; seat < 4; ++seat) game += settled.gameMoney[k][seat];
      EXPECT_EQ(game, 0) << "type " << g.gameType;
      ++checked[static_cast<size_t>(g.gameType)];
    }
    for (int seat = 0; seat < 4; ++seat) round += settled.money[seat];
    EXPECT_EQ(round, 0);
    for (const RoundPlayer& p : r.players)
      for (int32_t strokes : p.strokes) withBlanks += p.playerId != 0 && strokes == 0;
  });
  for (int type = 0; type < GAME_TYPE_COUNT; ++type) EXPECT_GT(checked[type], 200) << type;
  EXPECT_GT(withBlanks, 10000);
}

TEST(GameProperties, EachGamesCentsAreItsResultTimesTheStake) {
  ForEverySample([&](const RoundRecord& r) {
    RoundSettlement settled;
    SettleRound(r, -1, &settled);
    for (int seat = 0; seat < 4; ++seat) {
      int64_t sum = 0;
      for (int k = 0; k < RoundGameCount(r); ++k) {
        const GameEntry& g = r.games[k];
        const GameResult res = settled.results[k][seat];
        // Within the cent that the sharing out gives or keeps.
        const int64_t exact = Num(res) * (int64_t{g.wagerWhole} * 100 + g.wagerCents);
        const int64_t cents = settled.gameMoney[k][seat];
        EXPECT_LE(cents * Den(res) - exact, Den(res) - 1) << g.gameType;
        EXPECT_GE(cents * Den(res) - exact, -(Den(res) - 1)) << g.gameType;
        if (Den(res) == 1) {
          EXPECT_EQ(cents, exact);
        }
        sum += cents;
      }
      EXPECT_EQ(settled.money[seat], sum);
      char text[32];
      EXPECT_EQ(GetMoneyTotal(r, seat, -1, text, sizeof text), sum);
      EXPECT_NE(text[0], 0);
    }
  });
}

// The most groups adding up to 0 that the amounts split into, tried subset by subset.
int MostZeroGroups(const std::vector<int64_t>& amounts, uint32_t mask) {
  if (mask == 0) return 0;
  int best = 0;
  // Every zero subset holding the lowest player, then the rest.
  const uint32_t low = mask & (0u - mask);
  for (uint32_t sub = mask; sub; sub = (sub - 1) & mask) {
    if (!(sub & low)) continue;
    int64_t sum = 0;
    for (size_t i = 0; i < amounts.size(); ++i)
      if (sub >> i & 1u) sum += amounts[i];
    if (sum == 0) best = std::max(best, 1 + MostZeroGroups(amounts, mask & ~sub));
  }
  return best;
}

// The payments move exactly every amount, are as few as can be, largest first.
void ExpectSettles(const std::vector<int64_t>& amounts, const std::vector<Payment>& payments) {
  std::vector<int64_t> moved(amounts.size(), 0);
  for (size_t i = 0; i < payments.size(); ++i) {
    const Payment& p = payments[i];
    EXPECT_GT(p.cents, 0);
    EXPECT_NE(p.payer, p.payee);
    moved[static_cast<size_t>(p.payer)] -= p.cents;
    moved[static_cast<size_t>(p.payee)] += p.cents;
    if (i > 0) {
      EXPECT_GE(payments[i - 1].cents, p.cents);
    }
  }
  EXPECT_EQ(moved, amounts);
  uint32_t parties = 0;
  for (size_t i = 0; i < amounts.size(); ++i)
    if (amounts[i] != 0) parties |= 1u << i;
  if (amounts.size() <= 8) {
    const int n = __builtin_popcount(parties);
    EXPECT_EQ(static_cast<int>(payments.size()), n - MostZeroGroups(amounts, parties));
  }
}

TEST(GameProperties, PaymentsReproduceEveryTotal) {
  int rounds = 0;
  std::vector<int64_t> players(12, 0);
  DemoRng rng(99);
  ForEverySample([&](const RoundRecord& r) {
    RoundSettlement settled;
    SettleRound(r, -1, &settled);
    const std::vector<int64_t> amounts(settled.money, settled.money + 4);
    ExpectSettles(amounts, RoundPayments(settled));
    ++rounds;
    // The same rounds shared out among twelve players, as many rounds are settled up.
    for (int seat = 0; seat < 4; ++seat) players[static_cast<size_t>((seat * 3 + rng.Range(0, 2)))] += amounts[seat];
  });
  ExpectSettles(players, SettlePayments(players));
  EXPECT_GT(rounds, 7000);
}

TEST(GameProperties, ASeatWithoutAScoreNeverWinsOrTiesAHole) {
  int blanks = 0;
  ForEverySample([&](const RoundRecord& r) {
    if (r.startHole != 0) return;
    for (int k = 0; k < RoundGameCount(r); ++k) {
      const GameEntry& g = r.games[k];
      if (g.gameType != kSkins && g.gameType != kNassau) continue;
      GameHoles holes;
      MakeGameHoles(r, g, ScoringCourse(), &holes);
      for (int seat = 0; seat < 4; ++seat) {
        if (!holes.Plays(seat)) continue;
        std::array<int, HOLE_COUNT> perHole;
        std::array<int, 3> totals;
        WalkGameCard(r, nullptr, g, seat, perHole.data(), totals.data());
        int standing = 0;  // after the last hole walked
        for (int h = 0; h < HOLE_COUNT; ++h) {
          if (holes.ScoredOn(h) == 0) continue;  // not walked
          if (g.gameType == kNassau && (h == 0 || h == 9)) standing = 0;
          if (!holes.Scored(seat, h)) {
            ++blanks;
            // Its standing drops on a hole another seat won and holds on a tied one (a
            // skins game's halved last hole can go to a tie winner who scored).
            EXPECT_LE(perHole[h], standing) << g.gameType << " hole " << h;
            if (g.gameType == kNassau) {
              EXPECT_LT(perHole[h], standing) << "hole " << h;
            }
          }
          standing = perHole[h];
        }
      }
    }
  });
  EXPECT_GT(blanks, 2000);
}

TEST(GameProperties, NassauResultsStayInTheirBets) {
  int full = 0, presses = 0;
  for (const Sample& s : Samples()) {
    ScopedScoringCourse scoped(&s.course);
    const RoundRecord& r = s.round;
    for (int k = 0; k < RoundGameCount(r); ++k) {
      const GameEntry& g = r.games[k];
      if (g.gameType < kNassau || g.gameType > kNassauLowHigh) continue;
      // Three bets, or one for a press, per match: the individual game plays one match
      // against each other player, and a side of one in a team game carries two places.
      const int limit = (g.firstHole == 0 ? 3 : 1) * (g.gameType == kNassau ? 3 : 2);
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

// The games whose holes only add up sum each seat's points without walking the holes in
// order: the sums must be those of the hole rule walked hole by hole, to any end hole.
TEST(GameProperties, PointGamesSumWhatTheirHoleRuleWalks) {
  int compared = 0;
  for (const Sample& s : RoughSamples()) {
    ScopedScoringCourse scoped(&s.course);
    const RoundRecord& round = s.round;
    for (int start : {round.startHole, 13}) {
      RoundRecord r = round;
      r.startHole = start;
      for (int k = 0; k < RoundGameCount(r); ++k) {
        const GameType* type = FindGameType(r.games[k].gameType);
        if (!(type->flags & GAMETYPE_HOLE_POINTS)) continue;
        GameHoles holes;
        MakeGameHoles(r, r.games[k], ScoringCourse(), &holes);
        for (int end : {-1, 3, 8, 12, 17, 30}) {
          SeatValues walked{};
          SeatValues carry{};
          WalkGameHoles(holes, end, [&](int hole) { type->holeRule(holes, hole, walked, carry); });
          EXPECT_EQ(SumSeatHoles(holes, *type, end), walked) << type->name << " end " << end;
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 100000);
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
