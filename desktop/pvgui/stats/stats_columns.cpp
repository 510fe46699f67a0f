/*
 * Holds the fixed column sets of three statistics lists and inserts a set into a list view.
 * InsertStatsColumns loads each title by its string id and scales the width for the window's DPI
 * at that moment; nothing here rescales it later.
 */
#include "stats_columns.h"

#include <commctrl.h>

#include <array>

#include "kit/dpi_scale.h"
#include "kit/res_text.h"
#include "kit/ui_font.h"
#include "resources/resource.h"

// The position in each array becomes the sub-item index, so code that fills the rows must follow
// this order.
const StatsColumn RoundsColumns[STATS_ROUNDS_COLUMNS] = {
    {IDS_DATE, 48, LVCFMT_LEFT}, {IDS_SCORE, 32, LVCFMT_RIGHT}, {IDS_COURSE, 160, LVCFMT_LEFT}};

const StatsColumn ScoreColumns[STATS_TABLE_COLUMNS] = {
    {IDS_SCORE_STATISTICS, 80, LVCFMT_LEFT}, {IDS_DATE, 40, LVCFMT_LEFT},
    {IDS_PAR, 30, LVCFMT_RIGHT},             {IDS_SCORE, 30, LVCFMT_RIGHT},
    {IDS_VS_PAR, 30, LVCFMT_RIGHT},          {IDS_COURSE, 160, LVCFMT_LEFT}};

const StatsColumn PerfColumns[STATS_TABLE_COLUMNS] = {
    {IDS_PERFORMANCE_STATISTICS, 90, LVCFMT_LEFT}, {IDS_PAR_3, 30, LVCFMT_RIGHT},
    {IDS_PAR_4, 30, LVCFMT_RIGHT},                 {IDS_PAR_5, 30, LVCFMT_RIGHT},
    {IDS_ALL, 30, LVCFMT_RIGHT},                   {IDS_ALL_GRAPH, 80, LVCFMT_LEFT}};

void InsertStatsColumns(HWND list, const StatsColumn* columns, int count) {
  const UINT dpi = WindowDpi(list);
  for (int i = 0; i < count; ++i) {
    // One buffer per pass is enough, because the list view copies the title while handling the
    // message.
    std::array<char, 64> title;
    LoadResText(columns[i].titleId, title.data(), static_cast<int>(title.size()));
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = columns[i].format;
    column.cx = DialogXToPixelsForDpi(columns[i].widthDu, dpi);
    column.pszText = title.data();
    column.iSubItem = i;
    SendMessageA(list, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
  }
}
