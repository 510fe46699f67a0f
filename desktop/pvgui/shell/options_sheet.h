// The Options sheet (View > Options): the Synchronization page (what the handheld
// synchronisation deletes) and the Desktop page (delete confirmation, statistics unit).
#pragma once

#include <windows.h>

// Opens the sheet modally over the owner. Each page reads its settings when it is first
// shown and stores them on OK or Apply; a page never shown stores nothing.
void OptionsSheet(HWND owner);
