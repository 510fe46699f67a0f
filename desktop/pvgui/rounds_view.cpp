// Rounds view. Until the round panel is built, the view is its list in the upper pane
// with its real columns and no rows; its record commands are not offered yet.
#include "rounds_view.h"

#include "lcreg.h"
#include "list_only_view.h"
#include "resources/resource.h"
#include "splitter.h"

namespace {
constexpr ListColumn COLUMNS[] = {
    {IDS_DATE, 90}, {IDS_SCORE, 40}, {IDS_COURSE, 200}, {IDS_COL_PLAYERS, 300}};
using View = ListOnlyView<LIST_ROUNDS, COLUMNS, sizeof COLUMNS / sizeof COLUMNS[0]>;
constexpr int DEFAULT_SPLIT = 333;
int g_split = DEFAULT_SPLIT;

int Create(HINSTANCE instance, HWND mainWindow) {
  g_split = ReadSplitSetting(SETTING_ROUND_SPLIT, DEFAULT_SPLIT);
  return View::Create(instance, mainWindow);
}
void Show() {
  View::Show();
  SetSplitterBarBelow(View::list);
}
void Layout(int left, int top, int right, int bottom, int header) {
  LayoutTwoPanes(View::list, nullptr, g_split, left, top, right, bottom, header);
}
void NewSplit(int perMille) { g_split = ClampSplitPerMille(perMille); }

TabView Operations() {
  TabView view = View::Operations();
  view.create = Create;
  view.show = Show;
  view.layout = Layout;
  view.newSplit = NewSplit;
  return view;
}
}  // namespace

const TabView RoundsTabView = Operations();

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
