// Commands whose modules are not built yet. Each does nothing until its module takes
// its place (and removes it from here).
#include "players_view.h"
#include "round_editor.h"
#include "scorecard/scorecard_page.h"
#include "stats/stats_page.h"

int PlayersAddPlayer(HWND) { return 0; }
int RoundEditorDialog(HWND, RoundRecord*, int) { return 0; }
void ExportScorecardHtml(HWND, int, int, int) {}
void ExportStatsHtml(HWND) {}
