// The statistics accumulator: which rounds and holes count, and what each adds.
#include <climits>

#include "core/round_group.h"
#include "drive_units.h"
#include "lcwin.h"
#include "stats_compute.h"

namespace {

// Zeroes all sums and sets only the unit choice and the two unit arrays. The 0 in fairwayUnit is
// the par-3 class, where Count never adds a fairway chance.
StatsTotals EmptyTotals(bool statsInYards) {
  StatsTotals t{};
  t.statsInYards = statsInYards;
  t.unitOne = {1, 1, 1, 1};
  t.fairwayUnit = {0, 1, 1, 1};
  return t;
}

StatsTotals g_totals = EmptyTotals(true);

// Sums over many rounds of records from outside stop at the int limits.
int32_t ToInt(int64_t value) {
  return value > INT32_MAX   ? INT32_MAX
         : value < INT32_MIN ? INT32_MIN
                             : static_cast<int32_t>(value);
}

// The addition runs in 64 bits, because a is widened to b's type, and only the result is cut to
// the int range.
int32_t SaturatingAdd(int32_t a, int64_t b) { return ToInt(a + b); }

// A counted hole adds to its own class and to all holes.
void Add(StatsCounter& counter, int parClass, int64_t amount) {
  // parClass must be one of the three par classes; PAR_CLASS_ALL itself would be added to twice.
  counter[parClass] = SaturatingAdd(counter[parClass], amount);
  counter[PAR_CLASS_ALL] = SaturatingAdd(counter[PAR_CLASS_ALL], amount);
}

void Count(StatsCounter& counter, int parClass, bool condition) {
  if (condition) Add(counter, parClass, 1);
}

// Strokes and par of the counted holes of one nine, and also of the full round once both nines are
// joined.
struct NineTally {
  int64_t strokes = 0;
  int64_t par = 0;
  int64_t OverPar() const { return strokes - par; }
};

void Mark(ScoreMark& mark, int64_t overPar, int64_t par, int32_t roundId) {
  mark.overPar = ToInt(overPar);
  mark.par = ToInt(par);
  mark.roundId = roundId;
}

// Par tells whether a mark is set, since a score of 0 over par is a real result, while each
// counted hole brings a par of at least 3.
bool IsSet(const ScoreMark& mark) { return mark.par != 0; }

// Ties keep the round counted first.
void OfferHigh(ScoreMark& mark, const NineTally& tally, int32_t roundId) {
  if (!IsSet(mark) || tally.OverPar() > mark.overPar)
    Mark(mark, tally.OverPar(), tally.par, roundId);
}
void OfferLow(ScoreMark& mark, const NineTally& tally, int32_t roundId) {
  if (!IsSet(mark) || tally.OverPar() < mark.overPar)
    Mark(mark, tally.OverPar(), tally.par, roundId);
}

// Either the slot's bit or a single nonzero putt count is enough. Without both, the zeros mean
// that putts were not recorded, and the round stays out of all putting figures.
bool PuttsTracked(const RoundRecord& round, int slot) {
  if ((round.puttsTracked >> slot) & 1) return true;
  for (int putts : round.players[slot].putts)
    if (putts != 0) return true;
  return false;
}

}  // namespace

const StatsTotals& StatsCurrent() { return g_totals; }

// Affects only drives added later; sums already made are not converted. FullReload therefore sets
// the unit between StatsReset and the first counted round.
void StatsSetUnitsYards(bool yards) { g_totals.statsInYards = yards; }

void StatsReset() { g_totals = EmptyTotals(g_totals.statsInYards); }

// Returns 1 when the round was counted and 0 when it was left out. The player's slot is checked
// first, which saves reading the course for nothing.
int StatsAddRound(int playerId, const RoundRecord& round) {
  if (PlayerSlot(round, playerId) < 0) return 0;
  CourseRecord course;
  if (!LcWinGetRecordByID(RECORD_COURSE, &course, round.courseId)) return 0;
  return StatsAddRoundOnCourse(playerId, round, course);
}

// All refusals come before the first change to the totals, so a result of 0 leaves them as they
// were.
int StatsAddRoundOnCourse(int playerId, const RoundRecord& round, const CourseRecord& course) {
  const int slot = PlayerSlot(round, playerId);
  if (slot < 0) return 0;
  const RoundPlayer& player = round.players[slot];
  // A tee the course cannot hold leaves the round without pars: it is left out like a
  // round whose course cannot be read.
  const int tee = player.teeIndex;
  if (tee < 0 || tee >= COURSE_MAX_TEES) return 0;
  StatsTotals& t = g_totals;
  const bool tracked = PuttsTracked(round, slot);
  const bool roundInMeters = (round.flags & ROUND_DRIVE_METERS) != 0;

  // The round counts from here on, even if none of its holes does.
  t.roundCount = SaturatingAdd(t.roundCount, 1);
  NineTally front, back;
  int counted = 0;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    const int s = player.strokes[h];
    const int p = course.holePar[tee][h];
    // A hole without strokes or with a par below 3 adds nothing, so part rounds still feed the
    // per-hole figures.
    if (s == 0 || p < 3) continue;
    // Par 3 gives class 0, par 4 class 1, and par 5 or more class 2.
    const int c = p - 3 < 2 ? p - 3 : 2;
    const int64_t d = int64_t{s} - p;
    ++counted;
    Add(t.holeCount, c, 1);
    Add(t.strokeSum, c, s);
    Add(t.overParSum, c, d);
    Count(t.fairwayChances, c, p >= 4);
    Count(t.eagles, c, d <= -2);
    Count(t.birdies, c, d == -1);
    Count(t.pars, c, d == 0);
    Count(t.bogeys, c, d == 1);
    Count(t.doubleBogeys, c, d == 2);
    Count(t.triplePlus, c, d >= 3);
    if (tracked) {
      const int putts = player.putts[h];
      Add(t.puttHoleCount, c, 1);
      Add(t.puttSum, c, putts);
      Count(t.zeroPutts, c, putts == 0);
      Count(t.onePutts, c, putts == 1);
      Count(t.twoPutts, c, putts == 2);
      // Takes every count other than 0, 1 and 2, so each tracked hole falls into exactly one of
      // the four putt classes.
      Count(t.threePutts, c, putts < 0 || putts > 2);
      // On a par 4, 5 strokes with 3 putts leave 2 to reach the green, which is within 4 - 2, so
      // the green is hit.
      if (int64_t{s} - putts <= int64_t{p} - 2) {  // green in regulation
        Add(t.greensHit, c, 1);
        Add(t.girPuttSum, c, putts);
      }
    }
    const int flags = player.holeFlags[h];
    // The flag is ignored on par 3 holes, which keeps hits within fairwayChances.
    Count(t.fairwaysHit, c, (flags & HOLE_FAIRWAY) && p != 3);
    Count(t.bunkerHoles, c, (flags & HOLE_IN_BUNKER_MASK) != 0);
    Count(t.sandSaves, c, (flags & HOLE_SAND_SAVE) != 0);
    // A length of 0 is no recorded drive and must not pull the average down.
    if (p != 3 && player.driveLength[h] != 0) {
      Add(t.driveCount, c, 1);
      Add(t.driveSum, c,
          DriveLengthInStatsUnit(player.driveLength[h], roundInMeters, t.statsInYards));
    }
    Add(t.penaltySum, c, player.penalties[h]);
    NineTally& nine = h < 9 ? front : back;
    nine.strokes += s;
    nine.par += p;
  }
  if (tracked) t.puttRoundCount = SaturatingAdd(t.puttRoundCount, 1);
  if (t.firstDate == 0 || round.startTime < t.firstDate) t.firstDate = round.startTime;
  if (t.lastDate == 0 || round.startTime > t.lastDate) t.lastDate = round.startTime;

  // The 18-hole marks take only rounds with all holes counted.
  if (counted == HOLE_COUNT) {
    NineTally full;
    full.strokes = front.strokes + back.strokes;
    full.par = front.par + back.par;
    OfferHigh(t.high18, full, round.recordId);
    OfferLow(t.low18, full, round.recordId);
  }
  if (counted > 0) {
    // A stroke sum of 0 marks a nine without counted holes.
    const bool frontPlayed = front.strokes != 0;
    const bool backPlayed = back.strokes != 0;
    if (frontPlayed && backPlayed) {
      // On equal scores the front nine is the low one.
      const bool frontLow = front.OverPar() <= back.OverPar();
      // Each mark is offered just one nine: with +4 in front and +2 behind, the front goes to
      // high9 and the back to low9.
      OfferHigh(t.high9, frontLow ? back : front, round.recordId);
      OfferLow(t.low9, frontLow ? front : back, round.recordId);
    } else if (frontPlayed || backPlayed) {
      const NineTally& nine = frontPlayed ? front : back;
      OfferHigh(t.high9, nine, round.recordId);
      OfferLow(t.low9, nine, round.recordId);
    }
  }
  return 1;
}

// Adding rounds does not update the averages, so this must run before they are read. 180 strokes
// on 36 holes give 180 / 2 = 90 for 18 holes and 45 for nine. Without holes the division is
// skipped.
void StatsComputeAverages() {
  const int32_t holes = g_totals.holeCount[PAR_CLASS_ALL];
  if (holes == 0) return;
  // Factors as the doubles nearest to 1/18 and 1/9.
  g_totals.average18 = g_totals.strokeSum[PAR_CLASS_ALL] / (holes * 0.05555555555555555);
  g_totals.average9 = g_totals.strokeSum[PAR_CLASS_ALL] / (holes * 0.1111111111111111);
}
