#include "stats_rounds_list.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "app_state.h"
#include "bounded_text.h"
#include "lcwin.h"
#include "res_text.h"
#include "resources/resource.h"
#include "stats/stats_columns.h"
#include "stats/stats_compute.h"
#include "util.h"

namespace {

constexpr int CHECK_IMAGE_SIZE = 15;
constexpr COLORREF CHECK_TRANSPARENT = RGB(0, 255, 0);
constexpr int UNCHECKED = 0;
constexpr int CHECKED = 1;

// What a sort compares, kept from the reload that listed the rows (any change to the
// records behind them reloads the list).
struct RoundKey {
  int32_t id;
  RecordTime start;
  int64_t score;  // as shown in the Score column
  bool courseKnown;
  std::array<char, sizeof(CourseRecord::name) + 1> course;
};

struct SortState {
  int column = 0;
  int direction = 1;
};

std::vector<RoundKey> g_keys;  // ordered by id
SortState g_sort;

const RoundKey* FindKey(LPARAM id) {
  auto it = std::lower_bound(g_keys.begin(), g_keys.end(), id,
                             [](const RoundKey& key, LPARAM value) { return key.id < value; });
  return it != g_keys.end() && it->id == id ? &*it : nullptr;
}

int OrderOf(bool firstAhead, int direction) { return firstAhead ? -direction : direction; }

int CALLBACK CompareRounds(LPARAM first, LPARAM second, LPARAM sortState) {
  const SortState& sort = *reinterpret_cast<const SortState*>(sortState);
  const RoundKey* a = FindKey(first);
  const RoundKey* b = FindKey(second);
  if (!a || !b) return 0;
  switch (sort.column) {
    case 0:
      return a->start == b->start ? 0 : OrderOf(a->start > b->start, sort.direction);
    case 1:
      return a->score == b->score ? 0 : OrderOf(a->score > b->score, sort.direction);
    case 2:
      if (!a->courseKnown || !b->courseKnown) return 0;
      return lstrcmpA(a->course.data(), b->course.data()) * sort.direction;
    default: return 0;
  }
}

void Sort(HWND list) {
  SendMessageA(list, LVM_SORTITEMS, reinterpret_cast<WPARAM>(&g_sort),
               reinterpret_cast<LPARAM>(CompareRounds));
}

int FirstSlotOf(int playerId, const RoundRecord& round) {
  for (int slot = 0; slot < ROUND_MAX_PLAYERS; ++slot)
    if (round.players[slot].playerId == playerId) return slot;
  return -1;
}

int64_t SlotStrokes(const RoundPlayer& player) {
  int64_t sum = 0;
  for (int strokes : player.strokes) sum += strokes;
  return sum;
}

void AppendRow(HWND list, const RoundKey& key) {
  std::array<char, 32> date;
  FormatRecordDate(date.data(), static_cast<int>(date.size()), key.start);
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
  item.iItem = INT_MAX;  // at the end
  item.pszText = date.data();
  item.iImage = CHECKED;
  item.lParam = key.id;
  const int index = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0,
                                                  reinterpret_cast<LPARAM>(&item)));
  if (index < 0) return;
  std::array<char, 24> score;
  std::snprintf(score.data(), score.size(), "%lld", static_cast<long long>(key.score));
  std::array<char, 64> course;
  if (key.courseKnown)
    CopyText(course.data(), course.size(), key.course.data());
  else
    LoadResText(IDS_STATS_UNKNOWN_COURSE, course.data(), static_cast<int>(course.size()));
  ListView_SetItemText(list, index, 1, score.data());
  ListView_SetItemText(list, index, 2, course.data());
}

int ImageOf(HWND list, int index, LPARAM* data) {
  LVITEMA item{};
  item.mask = LVIF_IMAGE | LVIF_PARAM;
  item.iItem = index;
  if (!SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return UNCHECKED;
  if (data) *data = item.lParam;
  return item.iImage;
}

void SetImage(HWND list, int index, int image) {
  LVITEMA item{};
  item.mask = LVIF_IMAGE;
  item.iItem = index;
  item.iImage = image;
  SendMessageA(list, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

void InitRoundsList(HWND list) {
  g_sort = SortState{};  // each new view starts on the date, newest first
  g_keys.clear();
  ListView_SetExtendedListViewStyle(list, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  HIMAGELIST checks = ImageList_LoadBitmap(AppInstance(), MAKEINTRESOURCEA(IDB_CHECKBOXES),
                                           CHECK_IMAGE_SIZE, 0, CHECK_TRANSPARENT);
  if (checks) ListView_SetImageList(list, checks, LVSIL_SMALL);  // the list destroys it
  InsertStatsColumns(list, RoundsColumns, STATS_ROUNDS_COLUMNS);
}

void FillRoundsList(HWND list, int playerId) {
  ListView_DeleteAllItems(list);
  g_keys.clear();
  RoundRecord round;
  CourseRecord course;
  bool anyRound = false;
  for (int ok = LcWinGetFirstRecord(RECORD_ROUND, &round); ok;
       ok = LcWinGetNextRecord(RECORD_ROUND, &round)) {
    anyRound = true;
    const int slot = FirstSlotOf(playerId, round);
    if (slot < 0) continue;
    RoundKey key{};
    key.id = round.recordId;
    key.start = round.startTime;
    key.score = SlotStrokes(round.players[slot]);
    key.courseKnown = LcWinGetRecordByID(RECORD_COURSE, &course, round.courseId) != 0;
    // The course is read once for the count and the row.
    if (key.courseKnown) {
      StatsAddRoundOnCourse(playerId, round, course);
      CopyText(key.course.data(), key.course.size(), FieldText(course.name));
    }
    AppendRow(list, key);
    g_keys.push_back(key);
  }
  std::stable_sort(g_keys.begin(), g_keys.end(),
                   [](const RoundKey& a, const RoundKey& b) { return a.id < b.id; });
  if (anyRound) Sort(list);
}

void CountCheckedRounds(HWND list, int playerId) {
  RoundRecord round;
  const int count = ListView_GetItemCount(list);
  for (int i = 0; i < count; ++i) {
    LPARAM id = 0;
    if (ImageOf(list, i, &id) == UNCHECKED || id == 0) continue;
    if (LcWinGetRecordByID(RECORD_ROUND, &round, static_cast<int>(id)))
      StatsAddRound(playerId, round);
  }
}

void ChangeChecks(HWND list, CheckChange change) {
  const bool all = change == CHECK_ALL || change == UNCHECK_ALL;
  for (int i = ListView_GetNextItem(list, -1, all ? LVNI_ALL : LVNI_SELECTED); i >= 0;
       i = ListView_GetNextItem(list, i, all ? LVNI_ALL : LVNI_SELECTED)) {
    int image = change == CHECK_ALL || change == CHECK_SELECTED ? CHECKED : UNCHECKED;
    if (change == FLIP_SELECTED) image = ImageOf(list, i, nullptr) == UNCHECKED ? CHECKED : UNCHECKED;
    SetImage(list, i, image);
  }
}

void SortRoundsListBy(HWND list, int column) {
  if (column == g_sort.column)
    g_sort.direction = -g_sort.direction;
  else
    g_sort.column = column;
  Sort(list);
}

bool OnCheckBox(POINT point) { return point.x <= CHECK_IMAGE_SIZE; }
