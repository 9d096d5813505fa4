// windows.h for the win32 backend. windows.h maps several names to their ANSI variants with
// macros (DeleteFile → DeleteFileA, CreateSemaphore → CreateSemaphoreA, ...) that would rename
// the platform's own functions; they are undone here, and the backend calls the A functions by
// their full names.
#pragma once

#include <windows.h>

#undef CreateSemaphore
#undef DeleteFile
#undef DrawText
#undef GetTextMetrics
#undef WriteProfileString
