// Handicap record benchmark, run by scripts/bench-view.sh handicap_record_bench on a copy
// of a demo database of 10,000 rounds: the player whose rounds number nearest 2,000, his
// whole record rebuilt (his rounds from the library's list of them), against his rounds
// read once by id and, beside it, every round of the database read once; the record's
// texts and the dialog as they show it. Not a test.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "kit/page_file.h"
#include "lcwin.h"
#include "players/handicap_record_dialog.h"
#include "shell/app_state.h"
#include "shell_test_support.h"
#include "stats/handicap_record.h"
#include "stats/handicap_record_text.h"

namespace {

double g_shownAt = 0;  // when the record dialog was first seen up

// Notes when the record dialog is up and closes it.
void CALLBACK CloseRecordDialog(HWND, UINT, UINT_PTR, DWORD) {
  HWND dialog = FindWindowA("#32770", nullptr);
  if (!dialog || !IsWindowVisible(dialog)) return;
  if (g_shownAt == 0) g_shownAt = Now();
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

// Opening the dialog until it is up (to the timer's next tick, 10 ms at most after).
double OpenRecordDialog(const PlayerRecord& player) {
  std::vector<double> times;
  for (int i = 0; i < 5; ++i) {
    g_shownAt = 0;
    const double start = Now();
    HandicapRecordDialog(nullptr, player);
    times.push_back(g_shownAt - start);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

bool Plays(const RoundRecord& round, int32_t id) {
  for (const RoundPlayer& seat : round.players)
    if (seat.playerId == id) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: handicap_record_bench DEMO.gdb\n");
    return 2;
  }
  SetAppInstance(GetModuleHandleA(nullptr));  // the string table's texts, as the program has them
  ScratchFolder folder;
  const std::string copy = folder.File("bench.gdb");
  if (!CopyFileA(argv[1], copy.c_str(), FALSE) || !LcWinOpenGolfDatabase(copy.c_str())) {
    std::fprintf(stderr, "cannot open a copy of %s\n", argv[1]);
    return 1;
  }
  // Rounds of each player, and the one nearest 2,000.
  std::map<int32_t, std::vector<int32_t>> roundsOf;
  int total = 0;
  RoundRecord round{};
  for (int more = LcWinGetFirstRecord(RECORD_ROUND, &round); more; more = LcWinGetNextRecord(RECORD_ROUND, &round)) {
    ++total;
    for (const RoundPlayer& seat : round.players)
      if (seat.playerId != 0) roundsOf[seat.playerId].push_back(round.recordId);
  }
  int32_t chosen = 0;
  for (const auto& [id, ids] : roundsOf) {
    const auto distance = [](size_t n) { return n > 2000 ? n - 2000 : 2000 - n; };
    if (chosen == 0 || distance(ids.size()) < distance(roundsOf[chosen].size())) chosen = id;
  }
  PlayerRecord player{};
  if (chosen == 0 || !LcWinGetRecordByID(RECORD_PLAYER, &player, chosen)) {
    std::fprintf(stderr, "no player with rounds\n");
    return 1;
  }
  const std::vector<int32_t>& own = roundsOf[chosen];

  int seen = 0;
  const double walk = Median(21, [&] {
    seen = 0;
    RoundRecord r{};
    for (int more = LcWinGetFirstRecord(RECORD_ROUND, &r); more; more = LcWinGetNextRecord(RECORD_ROUND, &r))
      seen += Plays(r, chosen);
  });
  const double byId = Median(21, [&] {
    RoundRecord r{};
    for (int32_t id : own) seen += LcWinGetRecordByID(RECORD_ROUND, &r, id);
  });
  // The history alone, from the rounds and courses already in memory.
  std::map<int32_t, CourseRecord> courses;
  std::vector<HandicapRoundInput> inputs;
  {
    RoundRecord r{};
    for (int32_t id : own) {
      if (!LcWinGetRecordByID(RECORD_ROUND, &r, id)) continue;
      auto known = courses.find(r.courseId);
      if (known == courses.end()) {
        CourseRecord course{};
        LcWinGetRecordByID(RECORD_COURSE, &course, r.courseId);
        known = courses.emplace(r.courseId, course).first;
      }
      HandicapRoundInput input;
      if (HandicapRoundInputOf(chosen, r, &known->second, &input)) inputs.push_back(input);
    }
  }
  const double history = Median(21, [&] { (void)BuildHandicapRecord(chosen, player.sex, inputs); });
  HandicapRecord record;
  const double rebuild = Median(21, [&] { record = ReadHandicapRecord(player.recordId, player.sex); });
  const double texts = Median(21, [&] { (void)HandicapRecordViewOf(record, "Bench", ProgramPageTexts()); });

  PlayerRecord owner{};
  LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID);
  HandicapRecord ownerRecord;
  const double ownerRebuild = Median(5, [&] { ownerRecord = ReadHandicapRecord(owner.recordId, owner.sex); });
  const double ownerTexts = Median(5, [&] { (void)HandicapRecordViewOf(ownerRecord, "Bench", ProgramPageTexts()); });

  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  const UINT_PTR closer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, CloseRecordDialog);
  const double dialog = OpenRecordDialog(player);
  const double ownerDialog = OpenRecordDialog(owner);
  PlayerRecord unsaved{};  // no rounds: the dialog alone
  const double emptyDialog = OpenRecordDialog(unsaved);
  KillTimer(nullptr, closer);

  std::printf("%d rounds in the database; player %d (%s) plays %zu of them: %zu count, %zu do not, %zu revisions\n",
              total, chosen, player.sex ? "woman" : "man", own.size(), record.counting.size(),
              record.notCounting.size(), record.revisions.size());
  std::map<int, int> reasons;
  for (const HandicapRound& r : record.notCounting) reasons[r.reason] += 1;
  std::printf("left out by reason:");
  for (const auto& [reason, count] : reasons) std::printf(" %d: %d;", reason, count);
  std::printf("\n");
  std::printf("every round read once: %.2f ms; the player's rounds read once by id: %.2f ms\n", walk, byId);
  std::printf("whole record rebuilt: %.2f ms (%.2fx the walk, %.2fx the reads by id)\n", rebuild, rebuild / walk,
              rebuild / byId);
  std::printf("of it the history from rounds in memory: %.2f ms\n", history);
  std::printf("the record's texts for the dialog: %.2f ms\n", texts);
  std::printf("the dialog opened until shown: %.2f ms; for the owner (%zu rounds): %.2f ms\n", dialog,
              roundsOf[OWNER_PLAYER_ID].size(), ownerDialog);
  std::printf("the owner's record rebuilt: %.2f ms (%zu count, %zu revisions); its texts: %.2f ms\n", ownerRebuild,
              ownerRecord.counting.size(), ownerRecord.revisions.size(), ownerTexts);
  std::printf("the dialog of a player without rounds, until shown: %.2f ms\n", emptyDialog);
  LcWinCloseGolfDatabase();
  return 0;
}
