// The player editor: the modal dialog that edits the Players view's player buffer. It
// never touches the database; the view adds or stores the buffer after OK.
#pragma once

#include <windows.h>

#include "records.h"

enum PlayerEditorMode { PLAYER_EDIT = 0, PLAYER_ADD = 1 };

// Runs the editor on the buffer, owned by the owner window; nonzero when it ended with
// OK (the buffer then holds the edited fields). Cancel leaves the buffer as it was.
int PlayerEditorDialog(HWND owner, PlayerRecord* buffer, PlayerEditorMode mode);
