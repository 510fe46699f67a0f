// Courses read from the database once each, for a walk over rounds that are played on
// few courses.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "records.h"

class CourseCache {
 public:
  // The course, read at its first asking; null when it cannot be read. The record stays
  // in place while the cache lives.
  const CourseRecord* Find(int32_t courseId);

 private:
  std::unordered_map<int32_t, std::unique_ptr<CourseRecord>> courses_;
};
