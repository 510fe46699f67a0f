// What the Players view offers beyond its tab operations.
#pragma once

#include <windows.h>

// The Players view's add with the given owner (null: the main window): a new player
// through the player editor, then listed; returns the new player's record id, or 0 when
// none was added.
int PlayersAddPlayer(HWND owner);
