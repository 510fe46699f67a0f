// String ids of the web pages: the save dialog and the warning of both pages.
#pragma once

#define IDS_FILTER_HTML 1400  // '|' separates the filter's parts
#define IDS_TITLE_SAVE_SCORECARD_PAGE 1401
#define IDS_TITLE_SAVE_STATS_PAGE 1402
#define IDS_MSG_PAGE_NOT_SAVED 1403  // one "%s", filled by hand with the path
