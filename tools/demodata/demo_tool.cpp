// pinvale-demo: writes a realistic golf database of any size, whose rounds end on the day
// it is made (or on the day given).
//   pinvale-demo --out golf.gdb [--courses N] [--players N] [--rounds N] [--seed N]
//                [--owner NAME] [--end YYYY-MM-DD] [--force]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "demo_database.h"
#include "lcwin.h"

namespace {

// Returns 2, which main passes on as the exit status, so a bad command line can be told from a
// failed run, which gives 1.
int Usage() {
  std::fprintf(stderr,
               "usage: pinvale-demo --out PATH [--courses N] [--players N] [--rounds N]\n"
               "                    [--seed N] [--owner NAME] [--end YYYY-MM-DD] [--force]\n"
               "Writes a new demo database at PATH (an existing file only with --force);\n"
               "its rounds end today, or on the --end day.\n");
  return 2;
}

// Accepts a whole decimal number from 0 to 10000000. The range is checked while the value is still
// a long, so the cast to int cannot lose anything, and *value keeps its default on failure.
bool ReadCount(const char* text, int* value) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!end || *end || v < 0 || v > 10000000) return false;
  *value = static_cast<int>(v);
  return true;
}

// RecordTime (local seconds since 1900-01-01) of the midnight that starts the day.
uint32_t DayStart(int year, int month, int day) {
  // Days from 1900-01-01 by the civil calendar (March-based year).
  const int y = year - (month <= 2);
  // Starting the year in March puts the leap day last, so the month formula needs no leap-year
  // case. 2019-01-01 becomes year 2018 with era 5, yoe 18, doy 306 and doe 6880, giving 730485 +
  // 6880 - 693901 = 43464 days, the day of DEMO_FIRST_DAY.
  const int era = y / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const long days = static_cast<long>(era) * 146097 + doe - 693901;  // 693901: 1900-01-01
  return static_cast<uint32_t>(days * 86400L);
}

bool ReadDay(const char* text, uint32_t* day) {
  int y = 0, m = 0, d = 0;
  char end = 0;
  // The trailing %c converts only if something follows the day, so a result of exactly 3 rejects
  // "2019-01-01x". Years stop at 2035 because 32 bits of seconds since 1900 run out in February
  // 2036.
  if (std::sscanf(text, "%4d-%2d-%2d%c", &y, &m, &d, &end) != 3 || y < 1901 || y > 2035 ||
      m < 1 || m > 12 || d < 1 || d > 31)
    return false;
  *day = DayStart(y, m, d);
  return true;
}

uint32_t Today() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  // tm_year counts from 1900 and tm_mon from 0, while DayStart wants the calendar year and months
  // 1 to 12.
  return DayStart(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday);
}

}  // namespace

int main(int argc, char** argv) {
  DemoCounts counts;
  // Set before the options are read, so that --end can replace it.
  counts.lastDay = Today();
  std::string out;
  bool force = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    // Handled before the value check because it takes no value and may be the last argument.
    if (arg == "--force") {
      force = true;
      continue;
    }
    if (!value) return Usage();
    ++i;
    if (arg == "--out") {
      out = value;
    } else if (arg == "--owner") {
      counts.ownerName = value;
    } else if (arg == "--end") {
      if (!ReadDay(value, &counts.lastDay)) return Usage();
    } else if (arg == "--seed") {
      char* end = nullptr;
      counts.seed = std::strtoull(value, &end, 10);
      if (!end || *end) return Usage();
    } else if (!((arg == "--courses" && ReadCount(value, &counts.courses)) ||
                 (arg == "--players" && ReadCount(value, &counts.players)) ||
                 (arg == "--rounds" && ReadCount(value, &counts.rounds)))) {
      return Usage();
    }
  }
  if (out.empty()) return Usage();
  if (FILE* existing = std::fopen(out.c_str(), "rb")) {
    // Closed before the removal below, since Windows does not normally delete a file that is still
    // open.
    std::fclose(existing);
    if (!force) {
      std::fprintf(stderr, "pinvale-demo: %s exists (use --force to replace it)\n", out.c_str());
      return 1;
    }
    if (std::remove(out.c_str()) != 0) {
      std::fprintf(stderr, "pinvale-demo: cannot remove %s\n", out.c_str());
      return 1;
    }
  }
  if (!LcWinOpenGolfDatabase(out.c_str())) {
    std::fprintf(stderr, "pinvale-demo: cannot create %s\n", out.c_str());
    return 1;
  }
  const int ok = WriteDemoRecords(counts);
  // Runs before ok is tested, so the database is closed after a failed write too.
  LcWinCloseGolfDatabase();
  if (!ok) {
    std::fprintf(stderr, "pinvale-demo: writing the records failed\n");
    return 1;
  }
  // With no courses the round count is printed as 0, whatever --rounds asked for.
  std::printf("%s: %d courses, %d players and the owner, %d rounds\n", out.c_str(), counts.courses,
              counts.players, counts.courses > 0 ? counts.rounds : 0);
  return 0;
}
