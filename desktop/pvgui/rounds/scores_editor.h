// The player scores editor: the modal dialog in which the hole-by-hole results of a
// round's players are typed, one player slot at a time.
#pragma once

#include <windows.h>

#include "records.h"

// Works directly on the round (the round editor's copy); never touches the database.
// Returns nonzero when it ended with OK. Stores made by switching players or tees stay
// in the round after Cancel too.
int ScoresEditorDialog(HWND owner, RoundRecord* round);
