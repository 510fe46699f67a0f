// Course exchange text: the plain text that the Courses view copies to the clipboard and
// that import files (.gdx) carry. Lines end with CR LF; one block per course.
#pragma once

#include <cstdint>
#include <string>

#include "records.h"

// Room reserved per course by callers that size a buffer up front; a block of a course
// with absurd numbers may be longer, and the text simply grows.
constexpr size_t COURSE_EXCHANGE_TEXT_RESERVE = 2000;

// Appends the block of one course: header lines, one section per named tee, end line.
void AppendCourseExchangeText(const CourseRecord& course, std::string* text);

// The blocks of the courses with these ids in order, each read through the database
// library; a course that cannot be read adds nothing. The text's size including the
// terminating zero byte is size() + 1.
std::string WriteCourseExchangeText(const int32_t* ids, int count);
