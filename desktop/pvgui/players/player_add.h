// A new player through the player editor, stored: the add the Players view and the
// round editor's New button share, with its messages.
#pragma once

#include <windows.h>

#include "records.h"

// Runs the player editor in add mode on a fresh buffer, owned by the owner window, and
// adds the finished player to the database; a name already taken or a failed add is
// said in a message. Returns the new player's record id, or 0 when none was added.
int AddPlayerRecord(HWND owner, PlayerRecord* buffer);
