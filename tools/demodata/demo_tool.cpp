// pinvale-demo: writes a realistic golf database of any size.
//   pinvale-demo --out golf.gdb [--courses N] [--players N] [--rounds N] [--seed N]
//                [--owner NAME] [--force]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "demo_database.h"
#include "lcwin.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: pinvale-demo --out PATH [--courses N] [--players N] [--rounds N]\n"
               "                    [--seed N] [--owner NAME] [--force]\n"
               "Writes a new demo database at PATH (an existing file only with --force).\n");
  return 2;
}

bool ReadCount(const char* text, int* value) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!end || *end || v < 0 || v > 10000000) return false;
  *value = static_cast<int>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  DemoCounts counts;
  std::string out;
  bool force = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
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
  LcWinCloseGolfDatabase();
  if (!ok) {
    std::fprintf(stderr, "pinvale-demo: writing the records failed\n");
    return 1;
  }
  std::printf("%s: %d courses, %d players and the owner, %d rounds\n", out.c_str(), counts.courses,
              counts.players, counts.courses > 0 ? counts.rounds : 0);
  return 0;
}
