/*
 * Turns a player's rounds into trend points and works out where a chart of them goes; it draws
 * nothing itself. TrendPointsFor reads the rounds, keeps the complete ones, attaches differentials
 * and indexes from the handicap record, then sorts by time and adds the moving average.
 * LayoutTrend takes that list, which must already be in time order, and fixes the time axis, the
 * two plots and their value scales. The last functions convert between times, values, point
 * numbers and pixels with the finished layout. Values on the scales are in tenths.
 */
#include "trend_chart.h"

#include <algorithm>
#include <unordered_map>

#include "lcwin.h"
#include "core/util.h"
#include "stats/handicap_index.h"

namespace {

constexpr int MARGIN = 8;         // around the whole chart
constexpr int LABEL_GAP = 6;      // between a stroke label and its axis
constexpr int PLOTS_GAP_EXTRA = 10;  // beside the lower plot's title line

// Integer division cuts toward 0, so negative values are rounded on their positive side: -25 with
// step 10 gives -((25 + 9) / 10) * 10 = -30.
int64_t FloorTo(int64_t v, int64_t step) { return v >= 0 ? v / step * step : -((-v + step - 1) / step) * step; }
// Rounding up is rounding the negated value down: 25 with step 10 becomes -(-30) = 30.
int64_t CeilTo(int64_t v, int64_t step) { return -FloorTo(-v, step); }

// Keeps a rectangle the right way round: an edge that passes the other meets it.
TrendRect Upright(TrendRect r) {
  r.right = std::max(r.right, r.left);
  r.bottom = std::max(r.bottom, r.top);
  return r;
}

// Allows one step for every two text heights, so that labels do not crowd: 200 pixels with
// 16-pixel text give 6 steps. The result is at least 1, even for a plot without height.
int StepsFor(const TrendRect& plot, int textHeight) {
  return std::max(1, (plot.bottom - plot.top) / std::max(1, 2 * textHeight));
}

constexpr int TICK = 6;        // a year's tick below the axis; a month's is half as long
constexpr int LABEL_ROOM = 6;  // between two labels on the time axis

// Days since 1970-01-01 of a civil date, and back (the proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March here, which puts the leap day at the year's end; January and
  // February belong to the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // March is month 0, so January is 10: (153 * 10 + 2) / 5 = 306 days lie before January 1.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 moves day 0 from March 1 of year 0 to
  // 1970-01-01. For 1900-01-01 this gives 4 * 146097 + 109513 - 719468 = -25567.
  return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, without the day of the month, which no caller here needs.
void CivilFromDays(int64_t z, int* year, int* month) {
  z += 719468;
  // Days before the first era are shifted so that the division rounds down and doe stays within
  // 0..146096.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The leap days are taken out first, so that dividing by 365 gives the right year up to the last
  // day of a leap year.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  // Months 0 to 9 are March to December; 10 and 11 are January and February, for which the next
  // line moves the year on by one.
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *year = static_cast<int>(yoe + era * 400 + (m <= 2));
  *month = m;
}

// Record times count from 1900-01-01, wall-clock time without daylight saving.
const int64_t RECORD_EPOCH_DAYS = DaysFromCivil(1900, 1, 1);

// Needs the points in time order and the left and right edges of layout->scores; top and bottom
// are not used. The axis runs over whole months, and its start and end must be set before
// TrendTimeX is called for ticks and points.
void PlaceTimeAxis(TrendLayout* layout, const std::vector<TrendPoint>& points, const TrendMetrics& metrics) {
  if (points.empty()) return;
  int year = 0, month = 0;
  TrendYearMonth(points.front().startTime, &year, &month);
  layout->axisStart = TrendMonthStart(year, month);
  int lastYear = 0, lastMonth = 0;
  TrendYearMonth(points.back().startTime, &lastYear, &lastMonth);
  // In December this asks for month 13, which TrendMonthStart carries into the next January.
  layout->axisEnd = TrendMonthStart(lastYear, lastMonth + 1);
  // Both end months count: November 2022 to February 2023 is 12 + 2 - 11 + 1 = 4.
  const int months = (lastYear - year) * 12 + lastMonth - month + 1;
  const int usable = std::max(0, layout->scores.right - layout->scores.left - 2 * TREND_PAD);
  const int monthWidth = usable / std::max(months, 1);
  // Month names appear for all months or for none, judged by the width of one month.
  layout->monthLabels = monthWidth >= metrics.monthLabelWidth + LABEL_ROOM;
  // Years too narrow for their number are labelled every k-th: 1, 2, 5, 10, 20, ...
  const int yearWidth = monthWidth * 12 > 0 ? usable * 12 / std::max(months, 1) : 0;
  // With 600 usable pixels for 240 months a year is 30 wide; a 28-pixel label needs 34, so 1 fails
  // and every becomes 2. If no value gives enough room, it ends at 100.
  int every = 1;
  for (int k : {1, 2, 5, 10, 20, 50, 100}) {
    every = k;
    if (int64_t{yearWidth} * k >= metrics.yearLabelWidth + LABEL_ROOM) break;
  }
  for (int y = year, m = month; y < lastYear || (y == lastYear && m <= lastMonth + 1);) {
    const uint32_t start = TrendMonthStart(y, m);
    TrendTick tick{};
    tick.x = TrendTimeX(*layout, start);
    tick.year = y;
    tick.month = m;
    // Months closer than 3 pixels would run together, so only the Januaries are drawn then.
    tick.drawn = m == 1 || monthWidth >= 3;
    const bool inside = y < lastYear || m <= lastMonth;  // the last tick only closes the axis
    tick.monthLabel = layout->monthLabels && inside;
    // A year is named under its first month on the axis: each January, and the year the
    // axis begins in when there is room before the next January.
    const bool opensYear = m == 1 || (y == year && m == month);
    // The number of months up to the next January: 12 from a January, 3 from an October.
    const int before = m == 1 ? 12 : 13 - m;
    // Only years divisible by every are named. When every is 1, the label must also fit before the
    // next January, except on an axis within a single year, where no second year label can collide
    // with it.
    tick.yearLabel = inside && opensYear && y % every == 0 &&
                     (every > 1 || int64_t{monthWidth} * before >= metrics.yearLabelWidth + LABEL_ROOM ||
                      (y == lastYear && m == month && y == year));
    layout->ticks.push_back(tick);
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  layout->pointX.reserve(points.size());
  // pointX runs parallel to the points, and their time order makes it ascending, which the
  // searches in TrendNearestPoint rely on.
  for (const TrendPoint& p : points) layout->pointX.push_back(TrendTimeX(*layout, p.startTime));
}

}  // namespace

// Returns 1 and fills out when the player has strokes on all holes, otherwise 0. The average,
// differential and index stay zero until AddHandicapRecord and OrderTrendPoints set them.
int TrendPointOf(const PlayerRecord& player, const RoundRecord& round, TrendPoint* out) {
  const RoundPlayer* seat = nullptr;
  for (const RoundPlayer& candidate : round.players) {
    if (candidate.playerId == player.recordId) {
      seat = &candidate;
      break;
    }
  }
  // An id of 0 is refused even when a seat holds 0 as well.
  if (!seat || player.recordId == 0) return 0;
  int64_t gross = 0;
  for (int32_t strokes : seat->strokes) {
    if (strokes <= 0) return 0;  // not a complete 18-hole score
    gross += strokes;
  }
  TrendPoint point{};
  point.roundId = round.recordId;
  point.startTime = round.startTime;
  // The cap lets LayoutTrend turn the score into tenths within 32 bits.
  point.gross = static_cast<int32_t>(std::min<int64_t>(gross, INT32_MAX / 10));
  if (out) *out = point;
  return 1;
}

// Matches by round id, so the order of the points does not matter. If the record lists a round
// twice, the first differential stays, because emplace does not overwrite.
void AddHandicapRecord(std::vector<TrendPoint>* points, const HandicapRecord& record) {
  std::unordered_map<int32_t, int32_t> differentials;
  for (const HandicapRound& r : record.counting) differentials.emplace(r.roundId, r.differentialTenths);
  for (TrendPoint& p : *points) {
    const auto found = differentials.find(p.roundId);
    p.hasDifferential = found != differentials.end() ? 1 : 0;
    p.differentialTenths = p.hasDifferential ? found->second : 0;
    p.indexTenths = 0;
    // The index is looked up by whole days, so rounds played on the same day get the same one.
    p.hasIndex = IndexAfterDay(record, p.startTime / SECONDS_PER_DAY, &p.indexTenths);
  }
}

// Rounds with equal start times keep their given order. The averages depend on the final order and
// are therefore computed after the sort.
void OrderTrendPoints(std::vector<TrendPoint>* points) {
  std::stable_sort(points->begin(), points->end(),
                   [](const TrendPoint& a, const TrendPoint& b) { return a.startTime < b.startTime; });
  int64_t window = 0;  // sum of the last TREND_AVERAGE_COUNT scores
  for (size_t i = 0; i < points->size(); ++i) {
    TrendPoint& p = (*points)[i];
    window += p.gross;
    // Drops the score that has just left the window, so each point costs one addition and at most
    // one subtraction.
    if (i >= TREND_AVERAGE_COUNT) window -= (*points)[i - TREND_AVERAGE_COUNT].gross;
    p.hasAverage = i + 1 >= TREND_AVERAGE_COUNT ? 1 : 0;
    // If the count were 5, scores adding up to 450 would give 10 * 450 / 5 = 900 tenths, an
    // average of 90.0.
    p.averageTenths = p.hasAverage ? static_cast<int32_t>(RoundHalfAway(10 * window, TREND_AVERAGE_COUNT)) : 0;
  }
}

std::vector<TrendPoint> TrendPointsFor(const PlayerRecord& player, const std::vector<int32_t>& roundIds,
                                       const HandicapRecord& record) {
  std::vector<TrendPoint> points;
  points.reserve(roundIds.size());
  RoundRecord round{};
  for (int32_t id : roundIds) {
    // Rounds that cannot be read are passed over, as are incomplete ones below, so the result may
    // be shorter than roundIds.
    if (!LcWinGetRecordByID(RECORD_ROUND, &round, id)) continue;
    TrendPoint point{};
    if (TrendPointOf(player, round, &point)) points.push_back(point);
  }
  AddHandicapRecord(&points, record);
  OrderTrendPoints(&points);
  return points;
}

// Tries steps of 1, 2 and 5 times each power of ten, from 10 tenths up, and takes the first whose
// rounded range fits. For 823 to 957 and 5 steps, 10 needs 14 steps and 20 needs 7, but 50 gives
// 800 to 1000 in 4.
TrendScale TrendScaleFor(int32_t minTenths, int32_t maxTenths, int maxSteps) {
  if (minTenths > maxTenths) std::swap(minTenths, maxTenths);
  // Ticks are multiples of the step, so values on both sides of 0 need two steps.
  maxSteps = std::max(maxSteps, minTenths < 0 && maxTenths > 0 ? 2 : 1);
  const bool single = minTenths == maxTenths;
  for (int64_t decade = 10;; decade *= 10) {
    for (int64_t step : {decade, 2 * decade, 5 * decade}) {
      int64_t low = FloorTo(minTenths, step), high = CeilTo(maxTenths, step);
      // A single value on a tick would leave a range without height, so it is widened: 850 with
      // step 10 and room for two steps becomes 840 to 860.
      if (single) {
        if (maxSteps >= 2) low -= step;
        high += step;
      }
      // The widest int32 range fits in two steps of 5e9 tenths: the loop always ends.
      if ((high - low) / step <= maxSteps || step >= int64_t{5000000000}) {
        TrendScale scale;
        // Rounding outward can pass the int32 limits, so the ends and the step are cut to fit
        // their fields.
        scale.lowTenths = static_cast<int32_t>(std::max<int64_t>(low, INT32_MIN));
        scale.highTenths = static_cast<int32_t>(std::min<int64_t>(high, INT32_MAX));
        scale.stepTenths = static_cast<int32_t>(std::min<int64_t>(step, INT32_MAX));
        return scale;
      }
    }
  }
}

void TrendYearMonth(uint32_t time, int* year, int* month) {
  CivilFromDays(RECORD_EPOCH_DAYS + time / SECONDS_PER_DAY, year, month);
}

uint32_t TrendMonthStart(int year, int month) {
  // Month 13 of 2023 becomes January 2024.
  if (month > 12) {
    year += (month - 1) / 12;
    month = (month - 1) % 12 + 1;
  }
  const int64_t seconds = (DaysFromCivil(year, month, 1) - RECORD_EPOCH_DAYS) * int64_t{SECONDS_PER_DAY};
  // Month starts outside the range of 32-bit record times stop at its ends.
  return static_cast<uint32_t>(std::clamp<int64_t>(seconds, 0, UINT32_MAX));
}

TrendLayout LayoutTrend(const std::vector<TrendPoint>& points, const TrendRect& client,
                        const TrendMetrics& metrics) {
  TrendLayout layout;
  layout.count = static_cast<int>(points.size());
  const int text = std::max(metrics.textHeight, 1);
  TrendRect plot;
  plot.left = client.left + MARGIN + std::max(metrics.strokeLabelWidth, 0) + LABEL_GAP;
  plot.right = client.right - MARGIN;
  plot.top = client.top + MARGIN + text + LABEL_GAP;
  // Below the plots: the ticks, the month names when they fit, the years, and the line
  // that says which rounds are drawn.
  layout.scores = Upright(TrendRect{plot.left, plot.top, plot.right, plot.top});
  // The axis is placed while the plot has its final width but no height: whether month names fit
  // decides the number of text rows, and that decides the plot's bottom.
  PlaceTimeAxis(&layout, points, metrics);
  const int axisRows = layout.monthLabels ? 2 : 1;
  layout.noteTop = client.bottom - MARGIN - text;
  plot.bottom = layout.noteTop - LABEL_GAP - axisRows * text - TICK - 2;
  plot = Upright(plot);

  int32_t scoreLow = 0, scoreHigh = 0, diffLow = 0, diffHigh = 0;
  bool anyScore = false;
  for (const TrendPoint& p : points) {
    const int32_t gross = p.gross * 10;
    scoreLow = anyScore ? std::min(scoreLow, gross) : gross;
    scoreHigh = anyScore ? std::max(scoreHigh, gross) : gross;
    anyScore = true;
    if (p.hasAverage) {
      scoreLow = std::min(scoreLow, p.averageTenths);
      scoreHigh = std::max(scoreHigh, p.averageTenths);
    }
    // The lower plot holds the differentials and the index line.
    for (const auto& [has, tenths] : {std::pair{p.hasDifferential, p.differentialTenths},
                                     std::pair{p.hasIndex, p.indexTenths}}) {
      if (!has) continue;
      // hasDifferentials also tells whether a value was seen before. The first one sets both ends,
      // since starting from 0 would stretch the range.
      diffLow = layout.hasDifferentials ? std::min(diffLow, tenths) : tenths;
      diffHigh = layout.hasDifferentials ? std::max(diffHigh, tenths) : tenths;
      layout.hasDifferentials = 1;
    }
  }

  layout.scores = plot;
  // Without differentials or indexes the lower plot is an empty strip at the bottom, and the
  // scores keep the whole height.
  layout.differentials = TrendRect{plot.left, plot.bottom, plot.right, plot.bottom};
  if (layout.hasDifferentials) {
    // Three fifths for the scores, the rest below a title line for the differentials.
    const int gap = text + PLOTS_GAP_EXTRA;
    // With a height of 400 and 16-pixel text the gap is 26, which leaves 374: 224 for the scores
    // and 150 for the differentials.
    const int shared = std::max(0, plot.bottom - plot.top - gap);
    layout.scores.bottom = plot.top + shared * 3 / 5;
    layout.differentials.top = std::min(layout.scores.bottom + gap, plot.bottom);
    layout.differentials = Upright(layout.differentials);
  }
  // The scales come last, because the number of steps depends on the final plot heights.
  layout.scoreScale = TrendScaleFor(scoreLow, scoreHigh, StepsFor(layout.scores, text));
  if (layout.hasDifferentials)
    layout.differentialScale = TrendScaleFor(diffLow, diffHigh, StepsFor(layout.differentials, text));
  return layout;
}

int TrendTimeX(const TrendLayout& layout, uint32_t time) {
  const TrendRect& r = layout.scores;
  // An axis without length would mean dividing by 0, so everything goes to the middle.
  if (layout.axisEnd <= layout.axisStart) return r.left + (r.right - r.left) / 2;
  const int usable = std::max(0, r.right - r.left - 2 * TREND_PAD);
  // Times outside the axis are held to its ends, so the result stays between the paddings.
  const int64_t offset = std::clamp<int64_t>(int64_t{time} - layout.axisStart, 0, layout.axisEnd - layout.axisStart);
  return r.left + TREND_PAD +
         static_cast<int>(RoundHalfAway(offset * usable, int64_t{layout.axisEnd} - layout.axisStart));
}

// An index without a point gives the middle of the plot.
int TrendPointX(const TrendLayout& layout, int index) {
  if (index < 0 || static_cast<size_t>(index) >= layout.pointX.size())
    return layout.scores.left + (layout.scores.right - layout.scores.left) / 2;
  return layout.pointX[static_cast<size_t>(index)];
}

// Pixels grow downward, so the offset is taken from the bottom. With 200 usable pixels and a scale
// of 800 to 1000, 850 lies 50 pixels above the lowest line. Values outside the scale are not held
// back.
int TrendValueY(const TrendRect& plot, const TrendScale& scale, int32_t tenths) {
  const int usable = std::max(0, plot.bottom - plot.top - 2 * TREND_PAD);
  // The span is at least 1, so that the division also works for a scale without height.
  const int64_t span = std::max<int64_t>(1, int64_t{scale.highTenths} - scale.lowTenths);
  return plot.bottom - TREND_PAD -
         static_cast<int>(RoundHalfAway((int64_t{tenths} - scale.lowTenths) * usable, span));
}

// Returns -1 without points. At equal distance the left point wins, and of points sharing an x the
// first: for 10, 20, 20, 40 and x = 30 the answer is index 1.
int TrendNearestPoint(const TrendLayout& layout, int x) {
  const std::vector<int>& xs = layout.pointX;
  if (xs.empty()) return -1;
  // The first point at or right of x, and the first of the points just left of it.
  const auto right = std::lower_bound(xs.begin(), xs.end(), x);
  if (right == xs.begin()) return 0;
  const auto left = std::lower_bound(xs.begin(), xs.end(), *(right - 1));
  // The test for the end comes first, because right must not be read when x lies beyond the last
  // point.
  if (right == xs.end() || x - *left <= *right - x) return static_cast<int>(left - xs.begin());
  return static_cast<int>(right - xs.begin());
}

// The mean distance between neighbours: 10, 20, 20, 40 give 30 / 3 = 10. With fewer than two
// points it is the whole plot width.
int TrendPointSpacing(const TrendLayout& layout) {
  const std::vector<int>& xs = layout.pointX;
  if (xs.size() < 2) return std::max(0, layout.scores.right - layout.scores.left);
  return (xs.back() - xs.front()) / static_cast<int>(xs.size() - 1);
}
