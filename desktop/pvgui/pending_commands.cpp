// Commands whose modules are not built yet. Each does nothing until its module takes
// its place (and removes it from here).
#include "courses_view.h"
#include "players_view.h"
#include "scorecard/scorecard_page.h"
#include "stats/stats_page.h"
#include "stats/stats_report.h"

int CoursesAddCourse(HWND) { return 0; }
int PlayersAddPlayer(HWND) { return 0; }
void ExportScorecardHtml(HWND, int, int, int) {}
void ExportStatsHtml(HWND) {}
void StatsViewPrint() {}
