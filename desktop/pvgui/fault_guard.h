// The message loop under a structured-exception guard: a fault while any message is
// handled ends the loop instead of the process.
#pragma once

#include <windows.h>

struct LoopResult {
  bool faulted;
  int exitCode;     // the quit message's code when the loop ended normally
  DWORD faultCode;  // the exception code when it faulted
};

// Get, translate, dispatch until the quit message or a fault.
LoopResult RunGuardedMessageLoop();
