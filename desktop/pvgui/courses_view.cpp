// Courses view. Until the courses list and the course card are built, the view is its list
// with its real columns and no rows; its record commands are not offered yet.
#include "courses_view.h"

#include "list_only_view.h"
#include "resources/resource.h"

namespace {
constexpr ListColumn COLUMNS[] = {{IDS_COL_NAME, 200}, {IDS_COL_CITY, 200}, {IDS_COL_STATE, 65}};
using View = ListOnlyView<LIST_COURSES, COLUMNS, sizeof COLUMNS / sizeof COLUMNS[0]>;
}  // namespace

const TabView CoursesTabView = View::Operations();

int CoursesSelectedIds(int* ids, int maxCount) { return ListSelectedIds(View::list, ids, maxCount); }
