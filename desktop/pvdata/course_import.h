// Course import from exchange text in memory, with its full report.
#pragma once

#include <cstddef>

#include "lcwin.h"

// Adds the courses of the text not yet present in one transaction and counts the others;
// the report's problem is LCWIN_IMPORT_NO_COURSES or LCWIN_IMPORT_NOT_STORED when nothing
// was added. Returns nonzero on success.
int ImportCourseText(const char* text, size_t size, LcWinImportReport* report);
