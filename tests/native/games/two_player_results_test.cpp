// Two players who scored every hole: no rule about missing scores, shared pots or
// three-way matches applies, so every result, card row and amount must stay what the
// engine gave before those rules were mended. The fixture holds those answers, written
// from that engine (PV_DUMP_TWO_PLAYER_RESULTS=path writes the lines instead of
// comparing, which is how it was made).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "demo_generator.h"
#include "game_fixture.h"

namespace {

constexpr int kRounds = 40;

// FNV-1a over a card row's 18 hole values and 3 totals.
uint32_t RowHash(const int* perHole, const int* totals) {
  uint32_t h = 2166136261u;
  auto add = [&](int v) {
    for (int b = 0; b < 4; ++b) {
      h ^= static_cast<uint32_t>(v >> (8 * b)) & 0xFF;
      h *= 16777619u;
    }
  };
  for (int i = 0; i < HOLE_COUNT; ++i) add(perHole[i]);
  for (int i = 0; i < 3; ++i) add(totals[i]);
  return h;
}

// Demo rounds of two players with every hole filled in, at least 3 strokes a hole so
// that no net score reaches 0, and the game ranges kept as made.
std::vector<std::string> ResultLines() {
  DemoRng rng(5150);
  std::vector<CourseRecord> courses(4);
  for (CourseRecord& c : courses) DemoCourse(rng, &c);
  const int32_t ids[2] = {1, 2};
  std::vector<std::string> lines;
  for (int i = 0; i < kRounds; ++i) {
    const CourseRecord& course = courses[static_cast<size_t>(rng.Range(0, 3))];
    RoundRecord r;
    DemoRound(rng, course, ids, 2, ROUND_MAX_GAMES, &r);
    for (int seat = 0; seat < 2; ++seat)
      for (int h = 0; h < HOLE_COUNT; ++h) {
        int32_t& s = r.players[seat].strokes[h];
        if (s < 3) s = 3 + rng.Range(0, 3);
      }
    // Wagers with cents, so that every amount is worked out to the cent.
    for (int k = 0; k < RoundGameCount(r); ++k) r.games[k].wagerCents = rng.Range(0, 99);
    ScopedScoringCourse scoped(&course);
    char line[256];
    for (int k = 0; k < RoundGameCount(r); ++k) {
      const GameEntry& g = r.games[k];
      std::string text;
      std::snprintf(line, sizeof line, "round %d game %d type %d first %d last %d:", i, k,
                    g.gameType, g.firstHole, g.lastHole);
      text += line;
      for (int seat = 0; seat < 2; ++seat) {
        const GameResult res = GetGameResult(r, g, seat, -1);
        int perHole[HOLE_COUNT];
        int totals[3];
        WalkGameCard(r, &course, g, seat, perHole, totals);
        std::snprintf(line, sizeof line, " %d/%d sum %d card %08x", Num(res), Den(res),
                      SumGameHoles(r, g, seat, -1), RowHash(perHole, totals));
        text += line;
      }
      lines.push_back(text);
    }
    std::snprintf(line, sizeof line, "round %d money: %d %d", i,
                  GetMoneyTotal(r, 0, -1, nullptr, 0), GetMoneyTotal(r, 1, -1, nullptr, 0));
    lines.push_back(line);
  }
  return lines;
}

TEST(TwoPlayerResults, FullRoundsKeepTheirResults) {
  const std::vector<std::string> lines = ResultLines();
  if (const char* dump = std::getenv("PV_DUMP_TWO_PLAYER_RESULTS")) {
    std::ofstream out(dump);
    for (const std::string& l : lines) out << l << "\n";
    GTEST_SKIP() << "written to " << dump;
  }
  std::ifstream in(std::string(PV_TEST_SOURCE_DIR) + "/native/games/two_player_results.txt");
  ASSERT_TRUE(in) << "fixture missing";
  std::vector<std::string> expected;
  for (std::string l; std::getline(in, l);) expected.push_back(l);
  ASSERT_EQ(lines.size(), expected.size());
  int games = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i], expected[i]);
    if (lines[i].find(" game ") != std::string::npos) ++games;
  }
  EXPECT_GT(games, kRounds * 10);
}

}  // namespace
