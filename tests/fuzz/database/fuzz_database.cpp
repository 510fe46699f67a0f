// Opens arbitrary bytes as a database file (with a rollback journal beside it when the
// input carries one after JOURNAL_MARK) and checks what the library promises of any file:
// - no fault, whatever the bytes (the sanitizers watch every read and allocation);
// - a refused file, and a file opened with damaged records, is never changed, nor its
//   journal, and takes no write;
// - an open database delivers its records in ascending id, each one read back by its id
//   with the same bytes; an id it does not deliver reads nothing;
// - a sound database takes writes, and reopens with exactly what memory held.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lcwin.h"
#include "pvdata_open.h"
#include "records.h"

namespace {

constexpr std::string_view kJournalMark("\0PVJOURNAL\0", 11);
constexpr int kTypes[] = {RECORD_COURSE, RECORD_PLAYER, RECORD_ROUND};

std::string g_path;

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "(absent)";
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int IdOf(const unsigned char* record) {
  int id;
  std::memcpy(&id, record + 8, sizeof id);
  return id;
}

// Every delivered record by type and id, checked against a read by its id.
using Records = std::map<std::pair<int, int>, std::string>;
Records Walk() {
  Records all;
  alignas(8) unsigned char buffer[4096], again[4096];
  for (int type : kTypes) {
    const size_t size = RecordSize(type);
    int last = 0;
    for (int ok = LcWinGetFirstRecord(type, buffer); ok; ok = LcWinGetNextRecord(type, buffer)) {
      const int id = IdOf(buffer);
      Check(id > last, "records come in ascending id");
      last = id;
      Check(LcWinGetRecordByID(type, again, id) && std::memcmp(buffer, again, size) == 0,
            "a delivered record reads back by its id");
      all[{type, id}] = std::string(reinterpret_cast<const char*>(buffer), size);
    }
    for (int probe : {0, -1, last + 1, 1748765, 0x3fffffff, INT32_MIN}) {
      if (!all.count({type, probe})) {
        Check(!LcWinGetRecordByID(type, again, probe), "an id not delivered reads nothing");
      }
    }
  }
  return all;
}

// Writes of every kind on a sound database.
void WriteSome(const Records& records) {
  for (const auto& [key, bytes] : records) {
    std::string changed = bytes;
    changed[4] ^= 1;  // syncFlag
    Check(LcWinUpdateRecord(key.first, &changed[0], 1), "a sound database takes an update");
    break;
  }
  RoundRecord round{};
  round.courseId = 1;
  round.players[0].playerId = OWNER_PLAYER_ID;
  Check(LcWinNewRecord(RECORD_ROUND, &round), "a sound database takes a new round");
  Check(LcWinMarkRecordDeleted(RECORD_ROUND, round.recordId), "and deletes it");
  LcWinProcessPilotUser(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (g_path.empty()) {
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    g_path = std::string(base) + "/fuzz_database_" + std::to_string(getpid()) + ".gdb";
    std::atexit([] {
      LcWinCloseGolfDatabase();
      for (const char* suffix : {"", "-journal", ".v1", ".pvtmp"}) unlink((g_path + suffix).c_str());
    });
  }
  const std::string journalPath = g_path + "-journal";
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t mark = input.rfind(kJournalMark);
  const std::string_view file = input.substr(0, mark);
  LcWinCloseGolfDatabase();
  unlink(journalPath.c_str());
  unlink((g_path + ".v1").c_str());
  Write(g_path, file);
  if (mark != std::string_view::npos) Write(journalPath, input.substr(mark + kJournalMark.size()));
  const std::string fileBefore = Read(g_path), journalBefore = Read(journalPath);

  const int opened = LcWinOpenGolfDatabase(g_path.c_str());
  int unreadable = -1;
  const int result = PvDataOpenResult(&unreadable);
  Check((opened != 0) == (result == PVDATA_OPEN_OK || result == PVDATA_OPEN_DAMAGED_RECORDS),
        "the open and its result agree");
  Check((unreadable > 0) == (result == PVDATA_OPEN_DAMAGED_RECORDS), "damage counted");
  if (!opened) {
    Check(Read(g_path) == fileBefore, "a refused file is unchanged");
    Check(Read(journalPath) == journalBefore, "a refused file's journal is unchanged");
    Check(!LcWinGetFirstRecord(RECORD_ROUND, nullptr), "nothing is open");
    return 0;
  }
  const Records records = Walk();
  if (result == PVDATA_OPEN_DAMAGED_RECORDS) {
    RoundRecord round{};
    Check(!LcWinNewRecord(RECORD_ROUND, &round), "a damaged file takes no write");
    LcWinCloseGolfDatabase();
    Check(Read(g_path) == fileBefore, "a damaged file is unchanged");
    Check(Read(journalPath) == journalBefore, "a damaged file's journal is unchanged");
    return 0;
  }
  WriteSome(records);
  const Records written = Walk();
  LcWinCloseGolfDatabase();
  Check(LcWinOpenGolfDatabase(g_path.c_str()) && PvDataOpenResult(nullptr) == PVDATA_OPEN_OK,
        "a written database reopens sound");
  Check(Walk() == written, "the reopened database holds what memory held");
  LcWinCloseGolfDatabase();
  return 0;
}
