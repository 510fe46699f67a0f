/*
 * Works from hole scores to an index through functions that share no state. The course handicap
 * sets the strokes received, these cap each hole of the adjusted gross score, and that score gives
 * the differential. The lowest differentials are then averaged. Intermediate values are 64-bit and
 * are held in range before they are narrowed.
 */
#include "handicap_index.h"

#include <algorithm>

namespace {
constexpr int64_t COURSE_HANDICAP_LIMIT = 10000;

int64_t Held(int64_t v, int64_t low, int64_t high) { return std::min(std::max(v, low), high); }
}  // namespace

int64_t RoundHalfAway(int64_t n, int64_t d) {
  if (d <= 0) return 0;
  const int64_t q = n / d, r = n % d;  // r has the sign of n, |r| < d
  // Away from zero when the remainder is at least half of d, compared without doubling.
  if (r > 0 && r >= d - r) return q + 1;
  // For -25 / 10 the quotient is -2 and the remainder -5; 5 >= 10 - 5, so the result is -3.
  if (r < 0 && -r >= d + r) return q - 1;
  return q;
}

int32_t IndexCourseHandicap(int32_t indexTenths, int32_t slope, int32_t ratingTenths, int32_t par) {
  // In 1130ths of a stroke: index x slope / 113 in tenths, (rating - par) in tenths.
  const int64_t n = int64_t{indexTenths} * slope + 113 * (int64_t{ratingTenths} - 10 * int64_t{par});
  // Rounded once, at the end: index 125, slope 130, rating 723 and par 72 give 16589 / 1130, or 15
  // strokes.
  return static_cast<int32_t>(Held(RoundHalfAway(n, 1130), -COURSE_HANDICAP_LIMIT, COURSE_HANDICAP_LIMIT));
}

int32_t StrokesReceived(int32_t courseHandicap, int32_t strokeIndex) {
  // Holding the handicap first also keeps the negation below from overflowing at INT32_MIN.
  const int32_t handicap = static_cast<int32_t>(Held(courseHandicap, -COURSE_HANDICAP_LIMIT, COURSE_HANDICAP_LIMIT));
  // Handicap 20 gives one stroke on every hole and a second on stroke indexes 1 and 2. Handicap -2
  // gives one back on 17 and 18.
  if (handicap >= 0) return handicap / HOLE_COUNT + (strokeIndex <= handicap % HOLE_COUNT ? 1 : 0);
  const int32_t back = -handicap;
  return -(back / HOLE_COUNT + (strokeIndex > HOLE_COUNT - back % HOLE_COUNT ? 1 : 0));
}

int32_t AdjustedGrossScore(const std::array<int32_t, HOLE_COUNT>& strokes, const TeeRating& tee,
                           int hasIndex, int32_t indexTenths) {
  const int32_t handicap = hasIndex ? IndexCourseHandicap(indexTenths, tee.slope, tee.ratingTenths, tee.par) : 0;
  int64_t adjusted = 0;
  for (size_t h = 0; h < strokes.size(); ++h) {
    const int64_t par = tee.holePar[h];
    // With handicap 20, a par 4 of stroke index 2 is capped at 4 + 2 + 2 = 8.
    const int64_t cap = hasIndex ? par + 2 + StrokesReceived(handicap, tee.strokeIndex[h]) : par + 5;
    adjusted += std::min<int64_t>(strokes[h], cap);
  }
  return static_cast<int32_t>(Held(adjusted, INT32_MIN, INT32_MAX));
}

int32_t ScoreDifferential(int32_t adjustedGross, const TeeRating& tee) {
  const int64_t n = 113 * (10 * int64_t{adjustedGross} - tee.ratingTenths);
  // A slope below 1 is taken as 1, because RoundHalfAway returns 0 for a divisor that is not
  // positive. Gross 85, rating 723 and slope 130 give 14351 / 130, or 110 tenths.
  return static_cast<int32_t>(Held(RoundHalfAway(n, std::max(tee.slope, 1)), INT32_MIN, INT32_MAX));
}

IndexTableRow IndexTableFor(int n) {
  // Counts below 3 land here too, but IndexOfDifferentials returns before asking for them.
  if (n <= 3) return {1, -20};
  if (n == 4) return {1, -10};
  if (n == 5) return {1, 0};
  if (n == 6) return {2, -10};
  if (n <= 8) return {2, 0};
  if (n <= 11) return {3, 0};
  if (n <= 14) return {4, 0};
  if (n <= 16) return {5, 0};
  if (n <= 18) return {6, 0};
  if (n == 19) return {7, 0};
  return {8, 0};
}

IndexFromDifferentials IndexOfDifferentials(const int32_t* newestLast, size_t count) {
  IndexFromDifferentials result;
  const size_t n = std::min<size_t>(count, INDEX_WINDOW);
  result.lookedAt = static_cast<int>(n);
  if (n < INDEX_MIN_ROUNDS) return result;
  std::array<int32_t, INDEX_WINDOW> recent{};
  std::copy(newestLast + (count - n), newestLast + count, recent.begin());
  // Only the first n entries are sorted; the zeros filling the rest would otherwise pass for low
  // differentials. Sorting the copy leaves the caller's date order intact.
  std::sort(recent.begin(), recent.begin() + static_cast<std::ptrdiff_t>(n));
  const IndexTableRow row = IndexTableFor(result.lookedAt);
  int64_t sum = 0;  // at most 20 x 2^31: no overflow
  for (int i = 0; i < row.lowest; ++i) sum += recent[static_cast<size_t>(i)];
  result.found = 1;
  result.used = row.lowest;
  result.adjustmentTenths = row.adjustmentTenths;
  // The adjustment follows the rounding: 98, 102 and 115 use only 98, less 20, giving 78.
  result.indexTenths = static_cast<int32_t>(
      Held(RoundHalfAway(sum, row.lowest) + row.adjustmentTenths, INDEX_MIN_TENTHS, INT32_MAX));
  return result;
}

int32_t IndexWithinLimits(int64_t tenths) {
  return static_cast<int32_t>(Held(tenths, INDEX_MIN_TENTHS, INDEX_MAX_TENTHS));
}
