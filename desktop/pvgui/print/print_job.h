// The one print job of the program: print dialog, printer device context, fonts, the
// running position on the page, titles, footers and page breaks.
#pragma once

#include <windows.h>

#include "records.h"

// What is being printed; picks the page title. Every BeginPrintJob sets PRINT_OTHER.
enum PrintKindValue { PRINT_OTHER = -1, PRINT_PLAYERS = 0, PRINT_COURSES = 1, PRINT_ROUNDS = 3 };

// At start-up: the default printer's settings, without a dialog.
void InitPrinterDefaults();
// Shows the print dialog for a job named `name`; nonzero when a job is open, with
// *selectionOnly telling whether the user chose Selection.
int BeginPrintJob(HWND owner, const char* name, int selectedCount, int* selectionOnly);
// Ends the page and the document and frees the device context and fonts.
void EndPrintJob();

// The record printers; one kind per job.
void PrintPlayer(const PlayerRecord& player);
void PrintCourse(const CourseRecord& course);
void PrintRound(const RoundRecord& round);
