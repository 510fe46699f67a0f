/*
 * Answers course lookups from a map that also keeps failures as null, so a missing course is not
 * read again.
 */
#include "course_cache.h"

#include "lcwin.h"

const CourseRecord* CourseCache::Find(int32_t courseId) {
  auto found = courses_.find(courseId);
  if (found == courses_.end()) {
    auto course = std::make_unique<CourseRecord>();
    if (courseId == 0 || !LcWinGetRecordByID(RECORD_COURSE, course.get(), courseId)) course.reset();
    found = courses_.emplace(courseId, std::move(course)).first;
  }
  return found->second.get();
}
