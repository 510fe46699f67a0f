// Message boxes with the program's caption.
#pragma once

#include <windows.h>

// Shows the text with the caption "Pinvale"; returns the button pressed.
int ShowMessage(HWND owner, const char* text, UINT flags);
// Shows the string-table text id.
int ShowResMessage(HWND owner, UINT id, UINT flags);
// Shows the string-table text id with one %s filled in by the argument.
int ShowResMessageWithText(HWND owner, UINT id, const char* argument, UINT flags);
