/*
 * Fills the open database with an owner, courses, players and rounds inside one batch, which is
 * rolled back as soon as any step reports failure. Rounds come last because they pick from the ids
 * of courses and players already stored. A single DemoRng is passed through all steps, so adding,
 * removing or moving one draw changes the records made after it.
 */
#include "demo_database.h"

#include <cstdio>
#include <vector>

#include "bounded_text.h"
#include "demo_generator.h"
#include "lcwin.h"
#include "pvdata_batch.h"

namespace {

bool AddOwner(DemoRng& rng, const char* ownerName) {
  if (!LcWinProcessPilotUser(0)) return false;
  PlayerRecord owner;
  if (!LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID)) return false;
  PlayerRecord made;
  DemoPlayer(rng, &made);
  // Kind and value are copied as a pair, because the value's range depends on the kind. The rest
  // of the generated player is dropped.
  owner.handicapKind = made.handicapKind;
  owner.handicapValue = made.handicapValue;
  if (ownerName && *ownerName) {
    SetFieldText(owner.fullName, ownerName);
    SetFieldText(owner.shortName, ownerName);
  }
  return LcWinUpdateRecord(RECORD_PLAYER, &owner, 1) != 0;
}

// A player whose name is taken gets a new one; after a few tries a number tells them apart.
bool AddPlayer(DemoRng& rng) {
  PlayerRecord player;
  for (int attempt = 0; attempt < 40; ++attempt) {
    DemoPlayer(rng, &player);
    // Tries 0 to 7 use plain names. After that the name is cut to 14 characters, plus a space and
    // up to three digits: 18 at most.
    if (attempt >= 8) {
      char name[32];
      std::snprintf(name, sizeof name, "%.14s %d", player.fullName, rng.Range(2, 999));
      SetFieldText(player.fullName, name);
    }
    if (LcWinNewRecord(RECORD_PLAYER, &player)) return true;
    // DemoPlayer zeroes the record, so a nonzero id after a refusal is taken as a name clash.
    if (player.recordId == 0) return false;  // refused for another reason than the name
  }
  return false;
}

int PlayerCount(DemoRng& rng, int available) {
  const int roll = rng.Range(0, 99);
  const int wanted = roll < 10 ? 1 : roll < 35 ? 2 : roll < 60 ? 3 : 4;
  // The cap also lets AddRound's seat loop end, since it needs that many different ids.
  return wanted < available ? wanted : available;
}

int GameCount(DemoRng& rng) {
  const int roll = rng.Range(0, 99);
  if (roll < 20) return 0;
  if (roll < 94) return rng.Range(1, 6);
  return rng.Range(7, ROUND_MAX_GAMES);
}

// Moves a generated round by whole days so that the generator's last day is lastDay.
void EndRoundsOn(uint32_t lastDay, RoundRecord* round) {
  if (lastDay == 0) return;
  const int64_t generatedLast = DEMO_FIRST_DAY + int64_t{DEMO_DAYS - 1} * 86400;
  // Signed 64-bit, because lastDay may lie before the generator's last day. A finishTime of 0
  // stays 0.
  const int64_t shift = int64_t{lastDay} - generatedLast;
  round->startTime = static_cast<uint32_t>(round->startTime + shift);
  if (round->finishTime != 0) round->finishTime = static_cast<uint32_t>(round->finishTime + shift);
}

bool AddRound(DemoRng& rng, const std::vector<int32_t>& courses,
              const std::vector<int32_t>& players, uint32_t lastDay) {
  CourseRecord course;
  const int32_t courseId = courses[static_cast<size_t>(rng.Range(0, static_cast<int>(courses.size()) - 1))];
  if (!LcWinGetRecordByID(RECORD_COURSE, &course, courseId)) return false;
  const int count = PlayerCount(rng, static_cast<int>(players.size()));
  int32_t seats[ROUND_MAX_PLAYERS] = {};
  int filled = 0;
  // Most rounds are the owner's: he is in the first slot.
  if (rng.Range(0, 99) < 75) seats[filled++] = OWNER_PLAYER_ID;
  while (filled < count) {
    const int32_t id = players[static_cast<size_t>(rng.Range(0, static_cast<int>(players.size()) - 1))];
    bool taken = false;
    for (int s = 0; s < filled; ++s) taken = taken || seats[s] == id;
    if (!taken) seats[filled++] = id;
  }
  RoundRecord round;
  DemoRound(rng, course, seats, count, GameCount(rng), &round);
  EndRoundsOn(lastDay, &round);
  return LcWinNewRecord(RECORD_ROUND, &round) != 0;
}

bool WriteAll(const DemoCounts& counts) {
  DemoRng rng(counts.seed);
  if (!AddOwner(rng, counts.ownerName)) return false;
  std::vector<int32_t> courses;
  for (int i = 0; i < counts.courses; ++i) {
    CourseRecord course;
    DemoCourse(rng, &course);
    if (!LcWinNewRecord(RECORD_COURSE, &course)) return false;
    courses.push_back(course.recordId);
  }
  for (int i = 0; i < counts.players; ++i) {
    if (!AddPlayer(rng)) return false;
  }
  // Read back from the database, so the owner and players stored earlier can be drawn too.
  std::vector<int32_t> players;
  PlayerRecord player;
  for (int ok = LcWinGetFirstRecord(RECORD_PLAYER, &player); ok;
       ok = LcWinGetNextRecord(RECORD_PLAYER, &player)) {
    players.push_back(player.recordId);
  }
  // Without courses no round is made, as AddRound would index an empty list.
  for (int i = 0; i < counts.rounds && !courses.empty(); ++i) {
    if (!AddRound(rng, courses, players, counts.lastDay)) return false;
  }
  return true;
}

}  // namespace

int WriteDemoRecords(const DemoCounts& counts) {
  if (!PvDataBeginBatch()) return 0;
  if (!WriteAll(counts)) {
    PvDataRollbackBatch();
    return 0;
  }
  return PvDataCommitBatch();
}
