// Diagnostic hook for failures the user cannot act on. It does nothing on purpose:
// there is no log file; a debugger can break on it.
#pragma once

void TraceError(const char* module, int line, unsigned long code);
