// Help: the compiled HTML help file beside the program, shown by the system's HTML Help
// viewer. The viewer is loaded when help is first asked for, so a system without it
// still starts, and it runs beside the program: nothing waits for it.
#pragma once

#include <windows.h>

#include <string>

constexpr const char* HELP_FILE_NAME = "pinvale.chm";

// Opens the help at a page of the file ("rounds_tab.htm"), or at its contents for null.
// A missing file or viewer is told in a "Pinvale" message; nonzero when the viewer opened.
int ShowHelpPage(HWND owner, const char* page);
// Help, Topics: the contents.
void ShowHelpTopics(HWND owner);
// The page of a tab (0 to 3), null outside.
const char* HelpPageForTab(int tab);
// The page of a dialog by its template's help id (the dialog resource number), or null.
const char* HelpPageForDialog(DWORD helpId);
// F1 in any dialog of this thread opens the page of that dialog. Installed once.
void InstallDialogHelpKey();
void RemoveDialogHelpKey();
// Closes the viewer's windows (at shutdown).
void CloseHelp();
// What the last help request asked the viewer for ("...\pinvale.chm::/page.htm"), "" before
// the first; the suites read it.
std::string LastHelpRequest();
