// Not a test: prints a scorecard page (two rounds of four players with their games, in
// colour), a list of twelve courses, a player list, a statistics report and the owner's
// handicap record from demo data on the default printer, for scripts/print-pictures.sh to
// turn into pictures.
#include <windows.h>

#include <cstdio>
#include <vector>

#include "card_fixture.h"
#include "bounded_text.h"
#include "demo_generator.h"
#include "lcreg.h"
#include "lcwin.h"
#include "kit/page_file.h"
#include "print/print_job.h"
#include "print/print_record.h"
#include "resources/resource.h"
#include "shell_test_support.h"
#include "stats/handicap_record.h"
#include "stats/stats_compute.h"
#include "stats/stats_report.h"

namespace {

// Fills a temporary database with generated courses, players and rounds, then drives the program's
// own print code over it. Three jobs are opened through Open, which answers the Print dialog, fed
// record by record and closed with EndPrintJob; the statistics report and handicap record come
// last and each runs inside its own dialog script. WriteDemo has to succeed first, since the later
// stages read their records back from the database.
void Ok(HWND dialog) { PressButton(dialog, IDOK); }

// The dialog's client area as the screen shows it, into a BMP beside the pages.
void Capture(HWND dialog, const char* path) {
  // RDW_UPDATENOW makes the dialog and its children paint before the call returns, so the copy
  // below does not catch controls that are still blank.
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT client{};
  GetClientRect(dialog, &client);
  Canvas shot(client.right, client.bottom, RGB(255, 255, 255));
  if (CaptureClient(dialog, &shot)) shot.SaveBmp(path);
}

// Returns what BeginPrintJob gave, with zero meaning that no job was opened. The script presses OK
// from inside the dialog, so a picture has to be taken before that press, while the window still
// exists.
int Open(const char* name, const char* capture = nullptr) {
  int opened = 0, selection = 0;
  WithDialogs({{"Print",
                [capture](HWND dialog) {
                  if (capture) Capture(dialog, capture);
                  Ok(dialog);
                }}},
              [&] { opened = BeginPrintJob(nullptr, name, 1, &selection); });
  return opened;
}

// Accepts a round when every seat has a player and a score at index 17, the eighteenth hole, and
// it has at least three games and a start hole of 0. One empty seat is enough to reject it.
bool Full(const RoundRecord& round) {
  for (const RoundPlayer& p : round.players)
    if (p.playerId == 0 || p.strokes[17] == 0) return false;
  return round.gameCount >= 3 && round.startHole == 0;
}

// Demo courses and players, and rounds of the owner with three others.
bool WriteDemo() {
  // The fixed seed repeats the same draws on each run. Courses and rounds draw from the same
  // generator after the players, so an extra draw early on changes what follows.
  DemoRng rng(11);
  LcWinProcessPilotUser(0);
  PlayerRecord owner{};
  if (!LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID)) return false;
  SetFieldText(owner.fullName, "Pat Palmer");
  SetFieldText(owner.shortName, "PatP");
  LcWinUpdateRecord(RECORD_PLAYER, &owner, 1);
  std::vector<int32_t> players{OWNER_PLAYER_ID};
  for (int i = 0; i < 70; ++i) {  // a player list of two pages
    PlayerRecord player{};
    DemoPlayer(rng, &player);
    if (LcWinNewRecord(RECORD_PLAYER, &player)) players.push_back(player.recordId);
  }
  std::vector<CourseRecord> courses;
  for (int i = 0; i < 12; ++i) {
    CourseRecord course{};
    DemoCourse(rng, &course);
    if (i == 1) SetFieldText(course.teeName[0], "Championship");  // longer than its column
    if (LcWinNewRecord(RECORD_COURSE, &course)) courses.push_back(course);
  }
  if (players.size() < 4 || courses.empty()) return false;
  for (int i = 0; i < 24; ++i) {
    const CourseRecord& course = courses[i % courses.size()];
    // The index ranges 1-3, 4-5 and 6 do not overlap, so nobody takes two seats in a round. For i
    // = 5 the seats are the owner and players 3, 5 and 6.
    const int32_t seats[4] = {OWNER_PLAYER_ID, players[1 + i % 3], players[4 + i % 2], players[6]};
    RoundRecord round{};
    DemoRound(rng, course, seats, 4, 2 + i % 4, &round);
    round.courseId = course.recordId;
    LcWinNewRecord(RECORD_ROUND, &round);
  }
  return true;
}

}  // namespace

// Exit code 1 means setup failed, 2 no suitable round or no scorecard job, 3 no course job and 4
// no player job.
int main(int argc, char** argv) {
  const char* dialogPicture = argc > 1 ? argv[1] : nullptr;
  CleanSettingsKey key;
  CreateSettingsKey();
  TempDatabase db;
  if (!db.ok() || !WriteDemo()) return 1;
  InitPrinterDefaults();

  SettingsWritePrintGameResults(1);
  SettingsWritePrintInColor(1);
  std::vector<RoundRecord> rounds;
  RoundRecord round{};
  // Stops at the second round that passes Full; a single one is still enough to print.
  for (int more = LcWinGetFirstRecord(RECORD_ROUND, &round); more && rounds.size() < 2;
       more = LcWinGetNextRecord(RECORD_ROUND, &round))
    if (Full(round)) rounds.push_back(round);
  if (rounds.empty() || !Open("Pinvale Rounds", dialogPicture)) return 2;
  for (const RoundRecord& r : rounds) PrintRound(r);
  EndPrintJob();

  if (!Open("Pinvale Courses")) return 3;
  CourseRecord course{};
  for (int more = LcWinGetFirstRecord(RECORD_COURSE, &course); more;
       more = LcWinGetNextRecord(RECORD_COURSE, &course))
    PrintCourse(course);
  EndPrintJob();

  if (!Open("Pinvale Players")) return 4;
  PlayerRecord player{};
  for (int more = LcWinGetFirstRecord(RECORD_PLAYER, &player); more;
       more = LcWinGetNextRecord(RECORD_PLAYER, &player))
    PrintPlayer(player);
  EndPrintJob();

  // Totals are cleared before the rounds are added, and averages are computed once all of them are
  // in.
  StatsReset();
  for (int more = LcWinGetFirstRecord(RECORD_ROUND, &round); more;
       more = LcWinGetNextRecord(RECORD_ROUND, &round))
    StatsAddRound(OWNER_PLAYER_ID, round);
  StatsComputeAverages();
  int printed = 0;
  WithDialogs({{"Print", Ok}}, [&] {
    PrintStatsReport(OWNER_PLAYER_ID);
    printed = 1;
  });

  PlayerRecord owner{};
  LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID);
  const HandicapRecordView record = HandicapRecordViewOf(
      ReadHandicapRecord(OWNER_PLAYER_ID, owner.sex), FieldText(owner.fullName), ProgramPageTexts());
  WithDialogs({{"Print", Ok}}, [&] { printed += PrintHandicapRecord(nullptr, record); });
  std::printf("%zu rounds, %d reports\n", rounds.size(), printed);
  return 0;
}
