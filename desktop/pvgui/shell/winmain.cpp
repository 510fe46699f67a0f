// Windows entry point of pinvale.exe. The wide entry (linked with -municode): the command
// line is the import file's path, which may name a folder in any language.
#include <windows.h>

#include "startup.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int showCommand) {
  return PinvaleMain(instance, commandLine, showCommand);
}
