// The score trend chart's data and geometry: one point a complete 18-hole round in date
// order with its gross score, score differential and the average of the last scores;
// the scales, plot areas and point places in pixels. Platform-free: the window measures
// its texts and draws; everything placed is computed here.
#pragma once

#include <cstdint>
#include <vector>

#include "records.h"
#include "stats/handicap_record.h"

constexpr int TREND_AVERAGE_COUNT = 5;  // scores in the moving average
constexpr int TREND_PAD = 8;            // pixels between a plot's edge and its outer points

struct TrendPoint {
  int32_t roundId;
  uint32_t startTime;
  int32_t gross;                // strokes over all 18 holes
  int hasDifferential;          // the round counts for a handicap index
  int32_t differentialTenths;
  int hasIndex;                 // an index was in force after the round's day
  int32_t indexTenths;          // that index: the step line of the lower plot
  int hasAverage;               // from the fifth score on
  int32_t averageTenths;        // mean of this score and the four before it
};

// The round's point for the player, or 0 when it gives none: the player in no slot or
// a hole without a stroke. The differential and the index come from the handicap record.
int TrendPointOf(const PlayerRecord& player, const RoundRecord& round, TrendPoint* out);

// Each point's differential (as played) when its round counts in the record, and the
// index in force after its day.
void AddHandicapRecord(std::vector<TrendPoint>* points, const HandicapRecord& record);

// Oldest first (a later place in the list goes after an earlier one on a tie), then
// the moving averages.
void OrderTrendPoints(std::vector<TrendPoint>* points);

// The points of the rounds with these ids, read through the library, in order, with
// the player's handicap record.
std::vector<TrendPoint> TrendPointsFor(const PlayerRecord& player, const std::vector<int32_t>& roundIds,
                                       const HandicapRecord& record);

// A stroke scale in tenths: ticks every step from low to high, both multiples of step.
struct TrendScale {
  int32_t lowTenths = 0;
  int32_t highTenths = 10;
  int32_t stepTenths = 10;
};

// The finest scale of whole-stroke steps 1, 2, 5, 10, 20, 50, ... that covers the values
// in at most maxSteps steps (at least 1, or 2 for values on both sides of 0). A single
// value gets a step on either side when two steps are allowed.
TrendScale TrendScaleFor(int32_t minTenths, int32_t maxTenths, int maxSteps);

struct TrendRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// What the window measured in its font.
struct TrendMetrics {
  int textHeight;
  int strokeLabelWidth;  // the widest stroke label
  int monthLabelWidth;   // the widest month name on the time axis
  int yearLabelWidth;    // the widest year
};

// A mark on the time axis at the first day of a month.
struct TrendTick {
  int x;
  int year, month;    // month 1..12
  bool drawn;         // months far enough apart to show each; a year's first is always drawn
  bool monthLabel;    // the month's name is written under its span
  bool yearLabel;     // the year is written under the span of the year that begins here
};

// The year and month (1..12) of a record time.
void TrendYearMonth(uint32_t time, int* year, int* month);
// The record time of the first day of a month (month 1..12; 13 is January of the next).
uint32_t TrendMonthStart(int year, int month);

struct TrendLayout {
  int count = 0;                 // points
  int hasDifferentials = 0;      // the lower plot is shown (differentials or an index)
  TrendRect scores;              // gross scores and their average
  TrendRect differentials;       // empty without differentials
  TrendScale scoreScale;
  TrendScale differentialScale;
  uint32_t axisStart = 0;        // the time axis: from the first point's month
  uint32_t axisEnd = 0;          // to the end of the last point's month
  std::vector<int> pointX;       // each point's x, by its date
  std::vector<TrendTick> ticks;  // month starts from axisStart to axisEnd
  bool monthLabels = false;      // months have room for their names
  int noteTop = 0;               // the line that says which rounds are drawn
  int legendRight = 0;           // where the drawn legend ends (set by the drawing)
};

// Lays the chart out in the client rectangle: a legend line on top, the scores plot,
// the differentials plot below it (when any point has one), the month and year ticks
// along the bottom with their labels, the line that says which rounds are drawn, and
// the stroke labels up the left side. Small rectangles give empty plots, never inverted
// ones.
TrendLayout LayoutTrend(const std::vector<TrendPoint>& points, const TrendRect& client,
                        const TrendMetrics& metrics);

// The x of a record time on the layout's time axis, of point index in both plots, and
// the y of a value in tenths on a plot.
int TrendTimeX(const TrendLayout& layout, uint32_t time);
int TrendPointX(const TrendLayout& layout, int index);
int TrendValueY(const TrendRect& plot, const TrendScale& scale, int32_t tenths);

// The index of the point whose x is nearest to x (the first of two as near), or -1
// without points.
int TrendNearestPoint(const TrendLayout& layout, int x);

// Mean pixels between neighbouring points; below a few the scores are drawn as dots
// under their average's line.
int TrendPointSpacing(const TrendLayout& layout);
