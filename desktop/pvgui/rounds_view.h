// What the Rounds view offers beyond its tab operations.
#pragma once

// The next selected row after row index `after` (-1 to start): returns its index and
// stores the round id held in the row (0 when the row cannot be read), or returns -1
// when no selected row follows. The export records walk the selection with it.
int RoundsNextSelected(int after, int* recordId);
