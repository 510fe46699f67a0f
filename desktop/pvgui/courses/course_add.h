// A new course through the course editor, stored: the add the Courses view and the
// round editor's New button share.
#pragma once

#include <windows.h>

#include "records.h"

// Runs the course editor in add mode on the buffer, owned by the owner window, and adds
// the finished course to the database. Returns the new course's record id, or 0 when the
// editor was cancelled or the add failed.
int AddCourseRecord(HWND owner, CourseRecord* buffer);
