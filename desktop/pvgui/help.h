// The help file, opened at its contents and index.
#pragma once

#include <windows.h>

constexpr const char* HELP_FILE_NAME = "pinvale.hlp";

void ShowHelpTopics(HWND owner);
