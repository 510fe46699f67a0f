/*
 * Prompts for a path with score.htm filled in, and builds and saves the page only when one is
 * given.
 */
#include "scorecard_page.h"

#include "kit/page_file.h"
#include "resources/resource.h"
#include "scorecard_page_text.h"

void ExportScorecardHtml(HWND owner, int roundId, int courseId, int seat) {
  wchar_t path[MAX_PATH] = L"score.htm";
  if (!AskPagePath(owner, IDS_TITLE_SAVE_SCORECARD_PAGE, path, MAX_PATH)) return;
  SavePageFile(owner, path, ScorecardPageText(roundId, courseId, seat, ProgramPageTexts()));
}
