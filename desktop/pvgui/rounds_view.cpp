// Rounds view. Until the rounds list and the round panel are built, the view is its list
// with its real columns and no rows; its record commands are not offered yet.
#include "rounds_view.h"

#include "list_only_view.h"
#include "resources/resource.h"

namespace {
constexpr ListColumn COLUMNS[] = {
    {IDS_DATE, 90}, {IDS_SCORE, 40}, {IDS_COURSE, 200}, {IDS_COL_PLAYERS, 300}};
using View = ListOnlyView<LIST_ROUNDS, COLUMNS, sizeof COLUMNS / sizeof COLUMNS[0]>;
}  // namespace

const TabView RoundsTabView = View::Operations();

int RoundsNextSelected(int after, int* recordId) {
  if (recordId) *recordId = 0;
  if (!View::list) return -1;
  const int item = ListView_GetNextItem(View::list, after, LVNI_SELECTED);
  if (item < 0) return -1;
  LVITEMA row{};
  row.mask = LVIF_PARAM;
  row.iItem = item;
  if (recordId && ListView_GetItem(View::list, &row)) *recordId = static_cast<int>(row.lParam);
  return item;
}
