// Helpers of the courses suites: keys typed into dialog controls, the rows of the
// courses list, courses and rounds made through the library.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "records.h"
#include "shell_test_support.h"

// Replaces the control's text by typing: select all, then one WM_CHAR per character,
// so the control's own rules (text limit, digits only) apply as they do to a user.
void TypeText(HWND dialog, int id, const std::string& text);
// A step that answers a message box of this thread: records its text, presses button.
DialogStep AnswerBox(const char* caption, std::string* text, int button);

// Column 0 texts of the list, top to bottom.
std::vector<std::string> ColumnTexts(HWND list, int column = 0);
std::vector<int> SelectedRows(HWND list);
int RowId(HWND list, int row);
void SelectOnly(HWND list, const std::vector<int>& rows);

// A course with `tees` tees named "Tee1".. and recognisable values; not yet stored.
CourseRecord TestCourse(const char* name, int tees);
int StoreCourse(CourseRecord course);
// A round on the course, with the owner on the tee.
int StoreRound(int courseId, int tee = 0);
// The visible course card of the main window (class PinvaleScoreCard), or null.
HWND VisibleCard(HWND mainWindow);
