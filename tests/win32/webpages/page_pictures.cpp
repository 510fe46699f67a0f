// Writes the two web pages of a demo database for scripts/page-pictures.sh, which
// renders them in a browser: the scorecard of the first round with games and four
// players (second seat), and the owner's statistics over all his rounds.
//   page_pictures DATABASE FOLDER
#include <windows.h>

#include <cstdio>
#include <string>

#include "lcwin.h"
#include "kit/page_file.h"
#include "records.h"
#include "scorecard/scorecard_page_text.h"
#include "stats/stats_compute.h"
#include "stats/stats_page_text.h"
#include "locale_text.h"

namespace {

bool Suits(const RoundRecord& round) {
  return round.gameCount >= 3 && round.players[3].playerId != 0 &&
         round.players[1].strokes[17] != 0 && round.players[1].putts[0] != 0;
}

int Write(const std::string& path, const std::string& page) {
  const std::wstring widePath(path.begin(), path.end());  // an ASCII folder
  const int ok = SavePageFile(nullptr, widePath.c_str(), page);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: page_pictures DATABASE FOLDER\n");
    return 2;
  }
  if (!LcWinOpenGolfDatabase(argv[1])) {
    std::fprintf(stderr, "cannot open %s\n", argv[1]);
    return 1;
  }
  const std::string folder = argv[2];
  RoundRecord round{};
  int roundId = 0;
  StatsReset();
  for (int ok = LcWinGetFirstRecord(RECORD_ROUND, &round); ok;
       ok = LcWinGetNextRecord(RECORD_ROUND, &round)) {
    if (!roundId && Suits(round)) roundId = round.recordId;
    StatsAddRound(OWNER_PLAYER_ID, round);
  }
  StatsComputeAverages();
  int written = 0;
  if (roundId) {
    RoundRecord chosen{};
    LcWinGetRecordByID(RECORD_ROUND, &chosen, roundId);
    written += Write(folder + "\\score.htm",
                     ScorecardPageText(roundId, chosen.courseId, 1, ProgramPageTexts()));
  }
  char today[256];
  LocaleShortDate(today, sizeof today, LocalNow());
  written += Write(folder + "\\stats.htm",
                   StatsPageText(OWNER_PLAYER_ID, today, ProgramPageTexts()));
  LcWinCloseGolfDatabase();
  return written == 2 ? 0 : 1;
}
