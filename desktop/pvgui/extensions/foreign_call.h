// Calls into an extension: 32-bit arguments on the stack, first at the lowest address,
// under the fault guard. The stack is restored after the call, so the callee may clean
// up its arguments (stdcall) or leave them to us (cdecl).
#pragma once

#include <windows.h>

#include <cstdint>

struct ForeignResult {
  bool faulted;
  DWORD faultCode;
  uint32_t value;  // the callee's eax when it returned
};

ForeignResult CallForeign(const void* function, const uint32_t* args, int count);
