// Until the print job is built, the print dialog counts as cancelled: no job opens and
// the record printers are never reached.
#include "print_job.h"

void InitPrinterDefaults() {}
int BeginPrintJob(HWND, const char*, int, int* selectionOnly) {
  if (selectionOnly) *selectionOnly = 0;
  return 0;
}
void EndPrintJob() {}
void PrintPlayer(const PlayerRecord&) {}
void PrintCourse(const CourseRecord&) {}
void PrintRound(const RoundRecord&) {}
