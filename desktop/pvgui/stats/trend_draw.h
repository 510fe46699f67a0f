// Draws the score trend chart with GDI: the legend, the grid with its stroke labels,
// the gross scores with their moving average, the differentials and the handicap
// index's steps below, the dates.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "stats/trend_chart.h"

constexpr COLORREF TREND_BACKGROUND = RGB(255, 255, 255);
constexpr COLORREF TREND_GRID = RGB(222, 226, 232);
constexpr COLORREF TREND_AXIS = RGB(110, 110, 110);
constexpr COLORREF TREND_TEXT = RGB(40, 40, 40);
constexpr COLORREF TREND_GROSS = RGB(24, 78, 168);
constexpr COLORREF TREND_AVERAGE = RGB(232, 128, 16);
constexpr COLORREF TREND_DIFFERENTIAL = RGB(20, 136, 68);
constexpr COLORREF TREND_INDEX = RGB(168, 30, 110);

// Fewer pixels than this between points and the points are drawn as a line only.
constexpr int TREND_MARKER_SPACING = 7;

// What the chart says of the rounds it draws: "9 of 18 checked rounds (complete 18-hole
// rounds only)"; empty without checked rounds.
std::string TrendCountNote(int drawn, int leftOut);

// Draws the points over the rectangle in the font; leftOut is the number of checked
// rounds without a complete score. Returns the layout that placed everything.
TrendLayout DrawTrendChart(HDC dc, const RECT& area, const std::vector<TrendPoint>& points,
                           int leftOut, HFONT font);

// Marks the point of the index over a chart drawn with the layout: a guide line through
// it, and its date, score, differential and average at the right of the legend line.
void DrawTrendSelection(HDC dc, const RECT& area, const TrendLayout& layout,
                        const std::vector<TrendPoint>& points, int index, HFONT font);
