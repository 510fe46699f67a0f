// Texts from the string table, and dialog units for the views' column widths.
#pragma once

#include <windows.h>

// Loads a string-table text into one shared 256-byte buffer; id 0 or a missing string
// gives "". Each call overwrites the previous result.
const char* GetResString(UINT id);

// Loads a string-table text into the caller's buffer (cut to fit); returns its length.
int LoadResText(UINT id, char* buffer, int size);

// Formats the string-table text id (a printf format) with the arguments into the
// buffer, cut to fit; returns the length written.
int FormatResText(char* buffer, int size, UINT id, ...);

// Horizontal dialog units to pixels, from the system's message font.
int DialogXToPixels(int n);
