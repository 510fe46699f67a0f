/*
 * Paints the score trend chart through GDI and, as a separate step, marks one point over a chart
 * already painted. DrawTrendChart measures the font, gives the widths and the rectangle to
 * LayoutTrend, then paints from back to front: background, grids, time axis, series, legend and
 * count note. The helpers take their places from that one TrendLayout, so the grid lines, ticks
 * and points agree. DrawTrendSelection comes after it and needs the returned layout and the same
 * points, because it places its guide and text by them without laying anything out again.
 */
#include "stats/trend_draw.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "record_readings.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "scorecard/card_gdi.h"
#include "core/util.h"

namespace {

using BrushHandle = GdiObject<HBRUSH>;

constexpr int LINE_WIDTH = 2;
constexpr int LABEL_GAP = 6;   // a stroke label's right end to its axis
constexpr int SWATCH = 18;     // a legend's line sample
// A square is 2 * 3 + 1 = 7 pixels wide, the same as TREND_MARKER_SPACING, so squares exactly that
// far apart touch but don't overlap.
constexpr int MARKER = 3;      // half a marker
constexpr int DOT = 1;         // half a dot: a score among many
constexpr int TICK = 6;        // a year's tick; a month's is half as long

struct Canvas {
  HDC dc;
  int textHeight;
};

// Measures in the font selected in the DC, so the chart's font must be selected before any width
// is taken.
int TextWidth(HDC dc, const char* text) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
  return size.cx;
}

void Text(HDC dc, int x, int y, const char* text) { TextOutA(dc, x, y, text, lstrlenA(text)); }

// LineTo leaves its end pixel unpainted, so (x2, y2) itself is not part of the line.
void Line(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// The month's short name in the user's locale ("Mar").
std::array<char, 32> MonthText(int month) {
  std::array<char, 32> text{};
  if (month >= 1 && month <= 12 &&
      GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVMONTHNAME1 + month - 1, text.data(),
                     static_cast<int>(text.size())) > 0)
    return text;
  // Whatever a failed call left in the buffer, the caller gets an empty text, as for a month
  // outside 1..12.
  text[0] = 0;
  return text;
}

std::array<char, 16> YearText(int year) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%d", year);
  return text;
}

std::array<char, 32> DateText(uint32_t start) {
  std::array<char, 32> text{};
  FormatRecordDate(text.data(), static_cast<int>(text.size()), start);
  return text;
}

std::string TenthsText(int32_t tenths) {
  const TenthsParts parts = SplitTenths(tenths);
  return parts.whole + "." + parts.tenth;
}

// The division drops any tenths, which loses nothing on scale ticks as they are whole strokes: 850
// gives "85".
std::array<char, 16> StrokesText(int32_t tenths) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%d", static_cast<int>(tenths / 10));
  return text;
}

// The labels take the DC's current text colour, so the caller sets it first.
void Grid(const Canvas& c, const TrendRect& plot, const TrendScale& scale) {
  PenHandle grid(CreatePen(PS_SOLID, 1, TREND_GRID));
  PenHandle axis(CreatePen(PS_SOLID, 1, TREND_AXIS));
  {
    SelectedObject pen(c.dc, grid.Get());
    // The 64-bit counter lets the last addition pass highTenths without overflow. The step must be
    // above 0 or the loop never ends. A scale from 800 to 1000 by 50 gives five lines, labelled
    // 80, 85, 90, 95 and 100.
    for (int64_t v = scale.lowTenths; v <= scale.highTenths; v += scale.stepTenths) {
      const int y = TrendValueY(plot, scale, static_cast<int32_t>(v));
      Line(c.dc, plot.left, y, plot.right, y);
      const auto label = StrokesText(static_cast<int32_t>(v));
      Text(c.dc, plot.left - LABEL_GAP - TextWidth(c.dc, label.data()), y - c.textHeight / 2, label.data());
    }
  }
  SelectedObject pen(c.dc, axis.Get());
  MoveToEx(c.dc, plot.left, plot.top, nullptr);
  LineTo(c.dc, plot.left, plot.bottom);
  // One pixel further, since LineTo stops short of its end and the column at plot.right would stay
  // bare.
  LineTo(c.dc, plot.right + 1, plot.bottom);
}

void Series(HDC dc, const std::vector<POINT>& points, COLORREF colour, int width = LINE_WIDTH) {
  // One point makes no line; a lone gross score or differential still shows by its marker or dot.
  if (points.size() < 2) return;
  PenHandle pen(CreatePen(PS_SOLID, width, colour));
  SelectedObject selected(dc, pen.Get());
  ::Polyline(dc, points.data(), static_cast<int>(points.size()));
}

// A line three pixels high from thin strokes: a wide pen over thousands of points takes
// a good part of a second to draw, a thin one a few milliseconds.
void ThickSeries(HDC dc, std::vector<POINT> points, COLORREF colour) {
  // The vector is a copy, so the caller's points stay put. A point at y 100 is drawn at 99, 100
  // and 101, which keeps the line centred on its value. The shift is vertical only, so an upright
  // riser stays one pixel wide.
  for (POINT& p : points) p.y -= 1;
  for (int pass = 0; pass < 3; ++pass) {
    Series(dc, points, colour, 1);
    for (POINT& p : points) p.y += 1;
  }
}

void Squares(HDC dc, const std::vector<POINT>& points, COLORREF colour) {
  BrushHandle brush(CreateSolidBrush(colour));
  for (const POINT& p : points) {
    // FillRect leaves out the right and bottom edges, hence the + 1: around x 50 it fills 47 to
    // 53.
    const RECT r{p.x - MARKER, p.y - MARKER, p.x + MARKER + 1, p.y + MARKER + 1};
    FillRect(dc, &r, brush.Get());
  }
}

void Diamonds(HDC dc, const std::vector<POINT>& points, COLORREF colour) {
  BrushHandle brush(CreateSolidBrush(colour));
  // Polygon strokes its outline with the selected pen, so without this one the edge would take
  // whatever pen the DC held.
  PenHandle pen(CreatePen(PS_SOLID, 1, colour));
  SelectedObject b(dc, brush.Get()), l(dc, pen.Get());
  for (const POINT& p : points) {
    const int d = MARKER + 1;
    const POINT corners[4] = {{p.x, p.y - d}, {p.x + d, p.y}, {p.x, p.y + d}, {p.x - d, p.y}};
    Polygon(dc, corners, 4);
  }
}

// A legend entry: a line sample (with a marker when the series has them) and its name.
int LegendEntry(const Canvas& c, int x, int y, COLORREF colour, bool marker, UINT textId) {
  const int mid = y + c.textHeight / 2;
  Series(c.dc, {POINT{x, mid}, POINT{x + SWATCH, mid}}, colour);
  if (marker) Squares(c.dc, {POINT{x + SWATCH / 2, mid}}, colour);
  SetTextColor(c.dc, TREND_TEXT);
  const char* text = GetResString(textId);
  Text(c.dc, x + SWATCH + 5, y, text);
  // The x where a next entry can start, 16 pixels clear of this name, so that entries chain from
  // left to right.
  return x + SWATCH + 5 + TextWidth(c.dc, text) + 16;
}

// The index in force as a step line: level from a point to where it changes, so a
// long run of one index is one segment.
std::vector<POINT> IndexSteps(const TrendLayout& layout, const std::vector<TrendPoint>& points) {
  // Points at x 10, 20, 30, 40 with y 50, 50, 60, 60 give (10,50), (30,50), (30,60) and the
  // closing (40,60).
  std::vector<POINT> steps;
  int lastX = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    // A point without an index adds no corner, so the level before it runs on across the gap.
    if (!points[i].hasIndex) continue;
    const int x = TrendPointX(layout, static_cast<int>(i));
    const int y = TrendValueY(layout.differentials, layout.differentialScale, points[i].indexTenths);
    // Set before the level is compared, so the closing segment reaches the last point with an
    // index even when its level didn't change.
    lastX = x;
    // Levels are compared in pixels: two indexes that fall on the same y count as one level.
    if (!steps.empty() && steps.back().y == y) continue;
    if (!steps.empty()) steps.push_back({x, steps.back().y});
    steps.push_back({x, y});
  }
  // At least one pixel past the last corner, so a single point still gives the two corners that
  // Series needs.
  if (!steps.empty()) steps.push_back({std::max<LONG>(lastX, steps.back().x + 1), steps.back().y});
  return steps;
}

void CountNote(const Canvas& c, int x, int y, int drawn, int leftOut) {
  const std::string note = TrendCountNote(drawn, leftOut);
  SetTextColor(c.dc, TREND_AXIS);
  Text(c.dc, x, y, note.c_str());
}

// A small square for each score when there are too many to mark one by one.
void Dots(HDC dc, const std::vector<POINT>& points, COLORREF colour) {
  BrushHandle brush(CreateSolidBrush(colour));
  for (const POINT& p : points) {
    const RECT r{p.x - DOT, p.y - DOT, p.x + DOT + 1, p.y + DOT + 1};
    FillRect(dc, &r, brush.Get());
  }
}

// Month and year ticks under the lowest plot, faint year lines through the plots, the
// month names under their spans and each year under the span it begins.
void TimeAxis(const Canvas& c, const TrendLayout& layout, const RECT& area) {
  const TrendRect& lowest = layout.hasDifferentials ? layout.differentials : layout.scores;
  PenHandle axis(CreatePen(PS_SOLID, 1, TREND_AXIS));
  PenHandle grid(CreatePen(PS_SOLID, 1, TREND_GRID));
  SetTextColor(c.dc, TREND_TEXT);
  const int monthRow = lowest.bottom + TICK + 2;
  // Without month names the years move up into the month row.
  const int yearRow = monthRow + (layout.monthLabels ? c.textHeight : 0);
  const auto centred = [&](const char* text, int middle, int y) {
    const int width = TextWidth(c.dc, text);
    // Keeps the text 2 pixels inside the area; when it is too wide for that, the left limit wins.
    // In an area from 0 to 200, a 30-pixel text centred on 195 starts at 168 instead of 180.
    const int left = std::max<int>(area.left + 2, std::min<int>(middle - width / 2, area.right - 2 - width));
    Text(c.dc, left, y, text);
  };
  for (size_t i = 0; i < layout.ticks.size(); ++i) {
    const TrendTick& tick = layout.ticks[i];
    // The last tick has no following one, so its span is empty and a name would be centred on the
    // tick itself.
    const int next = i + 1 < layout.ticks.size() ? layout.ticks[i + 1].x : tick.x;
    // A January at the first tick gets no line, as no earlier year stands on the axis to part it
    // from.
    if (tick.month == 1 && i > 0) {
      SelectedObject pen(c.dc, grid.Get());
      Line(c.dc, tick.x, layout.scores.top, tick.x, layout.scores.bottom);
      // Drawn apart from the line in the scores plot, so the gap that holds the lower plot's title
      // stays free of it.
      if (layout.hasDifferentials) Line(c.dc, tick.x, layout.differentials.top, tick.x, lowest.bottom);
    }
    if (tick.drawn) {
      SelectedObject pen(c.dc, axis.Get());
      Line(c.dc, tick.x, lowest.bottom, tick.x, lowest.bottom + (tick.month == 1 ? TICK : TICK / 2));
    }
    if (tick.monthLabel) centred(MonthText(tick.month).data(), (tick.x + next) / 2, monthRow);
    if (tick.yearLabel) {
      // Under the year's span on the axis when the months are named, else at its tick.
      int end = tick.x;
      // Ends at the next January, or at the last tick when none follows. A first year from
      // November at x 100 to January at x 140 has its label centred on 120.
      for (size_t k = i + 1; k < layout.ticks.size(); ++k) {
        end = layout.ticks[k].x;
        if (layout.ticks[k].month == 1) break;
      }
      const int middle = layout.monthLabels ? (tick.x + end) / 2 : tick.x;
      centred(YearText(tick.year).data(), middle, yearRow);
    }
  }
}

}  // namespace

std::string TrendCountNote(int drawn, int leftOut) {
  if (drawn + leftOut <= 0) return {};
  std::array<char, 128> note{};
  // The second number is the total, not the rounds left out: 12 drawn and 3 left out are passed as
  // 12 and 15.
  FormatResText(note.data(), static_cast<int>(note.size()), IDS_TREND_LEFT_OUT, drawn, drawn + leftOut);
  return note.data();
}

TrendLayout DrawTrendChart(HDC dc, const RECT& area, const std::vector<TrendPoint>& points,
                           int leftOut, HFONT font) {
  BrushHandle background(CreateSolidBrush(TREND_BACKGROUND));
  FillRect(dc, &area, background.Get());
  // Must come before the measuring below, since the whole layout rests on this font's sizes.
  SelectedObject selectedFont(dc, font);
  SavedTextState saved(dc);
  const int oldMode = SetBkMode(dc, TRANSPARENT);

  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  Canvas c{dc, std::max<int>(tm.tmHeight, 1)};
  // Room for a minus sign with three digits and for a four-digit year. Month names vary with the
  // locale, so the loop below measures all twelve for the widest.
  TrendMetrics metrics{c.textHeight, TextWidth(dc, "-000"), 0, TextWidth(dc, "0000")};
  for (int month = 1; month <= 12; ++month)
    metrics.monthLabelWidth = std::max(metrics.monthLabelWidth, TextWidth(dc, MonthText(month).data()));
  TrendLayout layout =
      LayoutTrend(points, TrendRect{area.left, area.top, area.right, area.bottom}, metrics);

  const int legendY = area.top + 8;
  // The layout is still needed here to place the note. legendRight keeps its 0, and
  // DrawTrendSelection returns at once for an empty list.
  if (points.empty()) {
    RECT middle = area;
    SetTextColor(dc, TREND_TEXT);
    DrawTextA(dc, GetResString(IDS_TREND_EMPTY), -1, &middle, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    CountNote(c, layout.scores.left, layout.noteTop, 0, leftOut);
    SetBkMode(dc, oldMode);
    return layout;
  }

  SetTextColor(dc, TREND_TEXT);
  Grid(c, layout.scores, layout.scoreScale);
  if (layout.hasDifferentials) {
    Grid(c, layout.differentials, layout.differentialScale);
    SetTextColor(dc, TREND_DIFFERENTIAL);
    const int titleY = layout.differentials.top - c.textHeight - 4;
    const char* title = GetResString(IDS_TREND_DIFFERENTIAL);
    Text(dc, layout.differentials.left, titleY, title);
    LegendEntry(c, layout.differentials.left + TextWidth(dc, title) + 16, titleY, TREND_INDEX, false,
                IDS_TREND_INDEX);
  }

  // After the grids but before the series, so the year lines lie beneath the scores.
  TimeAxis(c, layout, area);

  std::vector<POINT> gross, average, differential;
  for (size_t i = 0; i < points.size(); ++i) {
    const TrendPoint& p = points[i];
    const int x = TrendPointX(layout, static_cast<int>(i));
    // The scale counts in tenths, so 87 strokes go in as 870.
    gross.push_back({x, TrendValueY(layout.scores, layout.scoreScale, p.gross * 10)});
    // Rounds without an average or a differential are left out of that vector, so its line joins
    // the neighbours straight across them.
    if (p.hasAverage) average.push_back({x, TrendValueY(layout.scores, layout.scoreScale, p.averageTenths)});
    if (p.hasDifferential)
      differential.push_back(
          {x, TrendValueY(layout.differentials, layout.differentialScale, p.differentialTenths)});
  }
  const bool markers = TrendPointSpacing(layout) >= TREND_MARKER_SPACING;
  const std::vector<POINT> index = IndexSteps(layout, points);
  // With room for markers they go on last, over all the lines; otherwise the lines go on last,
  // over the dots.
  if (markers) {
    Series(dc, index, TREND_INDEX);
    Series(dc, gross, TREND_GROSS);
    Series(dc, average, TREND_AVERAGE);
    Series(dc, differential, TREND_DIFFERENTIAL);
    Squares(dc, gross, TREND_GROSS);
    Diamonds(dc, differential, TREND_DIFFERENTIAL);
  } else {
    // Many rounds: each score a dot, and the average of the last five (and the index
    // in force) the lines that read through them.
    Dots(dc, gross, TREND_GROSS);
    Dots(dc, differential, TREND_DIFFERENTIAL);
    ThickSeries(dc, index, TREND_INDEX);
    ThickSeries(dc, average, TREND_AVERAGE);
  }

  int x = layout.scores.left;
  x = LegendEntry(c, x, legendY, TREND_GROSS, true, IDS_TREND_GROSS);
  // DrawTrendSelection starts its text band here, so that it doesn't paint over the legend.
  layout.legendRight = LegendEntry(c, x, legendY, TREND_AVERAGE, false, IDS_TREND_AVERAGE);
  CountNote(c, layout.scores.left, layout.noteTop, layout.count, leftOut);
  SetBkMode(dc, oldMode);
  return layout;
}

void DrawTrendSelection(HDC dc, const RECT& area, const TrendLayout& layout,
                        const std::vector<TrendPoint>& points, int index, HFONT font) {
  // Checked against both, so a layout and a list of different lengths can't lead to a read past
  // the end.
  if (index < 0 || index >= layout.count || static_cast<size_t>(index) >= points.size()) return;
  const TrendPoint& p = points[static_cast<size_t>(index)];
  const TrendRect& lowest = layout.hasDifferentials ? layout.differentials : layout.scores;
  const int x = TrendPointX(layout, index);
  {
    PenHandle guide(CreatePen(PS_DOT, 1, TREND_AXIS));
    SelectedObject pen(dc, guide.Get());
    // In opaque mode GDI would fill the gaps of the dotted pen with the background colour and hide
    // the chart there.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    Line(dc, x, layout.scores.top, x, lowest.bottom);
    SetBkMode(dc, oldMode);
  }
  constexpr char GAP[] = "    ";
  std::array<char, 16> gross{};
  std::snprintf(gross.data(), gross.size(), "%d", static_cast<int>(p.gross));
  std::string text = std::string(DateText(p.startTime).data()) + GAP + GetResString(IDS_TREND_SCORE) + gross.data();
  if (p.hasDifferential)
    text += GAP + std::string(GetResString(IDS_TREND_DIFFERENTIAL_SHORT)) + TenthsText(p.differentialTenths);
  if (p.hasAverage) text += GAP + std::string(GetResString(IDS_TREND_AVERAGE_SHORT)) + TenthsText(p.averageTenths);
  if (p.hasIndex) text += GAP + std::string(GetResString(IDS_TREND_INDEX_SHORT)) + TenthsText(p.indexTenths);

  SelectedObject selectedFont(dc, font);
  SavedTextState saved(dc);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  // The same 8 pixels as legendY in DrawTrendChart, which puts the text on the legend's line.
  const int top = area.top + 8;
  const RECT band{std::max<LONG>(area.left, layout.legendRight), top, area.right, top + tm.tmHeight + 1};
  BrushHandle background(CreateSolidBrush(TREND_BACKGROUND));
  // Clears the text of an earlier selection, which may have been longer than this one.
  FillRect(dc, &band, background.Get());
  SetBkColor(dc, TREND_BACKGROUND);
  SetTextColor(dc, TREND_TEXT);
  RECT clip = band;
  clip.right -= 8;
  // The text ends 8 pixels from the area's right edge, and what doesn't fit the band is clipped.
  // DT_NOPREFIX keeps an ampersand as a plain character.
  DrawTextA(dc, text.c_str(), -1, &clip, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
}
