// Install Handheld Software: the request is recorded for the synchronisation
// component, which installs the handheld program on the next synchronisation.
#pragma once

#include <windows.h>

constexpr const char* SETTING_INSTALL_HANDHELD = "Install Handheld Software";

// Asks with the confirmation dialog; on Yes stores the request. Returns the button.
int InstallHandheldCommand(HWND owner);
