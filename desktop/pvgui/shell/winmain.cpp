// Windows entry point of pinvale.exe.
#include <windows.h>

#include "startup.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
  return PinvaleMain(instance, commandLine, showCommand);
}
