// What the Courses view offers beyond its tab operations.
#pragma once

// Record ids of the selected courses in list order, at most maxCount; returns the count.
int CoursesSelectedIds(int* ids, int maxCount);
