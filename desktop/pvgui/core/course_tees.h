// What the course and tee editors do to a course buffer's tees, apart from any window:
// the rating text rule, a new tee, undoing it, deleting a tee, and the stored limits.
#pragma once

#include <string_view>

#include "records.h"

// A rating text in tenths ("72.5", "725", "7.5", " 7.5"); -1 when the text is not one
// of those four shapes.
int ParseRatingText(std::string_view text);

// Par of a hole as the editor stores it: 3 to 7.
int ClampHolePar(unsigned value);
// Hole handicap as the editor stores it: at most 18.
int ClampHoleHandicap(unsigned value);

// Names tee n (0..4) and, when n > 0, copies tee 0's pars, lengths and handicaps into it.
// Returns 0 (and changes nothing) when n is outside 0..4.
int StartNewTee(CourseRecord* course, int n, std::string_view name);
// Takes back a new tee that was not confirmed: its name and holes are cleared.
void UndoNewTee(CourseRecord* course, int n);

// Deletes tee s of a course that lists `listed` tees (before the delete): the later tees
// move down one place with every field indexed by tee, and the last slot is cleared.
// When s was the only tee, only its name is cleared. Returns the tee to select after
// the delete, or -1 when none is left.
int DeleteTee(CourseRecord* course, int s, int listed);
