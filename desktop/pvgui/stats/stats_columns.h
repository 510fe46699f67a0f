// Columns of the Statistics tab's three lists: titles from the string table, widths in
// dialog units, fixed at creation.
#pragma once

#include <windows.h>

struct StatsColumn {
  UINT titleId;
  int widthDu;
  int format;  // LVCFMT_LEFT or LVCFMT_RIGHT
};

constexpr int STATS_ROUNDS_COLUMNS = 3;
constexpr int STATS_TABLE_COLUMNS = 6;

extern const StatsColumn RoundsColumns[STATS_ROUNDS_COLUMNS];
extern const StatsColumn ScoreColumns[STATS_TABLE_COLUMNS];
extern const StatsColumn PerfColumns[STATS_TABLE_COLUMNS];

// Inserts the columns in order, each with its position as its sub-item index.
void InsertStatsColumns(HWND list, const StatsColumn* columns, int count);
