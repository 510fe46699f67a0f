// The course editor: a modal dialog on the Courses view's course buffer (name, address,
// sync flag, unit of lengths, up to five tees). It never writes to the database.
#pragma once

#include <windows.h>

#include "records.h"

// In add mode the buffer is cleared first. Nonzero when the dialog ended with OK; the
// buffer then holds the finished course.
int CourseEditorDialog(HWND owner, CourseRecord* course, int addMode);
