/*
 * Converts record times by way of FILETIME ticks and adds up strokes from round slots. The
 * formatters go from seconds to ticks to civil time before asking the locale for text, and
 * RecordTimeToday runs the same path backwards.
 */
#include "util.h"

#include "locale_text.h"
#include "saturated_int.h"
#include "trace.h"

namespace {

constexpr uint64_t TICKS_PER_SECOND = 10000000ULL;

bool RecordTimeToCivil(RecordTime t, CivilTime* civil) {
  return FileTimeToCivil(RecordTimeToFileTime(t), civil);
}

int SumStrokes(const RoundPlayer& slot) {
  // Summing in 64 bits lets damaged stroke values add up without overflow before the total is held
  // to 32 bits.
  int64_t sum = 0;
  for (int strokes : slot.strokes) sum += strokes;
  return Saturated32(sum);
}

}  // namespace

uint64_t RecordEpochFileTime() {
  const CivilTime epoch{1900, 1, 1, 1, 0, 0, 0, 0};
  uint64_t fileTime = 0;
  CivilToFileTime(epoch, &fileTime);
  return fileTime;
}

uint64_t RecordTimeToFileTime(RecordTime t) {
  // The cast has to come before the multiplication: in 32 bits the product would wrap after 429
  // seconds.
  return RecordEpochFileTime() + static_cast<uint64_t>(t) * TICKS_PER_SECOND;
}

int FormatRecordDate(char* buffer, int size, RecordTime t) {
  CivilTime civil;
  if (!RecordTimeToCivil(t, &civil)) {
    if (size > 0) buffer[0] = 0;
    return 0;
  }
  return LocaleShortDate(buffer, size, civil);
}

int FormatRecordTime(char* buffer, int size, RecordTime t, unsigned flags) {
  CivilTime civil;
  // Midnight stands for a date without a time: 86400 gives empty text, while 86401 is formatted as
  // one second past midnight.
  if (t % SECONDS_PER_DAY == 0 || !RecordTimeToCivil(t, &civil)) {
    if (size > 0) buffer[0] = 0;
    return 0;
  }
  return LocaleTimeText(buffer, size, civil, flags);
}

RecordTime RecordTimeToday() {
  CivilTime now = LocalNow();
  // Clearing the time of day makes the result a whole number of days, which FormatRecordTime shows
  // as empty.
  now.hour = now.minute = now.second = now.milliseconds = 0;
  uint64_t fileTime = 0;
  if (!CivilToFileTime(now, &fileTime)) return 0;
  return static_cast<RecordTime>((fileTime - RecordEpochFileTime()) / TICKS_PER_SECOND);
}

int RoundScore(const RoundRecord& round) { return SumStrokes(round.players[0]); }

int PlayerRoundScore(int playerId, const RoundRecord& round) {
  // The owner is taken from slot 0 without comparing the id stored there.
  if (playerId == OWNER_PLAYER_ID) return SumStrokes(round.players[0]);
  for (int slot = 1; slot < ROUND_MAX_PLAYERS; ++slot)
    if (round.players[slot].playerId == playerId) return SumStrokes(round.players[slot]);
  TraceError("desktop\\pvgui\\util", __LINE__, 0);
  return SumStrokes(round.players[0]);
}
