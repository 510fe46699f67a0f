// How many rounds play a course: a tee change moves their players to other tees.
#pragma once

// Rounds in the open database whose courseId is the id; 0 for id 0 (a course not added).
int CountRoundsOnCourse(int courseId);
