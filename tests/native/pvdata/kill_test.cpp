// A process killed in the middle of writes leaves every record whole: on reopen each one
// is the old or the new version, and a batch or an import is there entirely or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bounded_text.h"
#include "core/exchange_text.h"
#include "lcwin.h"
#include "pvdata_batch.h"
#include "pvdata_test_util.h"

namespace {

// Rounds have the ids 1 to 20. Batches and imports both add kBatch courses under one name, so the
// check after a kill needs just one number.
constexpr int kRounds = 20;
constexpr int kBatch = 30;

// Every 32-bit field after the id holds the generation.
void Stamp(RoundRecord* round, int32_t generation) {
  auto* words = reinterpret_cast<int32_t*>(round);
  for (size_t i = 3; i < sizeof *round / 4; ++i) words[i] = generation;
}

// Word 3 is the first one Stamp writes, and all later words must equal it. Real generations start
// at 0, so -1 can't be mistaken for one.
int32_t GenerationOf(const RoundRecord& round) {
  const auto* words = reinterpret_cast<const int32_t*>(&round);
  for (size_t i = 4; i < sizeof round / 4; ++i) {
    if (words[i] != words[3]) return -1;  // torn
  }
  return words[3];
}

// Runs in the forked child until it is killed. It leaves through _exit so that the test
// framework's exit handlers and copied output buffers don't run twice; the codes 3 to 8 tell the
// parent which step failed.
[[noreturn]] void WriteForever(const std::string& path) {
  if (!LcWinOpenGolfDatabase(path.c_str())) _exit(3);
  RoundRecord round{};
  int32_t start = 0;
  for (int id = 1; id <= kRounds; ++id) {
    // Continues from the highest generation found. If a kill left rounds 1 to 7 at 12 and the rest
    // at 11, the next is 13, so no course name is used a second time.
    if (LcWinGetRecordByID(RECORD_ROUND, &round, id)) start = std::max(start, GenerationOf(round));
  }
  for (int32_t generation = start + 1;; ++generation) {
    for (int id = 1; id <= kRounds; ++id) {
      Stamp(&round, generation);
      round.recordId = id;
      if (!LcWinUpdateRecord(RECORD_ROUND, &round, 1)) _exit(4);
    }
    // Generation 12 adds a batch, 13 an import, and 14 only updates rounds.
    if (generation % 3 == 0) {
      if (!PvDataBeginBatch()) _exit(5);
      CourseRecord course{};
      char name[32];
      std::snprintf(name, sizeof name, "Batch %d", generation);
      SetFieldText(course.name, name);
      for (int i = 0; i < kBatch; ++i) {
        if (!LcWinNewRecord(RECORD_COURSE, &course)) _exit(6);
      }
      if (!PvDataCommitBatch()) _exit(7);
    } else if (generation % 3 == 1) {
      // An import of as many courses, all new: it too lands whole or not at all.
      std::string text;
      CourseRecord course{};
      for (int i = 0; i < kBatch; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Import %d", generation);
        SetFieldText(course.name, name);
        char city[16];
        // The import ignores a course whose name and city are already there, so each needs its own
        // city for added to reach kBatch.
        std::snprintf(city, sizeof city, "City %d", i);
        SetFieldText(course.city, city);
        AppendCourseExchangeText(course, &text);
      }
      int added = 0, ignored = 0;
      if (!PvDataImportCourseText(text.data(), text.size(), &added, &ignored) || added != kBatch) {
        _exit(8);
      }
    }
  }
}

TEST(KillTest, EveryRecordIsOneWholeVersionAfterAKill) {
  TempDir dir;
  const std::string path = dir.File("golf.gdb");
  ASSERT_TRUE(LcWinOpenGolfDatabase(path.c_str()));
  RoundRecord round{};
  for (int id = 1; id <= kRounds; ++id) {
    Stamp(&round, 0);
    ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
  }
  // An SQLite connection must not be carried across a fork, so the database is closed here and
  // again at the end of each attempt.
  LcWinCloseGolfDatabase();

  std::mt19937 rng(static_cast<unsigned>(std::random_device{}()));
  int32_t lastSeen = 0;
  std::vector<int32_t> seen(kRounds + 1, 0);
  int hotJournals = 0;
  for (int attempt = 0; attempt < 6; ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteForever(path);
    // Waits 30 to 229 ms, so that kills land at different points of the writer's work.
    std::this_thread::sleep_for(std::chrono::milliseconds(30 + rng() % 200));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << WEXITSTATUS(status);

    // Must be looked at before the open, which rolls the journal back and removes it.
    hotJournals += Exists(path + "-journal") ? 1 : 0;
    ASSERT_TRUE(LcWinOpenGolfDatabase(path.c_str())) << "after kill " << attempt;
    int32_t previous = INT32_MAX;
    for (int id = 1; id <= kRounds; ++id) {
      ASSERT_TRUE(LcWinGetRecordByID(RECORD_ROUND, &round, id));
      const int32_t generation = GenerationOf(round);
      ASSERT_GE(generation, 0) << "round " << id << " is torn";
      // Nothing committed is lost, and rounds are written in id order, one by one.
      EXPECT_GE(generation, seen[id]) << "round " << id << " went back";
      EXPECT_LE(generation, previous) << "round " << id << " is ahead of the one before";
      seen[id] = generation;
      previous = generation;
    }
    std::map<std::string, int> batches;
    CourseRecord course;
    for (int ok = LcWinGetFirstRecord(RECORD_COURSE, &course); ok;
         ok = LcWinGetNextRecord(RECORD_COURSE, &course)) {
      ++batches[std::string(FieldText(course.name))];
    }
    // A batch or import that was cut off must leave no name at all, so every name found stands for
    // exactly 30 courses, including those from earlier attempts.
    for (const auto& [name, count] : batches) EXPECT_EQ(count, kBatch) << name;
    LcWinCloseGolfDatabase();
    // Round 1 is written first in each generation, so it holds the highest one reached.
    lastSeen = seen[1];
  }
  EXPECT_GT(lastSeen, 0) << "the writer made no progress";
  RecordProperty("hot_journals", hotJournals);
  std::printf("kills that left a journal to roll back: %d of 6, last generation %d\n", hotJournals,
              lastSeen);
}

}  // namespace
