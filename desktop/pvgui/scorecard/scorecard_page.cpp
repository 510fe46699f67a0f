#include "scorecard_page.h"

#include "kit/page_file.h"
#include "resources/resource.h"
#include "scorecard_page_text.h"

void ExportScorecardHtml(HWND owner, int roundId, int courseId, int seat) {
  char path[MAX_PATH] = "score.htm";
  if (!AskPagePath(owner, IDS_TITLE_SAVE_SCORECARD_PAGE, path, MAX_PATH)) return;
  SavePageFile(owner, path, ScorecardPageText(roundId, courseId, seat, ProgramPageTexts()));
}
