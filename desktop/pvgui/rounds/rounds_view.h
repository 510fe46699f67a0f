// What the Rounds view offers beyond its tab operations.
#pragma once

#include <windows.h>

#include "records.h"

// The next selected row after row index `after` (-1 to start): returns its index and
// stores the round id held in the row (0 when the row cannot be read), or returns -1
// when no selected row follows. The export records walk the selection with it.
int RoundsNextSelected(int after, int* recordId);

// The round id of a row (its owner-data list holds none), 0 outside the rows.
int RoundsRowId(int row);

// The editor the view's add and edit open on its round buffer: the round editor unless
// replaced (the view's suites put a scripted editor in its place). Returns the one it
// replaces.
using RoundEditorFunction = int (*)(HWND owner, RoundRecord* buffer, int addMode);
RoundEditorFunction SetRoundsViewEditor(RoundEditorFunction editor);
