#include "trace.h"

void TraceError(const char* /*module*/, int /*line*/, unsigned long /*code*/) {}
