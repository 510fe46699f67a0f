/*
 * Hands the help file to WinHelp, which shows its topics dialog.
 */
#include "help.h"

void ShowHelpTopics(HWND owner) { WinHelpA(owner, HELP_FILE_NAME, HELP_FINDER, 0); }
