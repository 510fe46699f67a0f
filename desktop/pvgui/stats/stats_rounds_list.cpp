#include "stats_rounds_list.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "shell/app_state.h"
#include "bounded_text.h"
#include "lcwin.h"
#include "core/player_rounds.h"
#include "core/round_group.h"
#include "kit/art_images.h"
#include "kit/dpi_scale.h"
#include "kit/res_text.h"
#include "kit/ui_font.h"
#include "resources/resource.h"
#include "stats/stats_columns.h"
#include "stats/stats_compute.h"
#include "core/column_sort.h"
#include "core/util.h"

namespace {

constexpr int CHECK_IMAGE_SIZE = 15;  // at 16 pixels
constexpr COLORREF CHECK_TRANSPARENT = RGB(0, 255, 0);
constexpr int UNCHECKED = 0;
constexpr int CHECKED = 1;

// One listed round. The list holds no items of its own (it asks for every text, image
// and id), so a reload is a count and not thousands of insertions. The sort keys are
// kept from the reload that listed the rows: any change to the records behind them
// reloads the list.
struct RoundRow {
  int32_t id;
  RecordTime start;
  int64_t score;  // as shown in the Score column
  bool courseKnown;
  bool checked;
  bool selected;  // only while a sort moves the rows
  std::array<char, sizeof(CourseRecord::name) + 1> course;
};

std::vector<RoundRow> g_rows;  // in list order
ColumnSort g_sort;

int OrderOf(bool firstAhead, int direction) { return firstAhead ? -direction : direction; }

// Like a list's own sort: negative when a goes first, 0 when the two are equal.
int Compare(const RoundRow& a, const RoundRow& b) {
  switch (g_sort.column) {
    case 0: return a.start == b.start ? 0 : OrderOf(a.start > b.start, g_sort.direction);
    case 1: return a.score == b.score ? 0 : OrderOf(a.score > b.score, g_sort.direction);
    case 2:
      if (!a.courseKnown || !b.courseKnown) return 0;  // an unknown course equals any
      return lstrcmpA(a.course.data(), b.course.data()) * g_sort.direction;
    default: return 0;
  }
}

// A stable merge sort: it only ever asks whether the right one goes strictly first,
// so "equal to anything" keeps its place without upsetting the order of the rest.
void SortRows() {
  std::vector<RoundRow> buffer(g_rows.size());
  const size_t n = g_rows.size();
  for (size_t width = 1; width < n; width *= 2) {
    for (size_t low = 0; low < n; low += 2 * width) {
      const size_t mid = low + width < n ? low + width : n;
      const size_t high = low + 2 * width < n ? low + 2 * width : n;
      size_t i = low, j = mid, k = low;
      while (i < mid && j < high) buffer[k++] = Compare(g_rows[j], g_rows[i]) < 0 ? g_rows[j++] : g_rows[i++];
      while (i < mid) buffer[k++] = g_rows[i++];
      while (j < high) buffer[k++] = g_rows[j++];
    }
    g_rows.swap(buffer);
  }
}

int64_t SlotStrokes(const RoundPlayer& player) {
  int64_t sum = 0;
  for (int strokes : player.strokes) sum += strokes;
  return sum;
}

bool Valid(int index) { return index >= 0 && static_cast<size_t>(index) < g_rows.size(); }

void CellText(const RoundRow& row, int column, char* text, int size) {
  if (!text || size <= 0) return;
  switch (column) {
    case 0: FormatRecordDate(text, size, row.start); break;
    case 1: std::snprintf(text, static_cast<size_t>(size), "%lld", static_cast<long long>(row.score)); break;
    case 2:
      if (row.courseKnown)
        CopyText(text, static_cast<size_t>(size), row.course.data());
      else
        LoadResText(IDS_STATS_UNKNOWN_COURSE, text, size);
      break;
    default: text[0] = 0; break;
  }
}

// A shown list redraws its scroll bars at once for a new count (under Wine that is
// most of a reload); a hidden one leaves them to the repaint that follows.
void ShowCount(HWND list) {
  const bool shown = IsWindowVisible(list) != 0;
  const bool focused = GetFocus() == list;
  if (shown) ShowWindow(list, SW_HIDE);
  SendMessageA(list, LVM_SETITEMCOUNT, g_rows.size(), 0);
  if (shown) ShowWindow(list, SW_SHOWNA);
  if (focused) SetFocus(list);
  InvalidateRect(list, nullptr, TRUE);
}

}  // namespace

void InitRoundsList(HWND list) {
  g_sort = ColumnSort{};  // each new view starts on the date, newest first
  g_rows.clear();
  ListView_SetExtendedListViewStyle(list, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  SetRoundsListDpi(list, WindowDpi(list));
  InsertStatsColumns(list, RoundsColumns, STATS_ROUNDS_COLUMNS);
}

void SetRoundsListDpi(HWND list, UINT dpi) {
  SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(MessageFontForDpi(dpi)), FALSE);
  // The list destroys the image list it holds; one it gives up is destroyed here.
  HIMAGELIST checks = LoadArtImages(IDB_CHECKBOXES, CHECK_IMAGE_SIZE, dpi, CHECK_TRANSPARENT);
  if (HIMAGELIST old = ListView_SetImageList(list, checks, LVSIL_SMALL)) ImageList_Destroy(old);
}

void FillRoundsList(HWND list, int playerId) {
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  g_rows.clear();
  RoundRecord round;
  CourseRecord course;
  // The player's rounds from the library's list of them, in its order: not a walk over
  // every round of the database.
  for (int id : PlayerRoundIds(playerId)) {
    if (!LcWinGetRecordByID(RECORD_ROUND, &round, id)) continue;
    const int slot = PlayerSlot(round, playerId);
    if (slot < 0) continue;
    RoundRow row{};
    row.id = round.recordId;
    row.start = round.startTime;
    row.score = SlotStrokes(round.players[slot]);
    row.checked = true;
    row.courseKnown = LcWinGetRecordByID(RECORD_COURSE, &course, round.courseId) != 0;
    // The course is read once for the count and the row.
    if (row.courseKnown) {
      StatsAddRoundOnCourse(playerId, round, course);
      CopyText(row.course.data(), row.course.size(), FieldText(course.name));
    }
    g_rows.push_back(row);
  }
  SortRows();
  ShowCount(list);
}

std::vector<int32_t> CheckedRoundIds() {
  std::vector<int32_t> ids;
  for (const RoundRow& row : g_rows)
    if (row.checked && row.id != 0) ids.push_back(row.id);
  return ids;
}

void CountCheckedRounds(int playerId) {
  RoundRecord round;
  for (const RoundRow& row : g_rows) {
    if (!row.checked || row.id == 0) continue;
    if (LcWinGetRecordByID(RECORD_ROUND, &round, row.id)) StatsAddRound(playerId, round);
  }
}

void ChangeChecks(HWND list, CheckChange change) {
  const bool all = change == CHECK_ALL || change == UNCHECK_ALL;
  for (int i = ListView_GetNextItem(list, -1, all ? LVNI_ALL : LVNI_SELECTED); Valid(i);
       i = ListView_GetNextItem(list, i, all ? LVNI_ALL : LVNI_SELECTED)) {
    RoundRow& row = g_rows[static_cast<size_t>(i)];
    if (change == FLIP_SELECTED)
      row.checked = !row.checked;
    else
      row.checked = change == CHECK_ALL || change == CHECK_SELECTED;
  }
  InvalidateRect(list, nullptr, FALSE);
}

void SortRoundsListBy(HWND list, int column) {
  g_sort.Click(column);
  // The selection belongs to the rounds, not to the places they leave.
  const int focus = ListView_GetNextItem(list, -1, LVNI_FOCUSED);
  const int32_t focusId = Valid(focus) ? g_rows[static_cast<size_t>(focus)].id : 0;
  for (size_t i = 0; i < g_rows.size(); ++i)
    g_rows[i].selected = ListView_GetItemState(list, static_cast<int>(i), LVIS_SELECTED) != 0;
  SortRows();
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  for (size_t i = 0; i < g_rows.size(); ++i) {
    UINT state = g_rows[i].selected ? LVIS_SELECTED : 0;
    if (focusId != 0 && g_rows[i].id == focusId) state |= LVIS_FOCUSED;
    if (state) ListView_SetItemState(list, static_cast<int>(i), state, state);
  }
  InvalidateRect(list, nullptr, FALSE);
}

void RoundsListItem(NMLVDISPINFOA* info) {
  LVITEMA& item = info->item;
  if (!Valid(item.iItem)) return;
  const RoundRow& row = g_rows[static_cast<size_t>(item.iItem)];
  if (item.mask & LVIF_TEXT) CellText(row, item.iSubItem, item.pszText, item.cchTextMax);
  if ((item.mask & LVIF_IMAGE) && item.iSubItem == 0) item.iImage = row.checked ? CHECKED : UNCHECKED;
  if (item.mask & LVIF_PARAM) item.lParam = row.id;
}

int RoundsListRoundId(int row) { return Valid(row) ? g_rows[static_cast<size_t>(row)].id : 0; }

int RoundsListFullWidth(HWND list) {
  const UINT dpi = WindowDpi(list);
  int width = 2 * SystemMetricForDpi(SM_CXEDGE, dpi) + SystemMetricForDpi(SM_CXVSCROLL, dpi);
  for (int i = 0; i < STATS_ROUNDS_COLUMNS; ++i) width += ListView_GetColumnWidth(list, i);
  return width;
}

bool OnCheckBox(HWND list, POINT point) {
  return point.x <= ArtExtentForDpi(CHECK_IMAGE_SIZE, WindowDpi(list));
}
