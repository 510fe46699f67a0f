// Opens arbitrary bytes as a database file (with a rollback journal beside it when the
// input carries one after JOURNAL_MARK) and checks what the library promises of any file:
// - no fault, whatever the bytes (the sanitizers watch every read and allocation);
// - a refused file, and a file opened with damaged records, is never changed, nor its
//   journal, and takes no write; only a journal fit to be played back (one that begins
//   with the journal magic and passed the library's checks) may have been played into
//   the file first, and is then gone;
// - an open database delivers its records in ascending id, each one read back by its id
//   with the same bytes; an id it does not deliver reads nothing;
// - an open database takes writes or refuses them with memory unchanged, and reopens
//   with exactly what memory held.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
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

// Files and record sets are compared by their hashes: the standard library's hash is not
// instrumented, where a compare of large equal buffers would be traced byte by byte.
size_t Hash(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

// The file's hash, 0 when it is absent.
size_t FileHash(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  std::ostringstream s;
  s << in.rdbuf();
  return Hash(s.str()) | 1;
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

// Every delivered record, checked against a read by its id; returns the hash of them all.
size_t Walk() {
  std::string all;
  alignas(8) unsigned char buffer[4096], again[4096];
  for (int type : kTypes) {
    const size_t size = RecordSize(type);
    int last = 0, count = 0;
    for (int ok = LcWinGetFirstRecord(type, buffer); ok; ok = LcWinGetNextRecord(type, buffer)) {
      const int id = IdOf(buffer);
      Check(id > last, "records come in ascending id");
      Check(LcWinGetRecordByID(type, again, id) &&
                Hash({reinterpret_cast<char*>(buffer), size}) ==
                    Hash({reinterpret_cast<char*>(again), size}),
            "a delivered record reads back by its id");
      // Ids between two delivered ones hold nothing to read.
      if (id > last + 1) Check(!LcWinGetRecordByID(type, again, id - 1), "a gap reads nothing");
      last = id;
      ++count;
      all.append(reinterpret_cast<char*>(buffer), size);
    }
    for (int probe : {0, -1, last + 1, 0x3fffffff, INT32_MIN}) {
      Check(!LcWinGetRecordByID(type, again, probe), "an id not delivered reads nothing");
    }
    all += std::to_string(count);
  }
  return Hash(all);
}

// Writes of every kind. A file may hold damage that only a write meets (SQLite then
// reports it): such a write fails and leaves memory as it was.
void WriteSome() {
  auto write = [](auto operation) {
    const size_t before = Walk();
    if (!operation()) Check(Walk() == before, "a failed write changes nothing in memory");
  };
  alignas(8) unsigned char record[4096];
  for (int type : kTypes) {
    if (!LcWinGetFirstRecord(type, record)) continue;
    record[4] ^= 1;  // syncFlag
    write([&] { return LcWinUpdateRecord(type, record, 1); });
    break;
  }
  RoundRecord round{};
  round.courseId = 1;
  round.players[0].playerId = OWNER_PLAYER_ID;
  write([&] { return LcWinNewRecord(RECORD_ROUND, &round); });
  write([&] { return LcWinMarkRecordDeleted(RECORD_ROUND, round.recordId); });
  write([] { return LcWinProcessPilotUser(0); });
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
  const void* found = memmem(input.data(), input.size(), kJournalMark.data(), kJournalMark.size());
  size_t mark = std::string_view::npos;
  while (found) {  // the last mark
    mark = static_cast<size_t>(static_cast<const char*>(found) - input.data());
    found = memmem(input.data() + mark + 1, input.size() - mark - 1, kJournalMark.data(),
                   kJournalMark.size());
  }
  const std::string_view file = input.substr(0, mark);
  LcWinCloseGolfDatabase();
  unlink(journalPath.c_str());
  unlink((g_path + ".v1").c_str());
  Write(g_path, file);
  if (mark != std::string_view::npos) Write(journalPath, input.substr(mark + kJournalMark.size()));
  const size_t fileBefore = FileHash(g_path), journalBefore = FileHash(journalPath);
  const std::string_view journal =
      mark == std::string_view::npos ? std::string_view() : input.substr(mark + kJournalMark.size());
  const bool playable = journal.size() >= 8 && journal.substr(0, 8) == "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
  // The file and its journal as they were, or (for a playable journal) played back.
  auto untouched = [&] {
    const size_t journalNow = FileHash(journalPath);
    if (FileHash(g_path) == fileBefore && journalNow == journalBefore) return true;
    return playable && journalNow == 0;
  };

  const int opened = LcWinOpenGolfDatabase(g_path.c_str());
  int unreadable = -1;
  const int result = PvDataOpenResult(&unreadable);
  Check((opened != 0) == (result == PVDATA_OPEN_OK || result == PVDATA_OPEN_DAMAGED_RECORDS),
        "the open and its result agree");
  Check(unreadable >= 0 && (unreadable == 0 || result == PVDATA_OPEN_DAMAGED_RECORDS),
        "damage counted");
  if (!opened) {
    Check(untouched(), "a refused file and its journal are unchanged");
    Check(!LcWinGetFirstRecord(RECORD_ROUND, nullptr), "nothing is open");
    return 0;
  }
  Walk();
  if (result == PVDATA_OPEN_DAMAGED_RECORDS) {
    RoundRecord round{};
    Check(!LcWinNewRecord(RECORD_ROUND, &round), "a damaged file takes no write");
    LcWinCloseGolfDatabase();
    Check(untouched(), "a damaged file and its journal are unchanged");
    return 0;
  }
  WriteSome();
  const size_t written = Walk();
  const bool foundDamaged = PvDataOpenResult(nullptr) == PVDATA_OPEN_DAMAGED_RECORDS;
  LcWinCloseGolfDatabase();
  if (foundDamaged) {
    Check(untouched(), "a file found damaged at its first write is unchanged");
    return 0;
  }
  Check(LcWinOpenGolfDatabase(g_path.c_str()) != 0, "a written database reopens");
  if (PvDataOpenResult(nullptr) == PVDATA_OPEN_OK) {
    Check(Walk() == written, "the reopened database holds what memory held");
  }
  LcWinCloseGolfDatabase();
  return 0;
}
