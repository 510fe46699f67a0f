/*
 * Runs the editor before storing anything, so a cancelled editor leaves the database as it was.
 */
#include "course_add.h"

#include "course_editor.h"
#include "lcwin.h"
#include "shell/database_open.h"

int AddCourseRecord(HWND owner, CourseRecord* buffer) {
  if (!buffer || !CourseEditorDialog(owner, buffer, 1)) return 0;
  if (!LcWinNewRecord(RECORD_COURSE, buffer)) {
    ReportReadOnlyDatabase(owner);
    return 0;
  }
  return buffer->recordId;
}
