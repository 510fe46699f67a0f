// The program's entry: import on behalf of the user, bring a running copy to the
// front, or start the program proper and run it until it ends.
#pragma once

#include <windows.h>

// Returns the process exit code.
int PinvaleMain(HINSTANCE instance, const wchar_t* commandLine, int showCommand);

// Imports the file into the last database, underneath a running copy if there is one.
// A file that cannot be imported, or a database that cannot be opened, is said in a
// message (owned by the running copy) and ends with 0.
int CommandLineImport(HWND runningCopy, const wchar_t* importPath);

// Offers Open or New after the last database could not be opened; openResult (a
// PVDATA_OPEN_* code) says whether it was damaged or not a database.
void RecoveryDialogue(int openResult);
