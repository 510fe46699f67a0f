// The Handicap Record dialog: one player's index as the record reached it, the most
// recent counting rounds, the revisions and the rounds that do not count, with Copy and
// Print. Modal and resizable; it reads the database and never writes it.
#pragma once

#include <windows.h>

#include "records.h"

// Opens the dialog over the owner for the player (its recordId, name and sex are read;
// a player not yet stored has no rounds). Returns when it is closed.
void HandicapRecordDialog(HWND owner, const PlayerRecord& player);

// The Players menu's command, handed the selected player's record id (0: none selected,
// nothing opens).
void HandicapRecordCommand(HWND mainWindow, int playerId);
