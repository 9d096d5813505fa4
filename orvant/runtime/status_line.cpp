#include "runtime/status_line.h"

void StatusLine(int code, const char* text) {}
