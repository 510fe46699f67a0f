#include "trend_chart.h"

#include <algorithm>
#include <unordered_map>

#include "lcwin.h"
#include "core/util.h"
#include "stats/handicap_index.h"

namespace {

constexpr int MARGIN = 8;         // around the whole chart
constexpr int LABEL_GAP = 6;      // between a stroke label and its axis
constexpr int DATE_GAP = 12;      // between two date labels
constexpr int PLOTS_GAP_EXTRA = 10;  // beside the lower plot's title line

int64_t FloorTo(int64_t v, int64_t step) { return v >= 0 ? v / step * step : -((-v + step - 1) / step) * step; }
int64_t CeilTo(int64_t v, int64_t step) { return -FloorTo(-v, step); }

// Keeps a rectangle the right way round: an edge that passes the other meets it.
TrendRect Upright(TrendRect r) {
  r.right = std::max(r.right, r.left);
  r.bottom = std::max(r.bottom, r.top);
  return r;
}

int StepsFor(const TrendRect& plot, int textHeight) {
  return std::max(1, (plot.bottom - plot.top) / std::max(1, 2 * textHeight));
}

std::vector<int> DateLabels(const TrendLayout& layout, int dateWidth) {
  std::vector<int> labels;
  if (layout.count <= 0) return labels;
  const int usable = layout.scores.right - layout.scores.left - 2 * TREND_PAD;
  if (layout.count == 1 || usable <= 0) {
    labels.push_back(0);
    return labels;
  }
  // Every k-th point, k the fewest steps of the point spacing that hold a label.
  const int64_t need = int64_t{std::max(dateWidth, 0) + DATE_GAP} * (layout.count - 1);
  const int64_t k = std::max<int64_t>(1, (need + usable - 1) / usable);
  for (int64_t i = 0; i < layout.count; i += k) labels.push_back(static_cast<int>(i));
  return labels;
}

}  // namespace

int TrendPointOf(const PlayerRecord& player, const RoundRecord& round, TrendPoint* out) {
  const RoundPlayer* seat = nullptr;
  for (const RoundPlayer& candidate : round.players) {
    if (candidate.playerId == player.recordId) {
      seat = &candidate;
      break;
    }
  }
  if (!seat || player.recordId == 0) return 0;
  int64_t gross = 0;
  for (int32_t strokes : seat->strokes) {
    if (strokes <= 0) return 0;  // not a complete 18-hole score
    gross += strokes;
  }
  TrendPoint point{};
  point.roundId = round.recordId;
  point.startTime = round.startTime;
  point.gross = static_cast<int32_t>(std::min<int64_t>(gross, INT32_MAX / 10));
  if (out) *out = point;
  return 1;
}

void AddHandicapRecord(std::vector<TrendPoint>* points, const HandicapRecord& record) {
  std::unordered_map<int32_t, int32_t> differentials;
  for (const HandicapRound& r : record.counting) differentials.emplace(r.roundId, r.differentialTenths);
  for (TrendPoint& p : *points) {
    const auto found = differentials.find(p.roundId);
    p.hasDifferential = found != differentials.end() ? 1 : 0;
    p.differentialTenths = p.hasDifferential ? found->second : 0;
    p.indexTenths = 0;
    p.hasIndex = IndexAfterDay(record, p.startTime / SECONDS_PER_DAY, &p.indexTenths);
  }
}

void OrderTrendPoints(std::vector<TrendPoint>* points) {
  std::stable_sort(points->begin(), points->end(),
                   [](const TrendPoint& a, const TrendPoint& b) { return a.startTime < b.startTime; });
  int64_t window = 0;  // sum of the last TREND_AVERAGE_COUNT scores
  for (size_t i = 0; i < points->size(); ++i) {
    TrendPoint& p = (*points)[i];
    window += p.gross;
    if (i >= TREND_AVERAGE_COUNT) window -= (*points)[i - TREND_AVERAGE_COUNT].gross;
    p.hasAverage = i + 1 >= TREND_AVERAGE_COUNT ? 1 : 0;
    p.averageTenths = p.hasAverage ? static_cast<int32_t>(RoundHalfAway(10 * window, TREND_AVERAGE_COUNT)) : 0;
  }
}

std::vector<TrendPoint> TrendPointsFor(const PlayerRecord& player, const std::vector<int32_t>& roundIds,
                                       const HandicapRecord& record) {
  std::vector<TrendPoint> points;
  points.reserve(roundIds.size());
  RoundRecord round{};
  for (int32_t id : roundIds) {
    if (!LcWinGetRecordByID(RECORD_ROUND, &round, id)) continue;
    TrendPoint point{};
    if (TrendPointOf(player, round, &point)) points.push_back(point);
  }
  AddHandicapRecord(&points, record);
  OrderTrendPoints(&points);
  return points;
}

TrendScale TrendScaleFor(int32_t minTenths, int32_t maxTenths, int maxSteps) {
  if (minTenths > maxTenths) std::swap(minTenths, maxTenths);
  // Ticks are multiples of the step, so values on both sides of 0 need two steps.
  maxSteps = std::max(maxSteps, minTenths < 0 && maxTenths > 0 ? 2 : 1);
  const bool single = minTenths == maxTenths;
  for (int64_t decade = 10;; decade *= 10) {
    for (int64_t step : {decade, 2 * decade, 5 * decade}) {
      int64_t low = FloorTo(minTenths, step), high = CeilTo(maxTenths, step);
      if (single) {
        if (maxSteps >= 2) low -= step;
        high += step;
      }
      // The widest int32 range fits in two steps of 5e9 tenths: the loop always ends.
      if ((high - low) / step <= maxSteps || step >= int64_t{5000000000}) {
        TrendScale scale;
        scale.lowTenths = static_cast<int32_t>(std::max<int64_t>(low, INT32_MIN));
        scale.highTenths = static_cast<int32_t>(std::min<int64_t>(high, INT32_MAX));
        scale.stepTenths = static_cast<int32_t>(std::min<int64_t>(step, INT32_MAX));
        return scale;
      }
    }
  }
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
  plot.bottom = client.bottom - MARGIN - text - LABEL_GAP;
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
      diffLow = layout.hasDifferentials ? std::min(diffLow, tenths) : tenths;
      diffHigh = layout.hasDifferentials ? std::max(diffHigh, tenths) : tenths;
      layout.hasDifferentials = 1;
    }
  }

  layout.scores = plot;
  layout.differentials = TrendRect{plot.left, plot.bottom, plot.right, plot.bottom};
  if (layout.hasDifferentials) {
    // Three fifths for the scores, the rest below a title line for the differentials.
    const int gap = text + PLOTS_GAP_EXTRA;
    const int shared = std::max(0, plot.bottom - plot.top - gap);
    layout.scores.bottom = plot.top + shared * 3 / 5;
    layout.differentials.top = std::min(layout.scores.bottom + gap, plot.bottom);
    layout.differentials = Upright(layout.differentials);
  }
  layout.scoreScale = TrendScaleFor(scoreLow, scoreHigh, StepsFor(layout.scores, text));
  if (layout.hasDifferentials)
    layout.differentialScale = TrendScaleFor(diffLow, diffHigh, StepsFor(layout.differentials, text));
  layout.dateLabels = DateLabels(layout, metrics.dateLabelWidth);
  return layout;
}

int TrendPointX(const TrendLayout& layout, int index) {
  const TrendRect& r = layout.scores;
  if (layout.count <= 1) return r.left + (r.right - r.left) / 2;
  const int usable = std::max(0, r.right - r.left - 2 * TREND_PAD);
  return r.left + TREND_PAD + static_cast<int>(RoundHalfAway(int64_t{index} * usable, layout.count - 1));
}

int TrendValueY(const TrendRect& plot, const TrendScale& scale, int32_t tenths) {
  const int usable = std::max(0, plot.bottom - plot.top - 2 * TREND_PAD);
  const int64_t span = std::max<int64_t>(1, int64_t{scale.highTenths} - scale.lowTenths);
  return plot.bottom - TREND_PAD -
         static_cast<int>(RoundHalfAway((int64_t{tenths} - scale.lowTenths) * usable, span));
}

int TrendNearestPoint(const TrendLayout& layout, int x) {
  if (layout.count <= 0) return -1;
  if (layout.count == 1) return 0;
  const int usable = std::max(1, layout.scores.right - layout.scores.left - 2 * TREND_PAD);
  const int64_t offset = std::max<int64_t>(0, int64_t{x} - layout.scores.left - TREND_PAD);
  const int64_t index = RoundHalfAway(offset * (layout.count - 1), usable);
  return static_cast<int>(std::min<int64_t>(index, layout.count - 1));
}
