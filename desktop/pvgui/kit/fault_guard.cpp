// GCC has no __try/__except, so the guard is built from the platform's own mechanism:
// an x86 exception registration pushed on the thread's chain (fs:[0]). Its handler
// notes the exception and jumps back to the point taken before the loop; the C
// runtime's longjmp unwinds the frames registered in between, ours included.
#include "fault_guard.h"

#include <setjmp.h>

namespace {
struct ExceptionRegistration {
  ExceptionRegistration* next;
  void* handler;
};

jmp_buf g_resume;
DWORD g_faultCode;
ExceptionRegistration* g_outerChain;  // the chain as it was before the guard

ExceptionRegistration* ChainHead() {
  ExceptionRegistration* head;
  asm volatile("movl %%fs:0, %0" : "=r"(head));
  return head;
}

void SetChainHead(ExceptionRegistration* head) {
  asm volatile("movl %0, %%fs:0" : : "r"(head) : "memory");
}

extern "C" EXCEPTION_DISPOSITION __cdecl GuardHandler(EXCEPTION_RECORD* record, void*, CONTEXT*,
                                                      void*) {
  if (record->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND))
    return ExceptionContinueSearch;
  g_faultCode = record->ExceptionCode;
  longjmp(g_resume, 1);
}

int PumpMessages(int (*keys)(MSG*)) {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (keys && keys(&message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
}  // namespace

LoopResult RunGuardedMessageLoop(int (*keys)(MSG*)) {
  // The registration must live on this thread's stack: the dispatcher refuses others.
  ExceptionRegistration registration;
  g_outerChain = ChainHead();
  if (setjmp(g_resume) != 0) {
    // Whatever the runtime's longjmp unwound, the chain ends where it began.
    SetChainHead(g_outerChain);
    return LoopResult{true, 0, g_faultCode};
  }
  registration.next = g_outerChain;
  registration.handler = reinterpret_cast<void*>(&GuardHandler);
  SetChainHead(&registration);
  const int code = PumpMessages(keys);
  SetChainHead(registration.next);
  return LoopResult{false, code, 0};
}

namespace {
// The registration comes first, so the frame the dispatcher hands the handler is the
// whole guard.
struct CallGuard {
  ExceptionRegistration registration;
  jmp_buf resume;
  DWORD code;
};

extern "C" EXCEPTION_DISPOSITION __cdecl CallGuardHandler(EXCEPTION_RECORD* record, void* frame,
                                                          CONTEXT*, void*) {
  if (record->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND))
    return ExceptionContinueSearch;
  CallGuard* guard = static_cast<CallGuard*>(frame);
  guard->code = record->ExceptionCode;
  longjmp(guard->resume, 1);
}
}  // namespace

bool RunGuarded(void (*body)(void*), void* context, DWORD* faultCode) {
  CallGuard guard;
  ExceptionRegistration* const outer = ChainHead();
  if (setjmp(guard.resume) != 0) {
    SetChainHead(outer);
    if (faultCode) *faultCode = guard.code;
    return false;
  }
  guard.code = 0;
  guard.registration.next = outer;
  guard.registration.handler = reinterpret_cast<void*>(&CallGuardHandler);
  SetChainHead(&guard.registration);
  body(context);
  SetChainHead(outer);
  return true;
}
