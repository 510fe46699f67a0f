// The database library against its floors, on a demo database of 10,000 rounds, 2,000
// courses and 1,000 players: open, enumeration, reads by id and a 1,000-course import,
// each beside the same work done with a plain memory copy or SQLite's C API directly.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bounded_text.h"
#include "demo_database.h"
#include "demo_generator.h"
#include "core/exchange_text.h"
#include "lcwin.h"
#include "sqlite3.h"

namespace {

constexpr int kRounds = 10000;
constexpr int kCourses = 2000;
constexpr int kPlayers = 1000;
constexpr int kReads = 100000;
constexpr int kImportCourses = 1000;

struct Fixture {
  std::string dir;
  std::string db;
  std::string work;
  std::string gdx;
  std::vector<int> randomIds;
  std::vector<RoundRecord> roundsInMemory;
};

void CopyFile(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  out << in.rdbuf();
}

Fixture* g_fixture = nullptr;

void RemoveFixture() {
  if (!g_fixture) return;
  for (const std::string& file : {g_fixture->db, g_fixture->work, g_fixture->gdx}) {
    std::remove(file.c_str());
    std::remove((file + "-journal").c_str());
  }
  rmdir(g_fixture->dir.c_str());
}

const Fixture& Data() {
  static Fixture* f = [] {
    static Fixture fixture;
    Fixture* fx = &fixture;
    g_fixture = fx;
    std::atexit(RemoveFixture);
    char pattern[] = "/tmp/pvdata-bench-XXXXXX";
    fx->dir = mkdtemp(pattern);
    fx->db = fx->dir + "/demo.gdb";
    fx->work = fx->dir + "/work.gdb";
    fx->gdx = fx->dir + "/courses.gdx";
    if (!LcWinOpenGolfDatabase(fx->db.c_str())) std::abort();
    DemoCounts counts;
    counts.courses = kCourses;
    counts.players = kPlayers - 1;  // and the owner
    counts.rounds = kRounds;
    counts.seed = 42;
    if (!WriteDemoRecords(counts)) std::abort();
    RoundRecord r;
    for (int ok = LcWinGetFirstRecord(RECORD_ROUND, &r); ok; ok = LcWinGetNextRecord(RECORD_ROUND, &r)) {
      fx->roundsInMemory.push_back(r);
    }
    LcWinCloseGolfDatabase();
    std::mt19937 rng(7);
    for (int i = 0; i < kReads; ++i) fx->randomIds.push_back(1 + static_cast<int>(rng() % kRounds));
    DemoRng courseRng(777);
    std::string text;
    for (int i = 0; i < kImportCourses; ++i) {
      CourseRecord c;
      DemoCourse(courseRng, &c);
      char name[40];
      std::snprintf(name, sizeof name, "Imported %d %.20s", i, c.name);  // all new
      SetFieldText(c.name, name);
      AppendCourseExchangeText(c, &text);
    }
    std::ofstream(fx->gdx, std::ios::binary) << text;
    return fx;
  }();
  return *f;
}

// --- the library ---

void BM_LcWinOpen(benchmark::State& state) {
  const Fixture& f = Data();
  for (auto _ : state) {
    if (!LcWinOpenGolfDatabase(f.db.c_str())) state.SkipWithError("open");
    LcWinCloseGolfDatabase();
  }
}
BENCHMARK(BM_LcWinOpen)->Unit(benchmark::kMillisecond);

void BM_LcWinOpenAndEnumerateRounds(benchmark::State& state) {
  const Fixture& f = Data();
  RoundRecord r;
  for (auto _ : state) {
    if (!LcWinOpenGolfDatabase(f.db.c_str())) state.SkipWithError("open");
    int n = 0;
    for (int ok = LcWinGetFirstRecord(RECORD_ROUND, &r); ok; ok = LcWinGetNextRecord(RECORD_ROUND, &r)) ++n;
    if (n != kRounds) state.SkipWithError("count");
    benchmark::DoNotOptimize(r);
    LcWinCloseGolfDatabase();
  }
}
BENCHMARK(BM_LcWinOpenAndEnumerateRounds)->Unit(benchmark::kMillisecond);

void BM_LcWinEnumerateRounds(benchmark::State& state) {
  const Fixture& f = Data();
  LcWinOpenGolfDatabase(f.db.c_str());
  RoundRecord r;
  for (auto _ : state) {
    for (int ok = LcWinGetFirstRecord(RECORD_ROUND, &r); ok; ok = LcWinGetNextRecord(RECORD_ROUND, &r)) {
      benchmark::DoNotOptimize(r);
    }
  }
  LcWinCloseGolfDatabase();
}
BENCHMARK(BM_LcWinEnumerateRounds)->Unit(benchmark::kMicrosecond);

void BM_LcWinGetRecordByID_100k(benchmark::State& state) {
  const Fixture& f = Data();
  LcWinOpenGolfDatabase(f.db.c_str());
  RoundRecord r;
  for (auto _ : state) {
    for (int id : f.randomIds) {
      LcWinGetRecordByID(RECORD_ROUND, &r, id);
      benchmark::DoNotOptimize(r);
    }
  }
  state.SetItemsProcessed(state.iterations() * kReads);
  LcWinCloseGolfDatabase();
}
BENCHMARK(BM_LcWinGetRecordByID_100k)->Unit(benchmark::kMillisecond);

void BM_LcWinImport1000Courses(benchmark::State& state) {
  const Fixture& f = Data();
  for (auto _ : state) {
    state.PauseTiming();
    CopyFile(f.db, f.work);
    LcWinOpenGolfDatabase(f.work.c_str());
    state.ResumeTiming();
    int added = 0, ignored = 0;
    if (!LcWinImportGolfFile(f.gdx.c_str(), &added, &ignored) || added != kImportCourses) {
      state.SkipWithError("import");
    }
    state.PauseTiming();
    LcWinCloseGolfDatabase();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LcWinImport1000Courses)->Unit(benchmark::kMillisecond)->Iterations(10);

// --- the floors ---

void BM_FloorMemcpyRecord_100k(benchmark::State& state) {
  const Fixture& f = Data();
  RoundRecord r;
  for (auto _ : state) {
    for (int id : f.randomIds) {
      std::memcpy(&r, &f.roundsInMemory[static_cast<size_t>(id - 1)], sizeof r);
      benchmark::DoNotOptimize(r);
    }
  }
  state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(BM_FloorMemcpyRecord_100k)->Unit(benchmark::kMillisecond);

sqlite3* OpenDirect(const std::string& path, bool tuned) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (tuned) sqlite3_exec(db, "PRAGMA mmap_size=268435456; PRAGMA cache_size=-65536;", nullptr, nullptr, nullptr);
  return db;
}

// Open and read every round with SQLite directly; tuned = with the same mmap and cache.
void BM_FloorSqliteOpenAndReadRounds(benchmark::State& state) {
  const Fixture& f = Data();
  RoundRecord r;
  for (auto _ : state) {
    sqlite3* db = OpenDirect(f.db, state.range(0) != 0);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT data FROM rounds WHERE deleted=0 ORDER BY id", -1, &stmt, nullptr);
    int n = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      if (sqlite3_column_bytes(stmt, 0) == sizeof r) std::memcpy(&r, sqlite3_column_blob(stmt, 0), sizeof r);
      benchmark::DoNotOptimize(r);
      ++n;
    }
    if (n != kRounds) state.SkipWithError("count");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
  }
}
BENCHMARK(BM_FloorSqliteOpenAndReadRounds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FloorSqliteGetById_100k(benchmark::State& state) {
  const Fixture& f = Data();
  sqlite3* db = OpenDirect(f.db, true);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT data FROM rounds WHERE id=?1 AND deleted=0", -1, &stmt, nullptr);
  RoundRecord r;
  for (auto _ : state) {
    for (int id : f.randomIds) {
      sqlite3_bind_int(stmt, 1, id);
      if (sqlite3_step(stmt) == SQLITE_ROW) std::memcpy(&r, sqlite3_column_blob(stmt, 0), sizeof r);
      sqlite3_reset(stmt);
      benchmark::DoNotOptimize(r);
    }
  }
  state.SetItemsProcessed(state.iterations() * kReads);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}
BENCHMARK(BM_FloorSqliteGetById_100k)->Unit(benchmark::kMillisecond);

// 1,000 course blobs with their columns in one transaction, no parsing or duplicate check.
void BM_FloorSqliteInsert1000Courses(benchmark::State& state) {
  const Fixture& f = Data();
  DemoRng rng(777);
  std::vector<CourseRecord> courses(kImportCourses);
  for (CourseRecord& c : courses) DemoCourse(rng, &c);
  for (auto _ : state) {
    state.PauseTiming();
    CopyFile(f.db, f.work);
    sqlite3* db = OpenDirect(f.work, true);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    state.ResumeTiming();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO courses(deleted, name, city, state, data) VALUES(0, ?1, ?2, ?3, ?4)",
                       -1, &stmt, nullptr);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const CourseRecord& c : courses) {
      sqlite3_bind_text(stmt, 1, c.name, -1, SQLITE_STATIC);
      sqlite3_bind_text(stmt, 2, c.city, -1, SQLITE_STATIC);
      sqlite3_bind_text(stmt, 3, c.state, -1, SQLITE_STATIC);
      sqlite3_bind_blob(stmt, 4, &c, sizeof c, SQLITE_STATIC);
      sqlite3_step(stmt);
      sqlite3_reset(stmt);
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) state.SkipWithError("commit");
    sqlite3_finalize(stmt);
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FloorSqliteInsert1000Courses)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
