// The real operating-system primitives each backend (posix, win32) provides to the common code.
//
// The common code (host_attach.cpp) layers the host's virtual time over these; the virtual clock
// (virtual_clock.cpp) uses them directly, never through the host's hooks. Not part of the
// public interface: only platform/ includes this header.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace plat::backend {

// Threads: a raw OS thread running fn(arg). Any thread may call these.
struct RawThread;
RawThread* StartRawThread(ThreadFn fn, void* arg);  // nullptr on failure
void JoinRawThread(RawThread* t);                   // waits for the end, then frees the handle

// Counting semaphores with real (wall-clock) timed waits. timeout_ms == kInfinite: no limit;
// 0: only try.
Semaphore* CreateRealSemaphore(int32_t initial, int32_t maximum);
bool ReleaseRealSemaphore(Semaphore* s);
WaitResult WaitRealSemaphore(Semaphore* s, uint32_t timeout_ms);
void CloseRealSemaphore(Semaphore* s);

// The machine's clocks.
uint32_t RealTickCount();
void RealLocalTime(DateTime* out);
void RealUtcTime(DateTime* out);

// Full path of the running program in Windows form; returns the length written (cut to cap-1).
size_t RealProgramPath(char* out, size_t cap);

}  // namespace plat::backend
