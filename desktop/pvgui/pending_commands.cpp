// Commands whose modules are not built yet. Each does nothing until its module takes
// its place (and removes it from here).
#include "round_editor.h"

int RoundEditorDialog(HWND, RoundRecord*, int) { return 0; }
