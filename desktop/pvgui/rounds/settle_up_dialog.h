// The Settle Up window: every player's money over a set of rounds and the payments that
// settle it, with Copy. Modal and resizable; it reads the database and never writes it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// Opens the window over the owner for the rounds (the Rounds menu's command hands it the
// selected ones; none: nothing opens); returns when it is closed.
void SettleUpDialog(HWND owner, const std::vector<int32_t>& roundIds);
