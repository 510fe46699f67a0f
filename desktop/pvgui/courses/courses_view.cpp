// Courses view (tab 2): the courses list above, the selected course's card below, with
// the course and tee editors behind add and edit.
#include "courses_view.h"

#include <commctrl.h>

#include <vector>

#include "bounded_text.h"
#include "course_add.h"
#include "course_editor.h"
#include "course_list.h"
#include "lcreg.h"
#include "lcwin.h"
#include "shell/app_state.h"
#include "shell/database_open.h"
#include "print/print_job.h"
#include "print/print_rows.h"
#include "kit/record_list.h"
#include "kit/message_box.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "scorecard/scorecard.h"
#include "kit/splitter.h"
#include "stats/stats_view.h"
#include "shell/tab_view.h"

namespace {
constexpr ListColumn COLUMNS[COURSE_COLUMN_COUNT] = {
    {IDS_COL_NAME, 200}, {IDS_COL_CITY, 200}, {IDS_COL_STATE, 65}};
// In thousandths, the unit NewSplit takes, so 500 is one half.
constexpr int DEFAULT_SPLIT = 500;

// Both handles are null before Create and again after Destroy.
HWND g_list;
HWND g_card;
int g_split = DEFAULT_SPLIT;
ColumnSort g_sort;
// Shared by add and edit. Edit loads the record into it before the dialog opens, so nothing left
// from an earlier use shows up there.
CourseRecord g_buffer;  // the record the editors fill

// Starting from -1 searches from the first row. The result is -1 when nothing is selected or there
// is no list, which ends the callers' loops at once.
int FirstSelectedRow() { return g_list ? ListView_GetNextItem(g_list, -1, LVNI_SELECTED) : -1; }

// Only a single selected row puts a course on the card; with none or several the card is given id
// 0.
void SelectionChanged() {
  if (!g_list || !g_card) return;
  if (ListView_GetSelectedCount(g_list) != 1) {
    ShowCourseOnCard(g_card, 0);
    return;
  }
  CourseRecord course{};
  const int id = CourseRowId(g_list, FirstSelectedRow());
  if (LcWinGetRecordByID(RECORD_COURSE, &course, id)) ShowCourseOnCard(g_card, id);
}

// Fills the list and selects the course, then shows it on the card; the shell only
// passes the selection on while this tab is the current one.
void FillAndSelect(int id) {
  // Filling deletes the rows and their selection with them, so selecting by id has to come second
  // and the card last.
  FillCourseList(g_list, g_sort);
  SelectCourseRowById(g_list, id);
  SelectionChanged();
}

int Create(HINSTANCE instance, HWND mainWindow) {
  g_sort = ColumnSort{};  // a new view starts sorted by name, ascending
  g_list = CreateRecordList(mainWindow, LIST_COURSES, COLUMNS, COURSE_COLUMN_COUNT);
  CreateScoreCard(instance, mainWindow, &g_card);
  if (g_list && g_card) FillCourseList(g_list, g_sort);
  g_split = ReadSplitSetting(SETTING_COURSE_SPLIT, DEFAULT_SPLIT);
  // Zero when either window is missing. Destroy tests each handle by itself, so it also copes with
  // only one having been created.
  return g_list && g_card;
}

void Destroy() {
  if (g_list) {
    // The widths are read from the live list, so this must come before DestroyWindow.
    StoreRecordListWidths(g_list, LIST_COURSES, COURSE_COLUMN_COUNT);
    DestroyWindow(g_list);
  }
  if (g_card) DestroyWindow(g_card);
  g_list = g_card = nullptr;
}

void Show() {
  if (g_card) ShowWindow(g_card, SW_SHOW);
  if (!g_list) return;
  ShowWindow(g_list, SW_SHOW);
  // Makes sure a list with rows has a selection, so that the call to SelectionChanged below has a
  // course for the card.
  if (ListView_GetSelectedCount(g_list) == 0 && ListView_GetItemCount(g_list) > 0)
    ListView_SetItemState(g_list, 0, LVIS_SELECTED, LVIS_SELECTED);
  ListView_EnsureVisible(g_list, 0, FALSE);
  SetFocus(g_list);
  SetSplitterBarBelow(g_list);
  SelectionChanged();
}

void Hide() {
  if (g_list) ShowWindow(g_list, SW_HIDE);
  if (g_card) ShowWindow(g_card, SW_HIDE);
}

void Layout(int left, int top, int right, int bottom, int header) {
  LayoutTwoPanes(g_list, g_card, g_split, left, top, right, bottom, header);
}

// Only stores the value; the panes move at the next Layout.
void NewSplit(int perMille) { g_split = ClampSplitPerMille(perMille); }

// The card measures itself in its font at the new dpi when it is laid out next.
void DpiChanged(UINT fromDpi, UINT toDpi) {
  RecordListDpiChanged(g_list, fromDpi, toDpi);
}

void Refresh() {
  // The refill drops the selection and nothing is selected again here, so the card is reset to
  // match.
  if (g_card) ShowCourseOnCard(g_card, 0);
  FillCourseList(g_list, g_sort);
}

int AddCourse(HWND owner) {
  const int id = AddCourseRecord(owner ? owner : MainWindow(), &g_buffer);
  // An id of 0 means no course was added, and the list keeps its rows and selection.
  if (id) FillAndSelect(id);
  return id;
}

void Add() { AddCourse(nullptr); }

// Works on the first selected row even when several are selected. The dialog changes only the
// buffer, so cancelling leaves the library and the list as they were.
void Edit() {
  const int row = FirstSelectedRow();
  if (row < 0) return;
  if (!LcWinGetRecordByID(RECORD_COURSE, &g_buffer, CourseRowId(g_list, row))) return;
  if (!CourseEditorDialog(MainWindow(), &g_buffer, 0)) return;
  if (!LcWinUpdateRecord(RECORD_COURSE, &g_buffer, 1)) {
    ReportReadOnlyDatabase(MainWindow());
    return;
  }
  // The list is filled anew rather than patched, because a changed name, city or state can move
  // the row; the id finds it again wherever it lands.
  FillAndSelect(g_buffer.recordId);
  // Course names appear in the rounds list and the statistics tab.
  if (RoundsTabView.refresh) RoundsTabView.refresh();
  StatsViewRefresh();
}

void ReportCourseInUse(int id) {
  CourseRecord course{};
  if (LcWinGetRecordByID(RECORD_COURSE, &course, id))
    ShowFilledMessage(g_list, IDS_COURSE_IN_USE, FieldText(course.name), MB_OK | MB_ICONWARNING);
  else
    ShowFilledMessage(g_list, IDS_COURSE_IN_USE_UNNAMED, "", MB_OK | MB_ICONWARNING);
}

// Deletes the selected courses in three steps: note their ids, mark each one deleted, then rebuild
// the list once.
void Remove() {
  const int selected = g_list ? static_cast<int>(ListView_GetSelectedCount(g_list)) : 0;
  if (selected == 0) return;
  if (SettingsReadConfirmDeletes()) {
    const UINT question = selected == 1 ? IDS_COURSE_DELETE_ONE : IDS_COURSE_DELETE_MANY;
    if (ShowFilledMessage(g_list, question, "", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  }
  std::vector<int> ids;
  int lastRow = -1;
  for (int row = FirstSelectedRow(); row >= 0;
       row = ListView_GetNextItem(g_list, row, LVNI_SELECTED)) {
    ids.push_back(CourseRowId(g_list, row));
    // Ends up as the index of the lowest selected row, since the loop runs down the list.
    lastRow = row;
  }
  for (int id : ids) {
    if (LcWinMarkRecordDeleted(RECORD_COURSE, id)) continue;
    // A read-only database would refuse the remaining courses too, so the loop stops after one
    // message. Any other refusal is reported for that course and the loop goes on.
    if (ReportReadOnlyDatabase(g_list)) break;
    ReportCourseInUse(id);
  }
  FillCourseList(g_list, g_sort);
  // With row 3 of six deleted, the course that followed it now sits at index 3 and becomes the
  // selected one.
  SelectCourseRowByPosition(g_list, lastRow);
  SelectionChanged();
}

// Flips each selected course by its own flag: a selection holding 1 and 0 becomes 0 and 1.
void ToggleSync() {
  for (int row = FirstSelectedRow(); row >= 0;
       row = ListView_GetNextItem(g_list, row, LVNI_SELECTED)) {
    CourseRecord course{};
    if (!LcWinGetRecordByID(RECORD_COURSE, &course, CourseRowId(g_list, row))) return;
    course.syncFlag = course.syncFlag ? 0 : 1;
    if (!LcWinUpdateRecord(RECORD_COURSE, &course, 1)) {
      if (ReportReadOnlyDatabase(g_list)) return;
      continue;
    }
    // Changes only the picture. The flag is no part of a sort key, so the order holds, and the
    // selection this loop walks through stays intact.
    SetCourseRowSync(g_list, row, course.syncFlag);
  }
}

void Print() {
  // The callback receives a row index and reads the full record by the row's id; a course that
  // cannot be read is skipped.
  PrintListRows(MainWindow(), GetResString(IDS_PRINT_COURSES), g_list, [](int row) {
    CourseRecord course{};
    if (LcWinGetRecordByID(RECORD_COURSE, &course, CourseRowId(g_list, row))) PrintCourse(course);
  });
}

void Sort(int column) {
  if (column < 0 || column >= COURSE_COLUMN_COUNT) return;
  // The choice is kept in g_sort, so later refills use the same order.
  g_sort.Click(column);
  SortCourseList(g_list, g_sort);
}

int SelectedCount() { return ListSelectedCount(g_list); }
int ItemCount() { return ListItemCount(g_list); }
HWND List() { return g_list; }
int NextSelected(int after, int* recordId) { return ListNextSelected(g_list, after, recordId); }
}  // namespace

const TabView CoursesTabView = [] {
  // Value-initialised, so an operation not assigned below stays null; Edit tests
  // RoundsTabView.refresh for that before calling it.
  TabView view{};
  view.create = Create;
  view.destroy = Destroy;
  view.show = Show;
  view.hide = Hide;
  view.layout = Layout;
  view.refresh = Refresh;
  view.add = Add;
  view.edit = Edit;
  view.remove = Remove;
  view.toggleSync = ToggleSync;
  view.print = Print;
  view.sort = Sort;
  view.selectionChanged = SelectionChanged;
  view.selectedCount = SelectedCount;
  view.itemCount = ItemCount;
  view.doubleClick = Edit;
  view.list = List;
  view.nextSelected = NextSelected;
  view.newSplit = NewSplit;
  view.dpiChanged = DpiChanged;
  return view;
}();

int CoursesAddCourse(HWND owner) { return AddCourse(owner); }
