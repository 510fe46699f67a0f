/*
 * Copies the rounds of a selection into export records of version 200 or 100. Both public builders
 * run BuildRecords, which walks the selection twice: first to size the vector, then to read each
 * round with its course and pass the pair to the fill function of that version. The fill functions
 * leave untouched what they have no data for, so they count on a record that starts out zeroed.
 * The returned count, not the vector's size, tells how many records are filled.
 */
#include "export_builders.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>

#include "bounded_text.h"
#include "lcwin.h"
#include "locale_text.h"
#include "record_readings.h"
#include "core/util.h"

namespace {

// Both arrays share N, so hole arrays of different lengths do not compile. Each value is converted
// to the element type of the target.
template <typename T, size_t N>
void CopyHoles(T (&to)[N], const int32_t (&from)[N]) {
  std::copy(std::begin(from), std::end(from), std::begin(to));
}

// The player's name as the record carries it, and the player record when it can be read.
bool SlotName(const RoundPlayer& slot, int slotIndex, char (&name)[20], PlayerRecord* player) {
  if (LcWinGetRecordByID(RECORD_PLAYER, player, slot.playerId)) {
    SetFieldText(name, PlayerDisplayName(*player));  // cut to 19 characters
    return true;
  }
  std::snprintf(name, sizeof name, "Player %d", slotIndex + 1);
  return false;
}

// The walk starts from -1, is then given the row it last returned, and ends with a negative row.
// Rows that BuildRecords later skips are counted too, so this is an upper bound.
int SelectedCount(SelectedRoundWalk walk) {
  int count = 0;
  int id = 0;
  for (int row = walk(-1, &id); row >= 0; row = walk(row, &id)) ++count;
  return count;
}

template <typename Record, typename Fill>
int BuildRecords(SelectedRoundWalk walk, std::vector<Record>* records, Fill fill) {
  records->clear();
  if (!walk) return 0;
  try {
    // All slots are made before the first fill, so running out of memory ends in an empty vector
    // and 0 rather than a partial export.
    records->assign(static_cast<size_t>(SelectedCount(walk)), Record{});
  } catch (const std::bad_alloc&) {
    records->clear();
    return 0;
  }
  int count = 0;
  int id = 0;
  RoundRecord round;
  CourseRecord course;
  for (int row = walk(-1, &id); row >= 0; row = walk(row, &id)) {
    // The selection cannot grow while we walk it, but never write past the slots.
    if (static_cast<size_t>(count) >= records->size()) break;
    if (id == 0) continue;
    if (!LcWinGetRecordByID(RECORD_ROUND, &round, id)) continue;
    if (!LcWinGetRecordByID(RECORD_COURSE, &course, round.courseId)) continue;
    fill(round, course, &(*records)[count]);
    // Moves on only after a fill, so skipped rounds leave no gap: with 5 rounds selected and one
    // course unreadable, 4 is returned and the fifth record stays blank.
    ++count;
  }
  return count;
}

}  // namespace

// A time that cannot be converted comes back with every field 0.
ExportSystemTime ExportTimeOf(uint32_t recordTime) {
  CivilTime civil{};
  ExportSystemTime out{};
  if (!FileTimeToCivil(RecordTimeToFileTime(recordTime), &civil)) return out;
  out.year = static_cast<uint16_t>(civil.year);
  out.month = static_cast<uint16_t>(civil.month);
  out.dayOfWeek = static_cast<uint16_t>(civil.dayOfWeek);
  out.day = static_cast<uint16_t>(civil.day);
  out.hour = static_cast<uint16_t>(civil.hour);
  out.minute = static_cast<uint16_t>(civil.minute);
  out.second = static_cast<uint16_t>(civil.second);
  return out;
}

void FillExportRoundV200(const RoundRecord& round, const CourseRecord& course,
                         ExportRoundV200* out) {
  SetFieldText(out->courseName, FieldText(course.name));
  out->startTime = ExportTimeOf(round.startTime);
  out->finishTime = ExportTimeOf(round.finishTime);
  for (int t = 0; t < EXPORT_V200_TEES; ++t) {
    SetFieldText(out->teeName[t], FieldText(course.teeName[t]));
    // The ratings, stored in tenths: a reader of the record gets 72.5, not 725.
    for (int sex = 0; sex < 2; ++sex) out->rating[t][sex] = course.rating[t][sex] * 0.1;
    CopyHoles(out->holeLength[t], course.holeLength[t]);
    CopyHoles(out->holePar[t], course.holePar[t]);
    CopyHoles(out->holeHandicap[t], course.holeHandicap[t]);
  }
  for (int s = 0; s < ROUND_MAX_PLAYERS; ++s) {
    const RoundPlayer& slot = round.players[s];
    // An empty slot leaves its entry blank instead of closing the gap, so a player keeps the same
    // index in the record as in the round.
    if (slot.playerId == 0) continue;
    ExportPlayerV200& entry = out->players[s];
    PlayerRecord player;
    // When the player cannot be read, sex keeps the value the record started with.
    if (SlotName(slot, s, entry.name, &player)) entry.sex = player.sex;
    entry.courseHandicap = slot.courseHandicap;
    // Copied without a range check, so a reader has to test it before using it as an index into
    // the tee arrays, as the CSV rows do.
    entry.teeIndex = slot.teeIndex;
    CopyHoles(entry.strokes, slot.strokes);
    CopyHoles(entry.putts, slot.putts);
    CopyHoles(entry.driveLength, slot.driveLength);
    CopyHoles(entry.penalties, slot.penalties);
    CopyHoles(entry.holeFlags, slot.holeFlags);
  }
}

// Carries a single tee, the one of the first player slot, for the whole round; the tees of the
// other players are not copied, nor are ratings.
void FillExportRoundV100(const RoundRecord& round, const CourseRecord& course,
                         ExportRoundV100* out) {
  SetFieldText(out->courseName, FieldText(course.name));
  out->startTime = ExportTimeOf(round.startTime);
  out->finishTime = ExportTimeOf(round.finishTime);
  // An index outside the course's tees carries no tee rather than another record's bytes.
  const int tee = round.players[0].teeIndex;
  if (tee >= 0 && tee < COURSE_MAX_TEES) {
    SetFieldText(out->teeName, FieldText(course.teeName[tee]));
    CopyHoles(out->holeLength, course.holeLength[tee]);
    CopyHoles(out->holePar, course.holePar[tee]);
    CopyHoles(out->holeHandicap, course.holeHandicap[tee]);
  }
  for (int s = 0; s < ROUND_MAX_PLAYERS; ++s) {
    const RoundPlayer& slot = round.players[s];
    if (slot.playerId == 0) continue;
    ExportPlayerV100& entry = out->players[s];
    PlayerRecord player;
    // The result can be ignored here because only the name is taken from the player, and that is
    // set even when the read fails.
    SlotName(slot, s, entry.name, &player);
    entry.courseHandicap = slot.courseHandicap;
    CopyHoles(entry.strokes, slot.strokes);
    CopyHoles(entry.putts, slot.putts);
    CopyHoles(entry.penalties, slot.penalties);
    CopyHoles(entry.holeFlags, slot.holeFlags);
  }
}

int BuildExportRecordsV200(SelectedRoundWalk walk, std::vector<ExportRoundV200>* records) {
  return BuildRecords(walk, records, FillExportRoundV200);
}

int BuildExportRecordsV100(SelectedRoundWalk walk, std::vector<ExportRoundV100>* records) {
  return BuildRecords(walk, records, FillExportRoundV100);
}
