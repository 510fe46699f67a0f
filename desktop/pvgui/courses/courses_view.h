// What the Courses view offers beyond its tab operations.
#pragma once

#include <windows.h>

// The Courses view's add with the given owner (null: the main window): a new course
// through the course editor, then selected in the list; returns the new course's record
// id, or 0 when none was added.
int CoursesAddCourse(HWND owner);
