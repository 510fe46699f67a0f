// The tee editor: a modal dialog on one tee of the course buffer (name, ratings, slopes,
// and the par, length and handicap of the 18 holes). Opened by the course editor.
#pragma once

#include <windows.h>

#include "records.h"

// roundsOnCourse: rounds that play the course, or 0 for a tee just added; emptying the
// name of a tee that rounds may use asks first. Nonzero when the dialog ended with OK.
int TeeEditorDialog(HWND owner, CourseRecord* course, int tee, int roundsOnCourse);
