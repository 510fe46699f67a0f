// Imports arbitrary bytes as course exchange text into a real database and checks that
// the import is all or nothing: every course it stores is one complete block as read,
// counted once, with bounded texts and gap-free tees, and a failed import stores nothing.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bounded_text.h"
#include "exchange_reader.h"
#include "lcwin.h"
#include "pvdata_batch.h"
#include "records.h"

namespace {

std::string g_path;
int g_runs = 0;

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

std::vector<CourseRecord> StoredCourses() {
  std::vector<CourseRecord> courses;
  CourseRecord c;
  for (int ok = LcWinGetFirstRecord(RECORD_COURSE, &c); ok; ok = LcWinGetNextRecord(RECORD_COURSE, &c)) {
    courses.push_back(c);
  }
  return courses;
}

template <size_t N>
bool Terminated(const char (&field)[N]) {
  return std::memchr(field, 0, N) != nullptr;
}

void CheckWellFormed(const CourseRecord& c) {
  Check(Terminated(c.name) && Terminated(c.city) && Terminated(c.state) && Terminated(c.country) &&
            Terminated(c.phone),
        "text fields end inside their arrays");
  bool ended = false;
  for (int t = 0; t < COURSE_MAX_TEES; ++t) {
    Check(Terminated(c.teeName[t]), "tee names end inside their arrays");
    const bool named = c.teeName[t][0] != 0;
    Check(!(ended && named), "tees without gaps");
    ended = ended || !named;
  }
}

// A fresh database now and then keeps the runs fast and the duplicates varied; before
// it goes, the file must reopen with what memory held.
void Reset() {
  if (!g_path.empty()) {
    const size_t count = StoredCourses().size();
    LcWinCloseGolfDatabase();
    Check(LcWinOpenGolfDatabase(g_path.c_str()) != 0, "reopen");
    Check(StoredCourses().size() == count, "reopened database holds the same courses");
    LcWinCloseGolfDatabase();
    unlink(g_path.c_str());
  } else {
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    g_path = std::string(base) + "/fuzz_import_" + std::to_string(getpid()) + ".gdb";
    unlink(g_path.c_str());
    std::atexit([] {
      LcWinCloseGolfDatabase();
      unlink(g_path.c_str());
    });
  }
  Check(LcWinOpenGolfDatabase(g_path.c_str()) != 0, "open a fresh database");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (g_runs++ % 500 == 0) Reset();
  const char* text = reinterpret_cast<const char*>(data);
  const std::vector<CourseRecord> parsed = pvdata::ReadCourseExchangeText(std::string_view(text, size));
  for (const CourseRecord& c : parsed) CheckWellFormed(c);

  const std::vector<CourseRecord> before = StoredCourses();
  int added = -1, ignored = -1;
  const int ok = PvDataImportCourseText(text, size, &added, &ignored);
  const std::vector<CourseRecord> after = StoredCourses();

  if (!ok) {
    Check(parsed.empty(), "a readable text imports");
    Check(added == 0 && ignored == 0, "a failed import counts nothing");
    Check(after.size() == before.size(), "a failed import stores nothing");
    return 0;
  }
  Check(added >= 0 && ignored >= 0 && static_cast<size_t>(added + ignored) == parsed.size(),
        "every block counted once");
  Check(after.size() == before.size() + static_cast<size_t>(added), "added courses are stored");
  // The new courses are the parsed blocks in order, each whole.
  size_t next = 0;
  for (size_t i = before.size(); i < after.size(); ++i) {
    CourseRecord stored = after[i];
    CheckWellFormed(stored);
    stored.recordId = 0;
    while (next < parsed.size() && std::memcmp(&parsed[next], &stored, sizeof stored) != 0) ++next;
    Check(next < parsed.size(), "a stored course is one parsed block, byte for byte");
    ++next;
  }
  return 0;
}
