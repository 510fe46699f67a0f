// The extension list is empty until the extension loader is built: nothing is loaded,
// no item is added, no id is known.
#include "extension_hooks.h"

void LoadExtensions() {}
void UnloadExtensions() {}
void AddExtensionMenuItems(HMENU, int) {}
bool GetExtensionHelpText(UINT, char*, int) { return false; }
bool RunExtensionCommand(HWND, UINT) { return false; }
