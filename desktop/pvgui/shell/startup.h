// The program's entry: import on behalf of the user, bring a running copy to the
// front, or start the program proper and run it until it ends.
#pragma once

#include <windows.h>

// Returns the process exit code.
int PinvaleMain(HINSTANCE instance, const char* commandLine, int showCommand);

// Imports the file into the last database, underneath a running copy if there is one.
int CommandLineImport(HWND runningCopy, const char* importPath);

// Offers Open or New after the last database could not be opened; openResult (a
// PVDATA_OPEN_* code) says whether it was damaged or not a database.
void RecoveryDialogue(int openResult);
