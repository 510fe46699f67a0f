// The one print job of the program: print dialog, printer device context, fonts, the
// running position on the page, titles, footers and page breaks.
#pragma once

#include <windows.h>

#include "print_state.h"
#include "records.h"

// What is being printed; picks the page title. Every BeginPrintJob sets PRINT_OTHER.
enum PrintKindValue { PRINT_OTHER = -1, PRINT_PLAYERS = 0, PRINT_COURSES = 1, PRINT_ROUNDS = 3 };

// At start-up: the default printer's settings, without a dialog.
void InitPrinterDefaults();
// Shows the print dialog for a job named `name`; nonzero when a job is open, with
// *selectionOnly telling whether the user chose Selection.
int BeginPrintJob(HWND owner, const char* name, int selectedCount, int* selectionOnly);
// Ends the page and the document and frees the device context and fonts. A job that
// printed no page is aborted instead.
void EndPrintJob();

// The record printers; one kind per job.
void PrintPlayer(const PlayerRecord& player);
void PrintCourse(const CourseRecord& course);
void PrintRound(const RoundRecord& round);

// The print dialog's hook for template 1538: the two round options.
UINT_PTR CALLBACK PrintOptionsHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

const PrintJobState& PrintJob();
void SetPrintKind(int kind);
// Moves PrintY without a page check (a block that already broke the page).
void SetPrintY(int y);

// Starts a page and prints its title.
void StartPrintPage();
// Prints "Page n" and today's date at the foot of the page.
void PrintPageFooter();
// Moves PrintY down by n; nonzero when this began a new page.
int PrintAdvance(int n);
// Ends the page and starts the next one.
void PrintPageBreak();

// The fonts the statistics report asks for; null members are not handed out.
struct ReportFontRequest {
  HFONT* text;
  HFONT* bold;
  HFONT* italic;
  HFONT* title;
  HFONT* small;
};
// Starts the report's first page and gives its box; the device context, or null when no
// job is open.
HDC BeginStatsReport(RECT* box, int* dpiX, int* dpiY, const ReportFontRequest& fonts);

// Opens a job on a device context the caller owns, with the given page sizes, without
// a dialog or a document: pages are laid out and drawn, the device is never ended or
// deleted. For checking the layout on a memory context.
int BeginLayoutJob(HDC dc, const char* name, const PageMetrics& page);
