// Where the export extensions plug into the shell: loading at start-up, their menu
// items on the Rounds popup, their help texts and their commands (ids 5000 to 5100).
#pragma once

#include <windows.h>

#include "extensions/records/export_builders.h"

void LoadExtensions();
void UnloadExtensions();
void AddExtensionMenuItems(HMENU popup, int tab);
bool GetExtensionHelpText(UINT id, char* buffer, int size);
// Runs the command's extension on the rounds the walk yields (the Rounds view's
// selection); false when the id is no extension's.
bool RunExtensionCommand(HWND owner, UINT id, SelectedRoundWalk selection);
