// The message loop under a structured-exception guard: a fault while any message is
// handled ends the loop instead of the process.
#pragma once

#include <windows.h>

struct LoopResult {
  bool faulted;
  int exitCode;     // the quit message's code when the loop ended normally
  DWORD faultCode;  // the exception code when it faulted
};

// Get, translate, dispatch until the quit message or a fault. keys, when given, sees each
// message first and returns nonzero for one it has handled (and dispatched) itself.
LoopResult RunGuardedMessageLoop(int (*keys)(MSG*) = nullptr);

// Runs body(context) under a guard of its own (nested guards each catch their own
// faults). Returns true when the body ran to its end, false after a fault inside it,
// with the exception code stored in *faultCode when given.
bool RunGuarded(void (*body)(void*), void* context, DWORD* faultCode);
