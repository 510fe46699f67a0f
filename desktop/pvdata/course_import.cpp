// Course import: a course counts as already present when a live course has the same name,
// city and state (exact bytes); it is then left as it is and counted as ignored.
#include <string_view>

#include "bounded_text.h"
#include "exchange_reader.h"
#include "pvdata_batch.h"
#include "store.h"

int PvDataImportCourseText(const char* text, size_t size, int* added, int* ignored) {
  using namespace pvdata;
  if (added) *added = 0;
  if (ignored) *ignored = 0;
  if (!text || !StoreIsOpen() || StoreInBatch()) return 0;
  std::vector<CourseRecord> courses = ReadCourseExchangeText(std::string_view(text, size));
  if (courses.empty() || !StoreBegin()) return 0;
  int newCount = 0;
  int oldCount = 0;
  for (CourseRecord& course : courses) {
    if (StoreFindCourse(FieldText(course.name), FieldText(course.city), FieldText(course.state))) {
      ++oldCount;
    } else if (StoreAdd(RECORD_COURSE, &course)) {
      ++newCount;
    } else {
      StoreRollback();
      return 0;
    }
  }
  if (!StoreCommit()) return 0;
  if (added) *added = newCount;
  if (ignored) *ignored = oldCount;
  return 1;
}

extern "C" {
int LCWIN_CALL PvDataBeginBatch(void) { return pvdata::StoreBegin() ? 1 : 0; }
int LCWIN_CALL PvDataCommitBatch(void) { return pvdata::StoreCommit() ? 1 : 0; }
void LCWIN_CALL PvDataRollbackBatch(void) { pvdata::StoreRollback(); }
}
