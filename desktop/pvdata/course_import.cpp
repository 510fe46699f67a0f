// Course import: a course counts as already present when a live course has the same name,
// city and state (exact bytes); it is then left as it is and counted as ignored.
#include "course_import.h"

#include <string_view>

#include "bounded_text.h"
#include "exchange_reader.h"
#include "pvdata_batch.h"
#include "store.h"

int ImportCourseText(const char* text, size_t size, LcWinImportReport* report) {
  using namespace pvdata;
  *report = LcWinImportReport{0, 0, 0, LCWIN_IMPORT_NOT_STORED};
  if (!text || !StoreIsOpen() || StoreInBatch()) return 0;
  std::vector<int> changed;
  std::vector<CourseRecord> courses = ReadCourseExchangeText(std::string_view(text, size), &changed);
  if (courses.empty()) {
    report->problem = LCWIN_IMPORT_NO_COURSES;
    return 0;
  }
  if (!StoreBegin()) return 0;
  LcWinImportReport done{0, 0, 0, LCWIN_IMPORT_DONE};
  for (size_t i = 0; i < courses.size(); ++i) {
    CourseRecord& course = courses[i];
    if (StoreFindCourse(FieldText(course.name), FieldText(course.city), FieldText(course.state))) {
      ++done.ignored;
    } else if (StoreAdd(RECORD_COURSE, &course)) {
      ++done.added;
      done.changedNames += changed[i];
    } else {
      StoreRollback();
      return 0;
    }
  }
  if (!StoreCommit()) return 0;
  *report = done;
  return 1;
}

int PvDataImportCourseText(const char* text, size_t size, int* added, int* ignored) {
  LcWinImportReport report;
  const int ok = ImportCourseText(text, size, &report);
  if (added) *added = report.added;
  if (ignored) *ignored = report.ignored;
  return ok;
}

extern "C" {
int LCWIN_CALL PvDataBeginBatch(void) { return pvdata::StoreBegin() ? 1 : 0; }
int LCWIN_CALL PvDataCommitBatch(void) { return pvdata::StoreCommit() ? 1 : 0; }
void LCWIN_CALL PvDataRollbackBatch(void) { pvdata::StoreRollback(); }
}
