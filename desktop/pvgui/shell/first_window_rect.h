// Where the main window opens when it has never been placed.
#pragma once

#include "lcreg.h"

// Centred on the work area: wide enough for a whole round card with room for its
// scroll bar and the frames around it, most of the work area high so the Rounds list
// and the card with its games both show; never larger than the work area.
WindowRect FirstStartWindowRect();
