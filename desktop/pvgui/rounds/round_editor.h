// The round editor: the modal dialog in which a round is made or changed.
#pragma once

#include <windows.h>

#include "records.h"

// Runs the editor on the view's round buffer; in add mode the buffer is cleared and set
// up for a new round first. Nonzero when it ended with OK (the buffer then holds the
// finished round); the editor itself never writes to the database.
int RoundEditorDialog(HWND owner, RoundRecord* buffer, int addMode);
