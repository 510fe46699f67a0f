// The round panel: the lower pane of the Rounds view. A borderless child dialog with
// the round's players, its start, finish and duration, and the scorecard below them.
#pragma once

#include <windows.h>

// Registers the scorecard class and creates the panel as a child of the parent; the
// window is stored in *window (null on failure). Nonzero on success.
int CreateRoundPanel(HINSTANCE instance, HWND parent, HWND* window);
// Shows a round on its course, or nothing when roundId is 0. The chosen player goes
// back to the round's first one.
void ShowRoundInPanel(HWND panel, int roundId, int courseId);
INT_PTR CALLBACK RoundPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
