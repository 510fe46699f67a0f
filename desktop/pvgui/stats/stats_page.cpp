/*
 * Asks where to save the statistics page and, unless no path comes back, builds it with today's
 * short date and writes it.
 */
#include "stats_page.h"

#include "locale_text.h"
#include "kit/page_file.h"
#include "resources/resource.h"
#include "stats_page_text.h"

void ExportStatsHtml(HWND owner, int playerId) {
  wchar_t path[MAX_PATH] = L"stats.htm";
  if (!AskPagePath(owner, IDS_TITLE_SAVE_STATS_PAGE, path, MAX_PATH)) return;
  char today[256];
  LocaleShortDate(today, static_cast<int>(sizeof today), LocalNow());
  SavePageFile(owner, path, StatsPageText(playerId, today, ProgramPageTexts()));
}
