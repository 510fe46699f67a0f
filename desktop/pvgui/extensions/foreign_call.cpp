#include "foreign_call.h"

#include "kit/fault_guard.h"

// The thunk keeps the caller's stack pointer in esi, which both conventions preserve,
// and puts it back after the call whatever the callee popped.
extern "C" uint32_t PvCallForeignThunk(const void* function, const uint32_t* args, int count);
asm(R"(
    .text
    .globl _PvCallForeignThunk
_PvCallForeignThunk:
    pushl %ebp
    movl  %esp, %ebp
    pushl %esi
    pushl %edi
    pushl %ebx
    movl  %esp, %esi
    movl  12(%ebp), %edi
    movl  16(%ebp), %ecx
1:  testl %ecx, %ecx
    jle   2f
    decl  %ecx
    pushl (%edi,%ecx,4)
    jmp   1b
2:  call  *8(%ebp)
    movl  %esi, %esp
    popl  %ebx
    popl  %edi
    popl  %esi
    popl  %ebp
    ret
)");

namespace {
struct Call {
  const void* function;
  const uint32_t* args;
  int count;
  uint32_t value;
};

void RunCall(void* context) {
  Call* call = static_cast<Call*>(context);
  call->value = PvCallForeignThunk(call->function, call->args, call->count);
}
}  // namespace

ForeignResult CallForeign(const void* function, const uint32_t* args, int count) {
  Call call{function, args, count, 0};
  ForeignResult result{false, 0, 0};
  result.faulted = !RunGuarded(RunCall, &call, &result.faultCode);
  if (!result.faulted) result.value = call.value;
  return result;
}
