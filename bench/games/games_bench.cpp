// Settling every game of many generated rounds, and counting them into the statistics,
// each beside a floor that only reads the same strokes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "demo_generator.h"
#include "game_engine.h"
#include "lcwin.h"
#include "stats_compute.h"

namespace {

constexpr int kRounds = 10000;
constexpr int kCourses = 40;
constexpr int32_t kPlayerIds[4] = {1, 2, 3, 4};

struct Data {
  std::vector<CourseRecord> courses;
  std::vector<RoundRecord> rounds;
  std::vector<int> courseOf;
};

// Rounds of two to four players, or of four, each with all fifteen games.
Data MakeDemo(bool four) {
  Data d;
  DemoRng rng(four ? 2027 : 2026);
  d.courses.resize(kCourses);
  for (int i = 0; i < kCourses; ++i) {
    DemoCourse(rng, &d.courses[i]);
    d.courses[i].recordId = i + 1;
  }
  d.rounds.resize(kRounds);
  d.courseOf.resize(kRounds);
  for (int i = 0; i < kRounds; ++i) {
    d.courseOf[i] = rng.Range(0, kCourses - 1);
    DemoRound(rng, d.courses[d.courseOf[i]], kPlayerIds, four ? 4 : rng.Range(2, 4),
              ROUND_MAX_GAMES, &d.rounds[i]);
  }
  return d;
}

const Data& Demo() {
  static const Data data = MakeDemo(false);
  return data;
}

const Data& FourPlayers() {
  static const Data data = MakeDemo(true);
  return data;
}

// Runs one settling pass over every demo round, each with its course installed, and
// counts the rounds; settle returns a value to keep the work from being optimised away.
template <typename Settle>
void OverRounds(benchmark::State& state, Settle settle, const Data& d = Demo()) {
  for (auto _ : state) {
    int64_t sum = 0;
    for (int i = 0; i < kRounds; ++i) {
      ScopedScoringCourse scoped(&d.courses[d.courseOf[i]]);
      sum += settle(d.rounds[i]);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRounds);
}

// Every game result of every seat, then every seat's money, one seat at a time.
void BM_SettleRounds(benchmark::State& state) {
  OverRounds(state, [](const RoundRecord& r) {
    int64_t sum = 0;
    const int games = RoundGameCount(r);
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
      for (int k = 0; k < games; ++k) sum += GetGameResult(r, r.games[k], seat, -1);
      char text[32];
      sum += GetMoneyTotal(r, seat, -1, text, sizeof text);
    }
    return sum;
  });
}
BENCHMARK(BM_SettleRounds)->Unit(benchmark::kMillisecond);

// Money only: one settlement of every game for every seat.
void BM_MoneyRounds(benchmark::State& state) {
  OverRounds(state, [](const RoundRecord& r) {
    int64_t sum = 0;
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
      sum += GetMoneyTotal(r, seat, -1, nullptr, 0);
    return sum;
  });
}
BENCHMARK(BM_MoneyRounds)->Unit(benchmark::kMillisecond);

// The same work through the calls that settle every seat of a game at once.
void BM_SettleRoundsAllSeats(benchmark::State& state) {
  OverRounds(state, [](const RoundRecord& r) {
    int64_t sum = 0;
    GameResult results[ROUND_MAX_PLAYERS];
    const int games = RoundGameCount(r);
    for (int k = 0; k < games; ++k) {
      GetGameResults(r, r.games[k], -1, results);
      for (GameResult result : results) sum += result;
    }
    int amounts[ROUND_MAX_PLAYERS];
    GetMoneyTotals(r, -1, amounts);
    for (int amount : amounts) sum += amount;
    return sum;
  });
}
BENCHMARK(BM_SettleRoundsAllSeats)->Unit(benchmark::kMillisecond);

void BM_MoneyRoundsAllSeats(benchmark::State& state) {
  OverRounds(state, [](const RoundRecord& r) {
    int amounts[ROUND_MAX_PLAYERS];
    GetMoneyTotals(r, -1, amounts);
    return int64_t{amounts[0]} + amounts[1] + amounts[2] + amounts[3];
  });
}
BENCHMARK(BM_MoneyRoundsAllSeats)->Unit(benchmark::kMillisecond);

// The results panel's whole work in one pass: every game once for every seat, and money.
void BM_SettleRound(benchmark::State& state) {
  OverRounds(state, [](const RoundRecord& r) {
    RoundSettlement settlement;
    SettleRound(r, -1, &settlement);
    return int64_t{settlement.money[0]} + settlement.results[0][1];
  });
}
BENCHMARK(BM_SettleRound)->Unit(benchmark::kMillisecond);

// The same for rounds of four players.
void BM_SettleRoundFourPlayers(benchmark::State& state) {
  OverRounds(
      state,
      [](const RoundRecord& r) {
        RoundSettlement settlement;
        SettleRound(r, -1, &settlement);
        return int64_t{settlement.money[0]} + settlement.results[0][1];
      },
      FourPlayers());
}
BENCHMARK(BM_SettleRoundFourPlayers)->Unit(benchmark::kMillisecond);

// Floor: each game entry reads every seat's 18 strokes once and sums them.
void SettleFloor(benchmark::State& state, const Data& d) {
  for (auto _ : state) {
    int64_t sum = 0;
    for (int i = 0; i < kRounds; ++i) {
      const RoundRecord& r = d.rounds[i];
      const int games = RoundGameCount(r);
      for (int k = 0; k < games; ++k) {
        benchmark::DoNotOptimize(k);
        for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
          for (int h = 0; h < HOLE_COUNT; ++h) sum += r.players[seat].strokes[h];
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRounds);
}
void BM_SettleFloor(benchmark::State& state) { SettleFloor(state, Demo()); }
BENCHMARK(BM_SettleFloor)->Unit(benchmark::kMillisecond);
void BM_SettleFloorFourPlayers(benchmark::State& state) { SettleFloor(state, FourPlayers()); }
BENCHMARK(BM_SettleFloorFourPlayers)->Unit(benchmark::kMillisecond);

void BM_StatsAddRound(benchmark::State& state) {
  const Data& d = Demo();
  for (auto _ : state) {
    StatsReset();
    for (int i = 0; i < kRounds; ++i)
      StatsAddRoundOnCourse(kPlayerIds[i % 2], d.rounds[i], d.courses[d.courseOf[i]]);
    benchmark::DoNotOptimize(StatsCurrent().strokeSum[PAR_CLASS_ALL]);
  }
  state.SetItemsProcessed(state.iterations() * kRounds);
}
BENCHMARK(BM_StatsAddRound)->Unit(benchmark::kMicrosecond);

// The same through the database library, which serves the course reads from memory.
void BM_StatsAddRoundFromDatabase(benchmark::State& state) {
  const Data& d = Demo();
  char dir[] = "/tmp/pv_bench_XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(dir) + "/bench.gdb";
  std::vector<RoundRecord> rounds = d.rounds;
  bool ready = LcWinOpenGolfDatabase(path.c_str()) != 0;
  for (int i = 0; ready && i < kCourses; ++i) {
    CourseRecord course = d.courses[i];
    course.recordId = 0;
    ready = LcWinNewRecord(RECORD_COURSE, &course) != 0;
    for (int r = 0; ready && r < kRounds; ++r)
      if (d.courseOf[r] == i) rounds[r].courseId = course.recordId;
  }
  if (!ready) state.SkipWithError("database not available");
  for (auto _ : state) {
    if (!ready) break;
    StatsReset();
    for (int i = 0; i < kRounds; ++i) StatsAddRound(kPlayerIds[i % 2], rounds[i]);
    benchmark::DoNotOptimize(StatsCurrent().strokeSum[PAR_CLASS_ALL]);
  }
  LcWinCloseGolfDatabase();
  std::remove(path.c_str());
  rmdir(dir);
  state.SetItemsProcessed(state.iterations() * kRounds);
}
BENCHMARK(BM_StatsAddRoundFromDatabase)->Unit(benchmark::kMicrosecond);

// Floor: find the player's slot and sum its strokes and the pars of its tee.
void BM_StatsFloor(benchmark::State& state) {
  const Data& d = Demo();
  for (auto _ : state) {
    int64_t sum = 0;
    for (int i = 0; i < kRounds; ++i) {
      const RoundRecord& r = d.rounds[i];
      const CourseRecord& c = d.courses[d.courseOf[i]];
      for (const RoundPlayer& p : r.players) {
        if (p.playerId != kPlayerIds[i % 2]) continue;
        for (int h = 0; h < HOLE_COUNT; ++h) sum += p.strokes[h] + c.holePar[p.teeIndex][h];
        break;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRounds);
}
BENCHMARK(BM_StatsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
