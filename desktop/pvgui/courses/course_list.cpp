/*
 * Fills, sorts and selects the rows of the courses list. A row keeps its course's record id as
 * item data, and that id is the way back to the library; the column texts are for display only.
 * Filling sorts the records in memory before adding rows, while a later sort reads the records
 * again and reorders the existing rows through a callback. Both use the same key builder and
 * comparison, so they agree on the order. Since filling drops the selection, callers select again
 * by id or position afterwards.
 */
#include "course_list.h"

#include <commctrl.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "bounded_text.h"
#include "kit/record_list.h"
#include "lcwin.h"
#include "kit/row_images.h"

namespace {
struct Row {
  int id;
  int sync;
  std::string key;
  CourseRecord course;
};

int KeyOrder(const std::string& a, const std::string& b, int direction) {
  // A direction of -1 turns the order round: "B" against "A" gives 1, which becomes -1.
  return lstrcmpA(a.c_str(), b.c_str()) * direction;
}

void SetText(HWND list, int row, int column, std::string_view text) {
  // The macro wants a writable, null-terminated string, and a string_view promises neither.
  std::string copy(text);
  ListView_SetItemText(list, row, column, copy.data());
}

void AddRow(HWND list, int row, const CourseRecord& course) {
  std::string name(FieldText(course.name));
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
  item.iItem = row;
  item.pszText = name.data();
  item.iImage = SyncImage(course.syncFlag != 0);
  item.lParam = course.recordId;
  const int at = ListView_InsertItem(list, &item);
  // The other columns go to the index the list returned; without a row there is nothing to set
  // them on.
  if (at < 0) return;
  SetText(list, at, 1, FieldText(course.city));
  SetText(list, at, 2, FieldText(course.state));
}

// Keeps the list from repainting while many rows change.
struct RedrawOff {
  HWND list;
  explicit RedrawOff(HWND l) : list(l) { SendMessageA(list, WM_SETREDRAW, FALSE, 0); }
  ~RedrawOff() {
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    // Changes made while redraw was off were not painted, so the whole list is marked for painting
    // once it is on again.
    InvalidateRect(list, nullptr, TRUE);
  }
};

struct SortContext {
  std::unordered_map<int, std::string> keys;  // readable courses only
  int direction;
};

// The list passes the rows' item data here, so a and b are record ids, not row indexes.
int CALLBACK CompareRows(LPARAM a, LPARAM b, LPARAM context) {
  const auto* sort = reinterpret_cast<const SortContext*>(context);
  const auto first = sort->keys.find(static_cast<int>(a));
  const auto second = sort->keys.find(static_cast<int>(b));
  if (first == sort->keys.end() || second == sort->keys.end()) return 0;
  return KeyOrder(first->second, second->second, sort->direction);
}
}  // namespace

std::string CourseSortKey(const CourseRecord& course, int column) {
  std::string key;
  // The parts are joined from the widest group down: for column 2, state "TX", city "Austin" and
  // name "Lions" give "TXAustinLions".
  if (column == 2) key.append(FieldText(course.state));
  if (column >= 1) key.append(FieldText(course.city));
  key.append(FieldText(course.name));
  return key;
}

void FillCourseList(HWND list, const ColumnSort& sort) {
  if (!list) return;
  RedrawOff quiet(list);
  ListView_DeleteAllItems(list);
  std::vector<Row> rows;
  Row next{};
  for (int more = LcWinGetFirstRecord(RECORD_COURSE, &next.course); more;
       more = LcWinGetNextRecord(RECORD_COURSE, &next.course)) {
    next.id = next.course.recordId;
    next.key = CourseSortKey(next.course, sort.column);
    rows.push_back(next);
  }
  // Every row was just read, so this order is the one sorting the added rows gives.
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
    return KeyOrder(a.key, b.key, sort.direction) < 0;
  });
  // Lets the list allocate for all rows at once instead of growing as they are added.
  ListView_SetItemCount(list, static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) AddRow(list, static_cast<int>(i), rows[i].course);
}

void SortCourseList(HWND list, const ColumnSort& sort) {
  if (!list) return;
  SortContext context{{}, sort.direction};
  const int count = ListView_GetItemCount(list);
  // Keys are built before sorting starts, so the many comparisons look them up and do not read the
  // library.
  context.keys.reserve(static_cast<size_t>(count));
  CourseRecord course{};
  for (int row = 0; row < count; ++row) {
    const int id = CourseRowId(list, row);
    if (LcWinGetRecordByID(RECORD_COURSE, &course, id))
      context.keys.emplace(id, CourseSortKey(course, sort.column));
  }
  RedrawOff quiet(list);
  ListView_SortItems(list, CompareRows, reinterpret_cast<LPARAM>(&context));
}

int CourseRowId(HWND list, int row) { return ListRowId(list, row); }

void SetCourseRowSync(HWND list, int row, int syncFlag) {
  LVITEMA item{};
  item.mask = LVIF_IMAGE;
  item.iItem = row;
  item.iImage = SyncImage(syncFlag != 0);
  ListView_SetItem(list, &item);
  ListView_RedrawItems(list, row, row);
}

void SelectCourseRowById(HWND list, int id) {
  // A null list counts as empty, so the loop does not run.
  const int count = list ? ListView_GetItemCount(list) : 0;
  for (int row = 0; row < count; ++row) {
    if (id == -1 || CourseRowId(list, row) == id) {
      ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
      ListView_EnsureVisible(list, row, FALSE);
      return;
    }
  }
}

void SelectCourseRowByPosition(HWND list, int row) {
  if (!list) return;
  // After the last of five rows (index 4) is deleted, four remain and 4 becomes 3. In an empty
  // list 0 becomes -1, and the next line returns.
  if (row >= ListView_GetItemCount(list)) --row;
  if (row < 0 || row >= ListView_GetItemCount(list)) return;
  ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
  ListView_EnsureVisible(list, row, FALSE);
}
