// GCC has no __try/__except, so the guard is built from the platform's own mechanism:
// an x86 exception registration pushed on the thread's chain (fs:[0]). Its handler
// notes the exception and jumps back to the point taken before the call; the C
// runtime's longjmp unwinds the frames registered in between, ours included. The
// message loop is one such guarded call around the pump.
#include "fault_guard.h"

#include <setjmp.h>

namespace {
struct ExceptionRegistration {
  ExceptionRegistration* next;
  void* handler;
};

ExceptionRegistration* ChainHead() {
  ExceptionRegistration* head;
  asm volatile("movl %%fs:0, %0" : "=r"(head));
  return head;
}

void SetChainHead(ExceptionRegistration* head) {
  asm volatile("movl %0, %%fs:0" : : "r"(head) : "memory");
}

// The registration comes first, so the frame the dispatcher hands the handler is the
// whole guard. It lives on this thread's stack: the dispatcher refuses others.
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

struct Pump {
  int (*keys)(MSG*);
  int exitCode;
};

void PumpMessages(void* context) {
  Pump* pump = static_cast<Pump*>(context);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (pump->keys && pump->keys(&message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  pump->exitCode = static_cast<int>(message.wParam);
}
}  // namespace

bool RunGuarded(void (*body)(void*), void* context, DWORD* faultCode) {
  CallGuard guard;
  ExceptionRegistration* const outer = ChainHead();
  if (setjmp(guard.resume) != 0) {
    // Whatever the runtime's longjmp unwound, the chain ends where it began.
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

LoopResult RunGuardedMessageLoop(int (*keys)(MSG*)) {
  Pump pump{keys, 0};
  DWORD faultCode = 0;
  if (!RunGuarded(PumpMessages, &pump, &faultCode)) return LoopResult{true, 0, faultCode};
  return LoopResult{false, pump.exitCode, 0};
}
