// Commands whose modules are not built yet. Each does nothing until its module takes
// its place (and removes it from here).
#include "courses_view.h"
#include "players_view.h"
#include "round_editor.h"
#include "stats/stats_report.h"

int CoursesAddCourse(HWND) { return 0; }
int RoundEditorDialog(HWND, RoundRecord*, int) { return 0; }
void StatsViewPrint() {}
