#include "handicap_record.h"

#include <algorithm>
#include <deque>

#include "bounded_text.h"
#include "core/util.h"

namespace {

constexpr int32_t EXCEPTIONAL_ONE = 70;    // 7.0 below the index in force takes 1.0 off
constexpr int32_t EXCEPTIONAL_TWO = 100;   // 10.0 below takes 2.0
constexpr int32_t SOFT_CAP_FROM = 30;      // above the low index
constexpr int32_t HARD_CAP_AT = 50;
constexpr uint32_t LOW_INDEX_DAYS = 365;

uint32_t DayOf(uint32_t startTime) { return startTime / SECONDS_PER_DAY; }

HandicapReason HolesReason(int scored) {
  if (scored == HOLE_COUNT) return HANDICAP_COUNTS;
  if (scored == 0) return HANDICAP_NO_SCORES;
  if (scored < 9) return HANDICAP_FEW_HOLES;
  return scored == 9 ? HANDICAP_NINE_HOLES : HANDICAP_PART_ROUND;
}

// Exceptional scores: a differential 7.0 to 9.9 below the index in force when it was played
// takes 1.0 off each of the most recent 20 differentials at that moment, itself
// included; 10.0 or more below takes 2.0. The reductions stay with those rounds, so
// they add up when a second exceptional score comes and leave as the rounds leave the
// 20. No index in force, no reduction.
void ApplyExceptionalScore(std::vector<HandicapRound>* counting) {
  HandicapRound& newest = counting->back();
  if (!newest.hadIndex) return;
  const int64_t below = int64_t{newest.indexInForceTenths} - newest.differentialTenths;
  const int32_t reduction = below >= EXCEPTIONAL_TWO ? 20 : below >= EXCEPTIONAL_ONE ? 10 : 0;
  if (reduction == 0) return;
  newest.exceptionalTenths = reduction;
  const size_t from = counting->size() > INDEX_WINDOW ? counting->size() - INDEX_WINDOW : 0;
  for (size_t i = from; i < counting->size(); ++i) (*counting)[i].reductionTenths += reduction;
}

// Low index of a revision: the lowest index of the revisions dated in the 365 days up
// to and including the last day before this one with a counting round (an older index
// still in force at the window's start does not count). Revisions come in date order,
// so the window only moves forward: it keeps the revisions that may still be its
// lowest, in rising order of index.
class LowIndexWindow {
 public:
  void Add(const std::vector<HandicapRevision>& revisions) {
    const int32_t index = revisions.back().indexTenths;
    while (!kept_.empty() && revisions[kept_.back()].indexTenths >= index) kept_.pop_back();
    kept_.push_back(revisions.size() - 1);
  }
  int Low(const std::vector<HandicapRevision>& revisions, uint32_t lastDay, int32_t* low) {
    const uint32_t first = lastDay >= LOW_INDEX_DAYS - 1 ? lastDay - (LOW_INDEX_DAYS - 1) : 0;
    while (!kept_.empty() && revisions[kept_.front()].day < first) kept_.pop_front();
    if (kept_.empty()) return 0;
    *low = revisions[kept_.front()].indexTenths;
    return 1;
  }

 private:
  std::deque<size_t> kept_;
};

// Soft and hard cap, from the revision that brings the 20th counting round on: more
// than 3.0 above the low index keeps half of the excess above 3.0 (soft cap); never
// more than 5.0 above the low index (hard cap). The capped value is rounded to a tenth
// again, halves away from zero; the 54.0 limit comes after.
void ApplyCaps(HandicapRevision* revision) {
  const int64_t low = revision->lowTenths, computed = revision->computedTenths;
  int64_t twice = 2 * computed;  // in twentieths, so half an excess stays exact
  if (computed - low > SOFT_CAP_FROM) {
    twice = computed + low + SOFT_CAP_FROM;
    revision->cap = CAP_SOFT;
  }
  if (twice > 2 * (low + HARD_CAP_AT)) {
    twice = 2 * (low + HARD_CAP_AT);
    revision->cap = CAP_HARD;
  }
  revision->indexTenths = IndexWithinLimits(RoundHalfAway(twice, 2));
}

// The index of the most recent 20 counting differentials, each less its
// reductions, by the table of counts.
void Revise(const std::vector<HandicapRound>& counting, uint32_t day, int hasLastDay, uint32_t lastDay,
            LowIndexWindow* lows, std::vector<HandicapRevision>* revisions) {
  std::array<int32_t, INDEX_WINDOW> differentials{};
  const size_t from = counting.size() > INDEX_WINDOW ? counting.size() - INDEX_WINDOW : 0;
  for (size_t i = from; i < counting.size(); ++i) differentials[i - from] = CountedDifferential(counting[i]);
  const IndexFromDifferentials index = IndexOfDifferentials(differentials.data(), counting.size() - from);
  if (!index.found) return;
  HandicapRevision revision;
  revision.day = day;
  revision.roundsCounting = static_cast<int>(counting.size());
  revision.used = index.used;
  revision.adjustmentTenths = index.adjustmentTenths;
  revision.computedTenths = index.indexTenths;
  // Every revision so far is dated on or before the last day played.
  if (hasLastDay) revision.hasLow = lows->Low(*revisions, lastDay, &revision.lowTenths);
  if (revision.hasLow && counting.size() >= INDEX_WINDOW)
    ApplyCaps(&revision);
  else
    revision.indexTenths = IndexWithinLimits(revision.computedTenths);
  revisions->push_back(revision);
  lows->Add(*revisions);
}

// The rounds that make the current index: the lowest of the most recent 20 by the
// table, the older of two equal differentials first.
void MarkUsed(HandicapRecord* record) {
  if (!record->hasIndex) return;
  std::vector<HandicapRound>& counting = record->counting;
  const size_t from = counting.size() > INDEX_WINDOW ? counting.size() - INDEX_WINDOW : 0;
  std::vector<size_t> order;
  for (size_t i = from; i < counting.size(); ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return CountedDifferential(counting[a]) < CountedDifferential(counting[b]);
  });
  const int used = record->revisions.back().used;
  for (int i = 0; i < used && static_cast<size_t>(i) < order.size(); ++i) counting[order[static_cast<size_t>(i)]].used = 1;
}

void NoteCourseNames(const CourseRecord& course, int32_t courseId, std::map<int32_t, HandicapCourseNames>* names) {
  if (names->count(courseId)) return;
  HandicapCourseNames& noted = (*names)[courseId];
  noted.name = std::string(FieldText(course.name));
  for (int t = 0; t < COURSE_MAX_TEES; ++t) noted.tees[static_cast<size_t>(t)] = std::string(FieldText(course.teeName[t]));
}

}  // namespace

std::string_view CourseNameOf(const HandicapRecord& record, const HandicapRound& round) {
  const auto found = record.courses.find(round.courseId);
  return found != record.courses.end() ? std::string_view(found->second.name) : std::string_view();
}

std::string_view TeeNameOf(const HandicapRecord& record, const HandicapRound& round) {
  const auto found = record.courses.find(round.courseId);
  if (found == record.courses.end() || round.teeIndex < 0 || round.teeIndex >= COURSE_MAX_TEES) return {};
  return found->second.tees[static_cast<size_t>(round.teeIndex)];
}

HandicapReason TeeRatingFor(const CourseRecord& course, int tee, int32_t sex, TeeRating* out) {
  if (tee < 0 || tee >= COURSE_MAX_TEES) return HANDICAP_NO_TEE;
  const int s = sex != 0 ? 1 : 0;
  const int32_t rating = course.rating[tee][s], slope = course.slope[tee][s];
  // A round counts only on a tee rated for the player's sex; a woman is
  // never scored with the men's values, nor a man with the women's.
  if (rating == 0 || slope == 0) return s ? HANDICAP_NOT_RATED_WOMEN : HANDICAP_NOT_RATED_MEN;
  if (rating < RATING_MIN_TENTHS || rating > RATING_MAX_TENTHS) return HANDICAP_STRAY_RATING;
  if (slope < SLOPE_MIN || slope > SLOPE_MAX) return HANDICAP_STRAY_SLOPE;
  TeeRating values{};
  values.ratingTenths = rating;
  values.slope = slope;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    const int32_t par = course.holePar[tee][h];
    if (par < HOLE_PAR_MIN || par > HOLE_PAR_MAX) return HANDICAP_STRAY_PAR;
    const int32_t strokeIndex = course.holeHandicap[tee][h];
    values.holePar[static_cast<size_t>(h)] = par;
    values.strokeIndex[static_cast<size_t>(h)] = strokeIndex >= 1 && strokeIndex <= HOLE_COUNT ? strokeIndex : h + 1;
    values.par += par;
  }
  if (out) *out = values;
  return HANDICAP_COUNTS;
}

int HandicapRoundInputOf(int32_t playerId, const RoundRecord& round, const CourseRecord* course,
                         HandicapRoundInput* out) {
  if (playerId == 0) return 0;
  const RoundPlayer* seat = nullptr;
  for (const RoundPlayer& candidate : round.players) {
    if (candidate.playerId == playerId) {
      seat = &candidate;
      break;
    }
  }
  if (!seat || !out) return seat != nullptr;
  HandicapRoundInput input;
  HandicapRound& r = input.round;
  r.roundId = round.recordId;
  r.startTime = round.startTime;
  r.courseId = round.courseId;
  r.teeIndex = seat->teeIndex;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    const int32_t strokes = seat->strokes[h];
    input.strokes[static_cast<size_t>(h)] = strokes;
    if (strokes > 0) {
      r.holesScored += 1;
      r.gross += strokes;
    }
  }
  input.course = course;
  r.reason = course ? HANDICAP_COUNTS : HANDICAP_NO_COURSE;
  *out = std::move(input);
  return 1;
}

// History: the record is rebuilt from the counting rounds in date order; the index is
// revised at the end of each day with a counting round. The rounds of one day all use
// the index in force when the day began (for net double bogey and exceptional scores)
// and go in by start time.
HandicapRecord BuildHandicapRecord(int32_t playerId, int32_t sex, std::vector<HandicapRoundInput> inputs) {
  HandicapRecord record;
  record.playerId = playerId;
  record.sex = sex;
  // In date order, ties as given; the inputs stay where they are.
  std::vector<HandicapRoundInput*> order;
  order.reserve(inputs.size());
  for (HandicapRoundInput& input : inputs) order.push_back(&input);
  std::stable_sort(order.begin(), order.end(), [](const HandicapRoundInput* a, const HandicapRoundInput* b) {
    return a->round.startTime < b->round.startTime;
  });
  record.counting.reserve(order.size());
  LowIndexWindow lows;
  int hasIndex = 0, hasLastDay = 0;
  int32_t index = 0;
  uint32_t lastDay = 0;
  for (size_t i = 0; i < order.size();) {
    const uint32_t day = DayOf(order[i]->round.startTime);
    bool counted = false;
    for (; i < order.size() && DayOf(order[i]->round.startTime) == day; ++i) {
      HandicapRoundInput& input = *order[i];
      HandicapRound& r = input.round;
      if (input.course) NoteCourseNames(*input.course, r.courseId, &record.courses);
      TeeRating tee{};
      if (r.reason == HANDICAP_COUNTS)
        r.reason = input.course ? TeeRatingFor(*input.course, r.teeIndex, sex, &tee) : HANDICAP_NO_COURSE;
      if (r.reason == HANDICAP_COUNTS) r.reason = HolesReason(r.holesScored);
      if (r.reason != HANDICAP_COUNTS) {
        record.notCounting.push_back(std::move(r));
        continue;
      }
      r.hadIndex = hasIndex;
      r.indexInForceTenths = index;
      r.adjustedGross = AdjustedGrossScore(input.strokes, tee, hasIndex, index);
      r.ratingTenths = tee.ratingTenths;
      r.slope = tee.slope;
      r.differentialTenths = ScoreDifferential(r.adjustedGross, tee);
      record.counting.push_back(std::move(r));
      ApplyExceptionalScore(&record.counting);
      counted = true;
    }
    if (!counted) continue;
    const size_t before = record.revisions.size();
    Revise(record.counting, day, hasLastDay, lastDay, &lows, &record.revisions);
    if (record.revisions.size() > before) {
      hasIndex = 1;
      index = record.revisions.back().indexTenths;
    }
    hasLastDay = 1;
    lastDay = day;
  }
  record.hasIndex = hasIndex;
  MarkUsed(&record);
  return record;
}

int IndexAfterDay(const HandicapRecord& record, uint32_t day, int32_t* indexTenths) {
  const auto after = std::upper_bound(record.revisions.begin(), record.revisions.end(), day,
                                      [](uint32_t d, const HandicapRevision& r) { return d < r.day; });
  if (after == record.revisions.begin()) return 0;
  if (indexTenths) *indexTenths = std::prev(after)->indexTenths;
  return 1;
}

std::vector<const HandicapRound*> RecentCountingRounds(const HandicapRecord& record) {
  std::vector<const HandicapRound*> recent;
  for (auto it = record.counting.rbegin(); it != record.counting.rend() && recent.size() < INDEX_WINDOW; ++it)
    recent.push_back(&*it);
  return recent;
}
