/*
 * Walks the round records from first to last on each call and keeps no count, so a caller that
 * asks repeatedly should hold the result.
 */
#include "course_usage.h"

#include "lcwin.h"
#include "records.h"

int CountRoundsOnCourse(int courseId) {
  if (courseId == 0) return 0;
  RoundRecord round{};
  int count = 0;
  for (int more = LcWinGetFirstRecord(RECORD_ROUND, &round); more;
       more = LcWinGetNextRecord(RECORD_ROUND, &round)) {
    if (round.courseId == courseId) ++count;
  }
  return count;
}
