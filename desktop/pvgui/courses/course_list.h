// The courses list's rows: filling it from the library, the three sort keys compared in
// the system's case-sensitive order, and selecting a row after a change.
#pragma once

#include <windows.h>

#include <string>

#include "core/column_sort.h"
#include "records.h"

// Columns: 0 name, 1 city and name, 2 state, city and name.
constexpr int COURSE_COLUMN_COUNT = 3;

// The key a column sorts by: name; city then name; state, city then name.
std::string CourseSortKey(const CourseRecord& course, int column);

// Deletes every row, adds one per course in library order and sorts them.
void FillCourseList(HWND list, const ColumnSort& sort);
// Sorts the rows; each course is read once by the id of its row, and a row whose
// course cannot be read compares as equal to every other row.
void SortCourseList(HWND list, const ColumnSort& sort);

// The record id a row holds, or 0.
int CourseRowId(HWND list, int row);
// Shows the sync picture on the row, or none.
void SetCourseRowSync(HWND list, int row, int syncFlag);

// Selects the first row that holds the id (any row for -1) and scrolls it into view.
void SelectCourseRowById(HWND list, int id);
// Selects the row at the index, or the one before it when the index is past the end.
void SelectCourseRowByPosition(HWND list, int row);
