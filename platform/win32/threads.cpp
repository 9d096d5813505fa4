// Threads, counting semaphores and critical sections with the Windows APIs.
#include "win32/windows_api.h"

#include "common/backend.h"
#include "platform/platform.h"

namespace plat {

// Owns one Windows semaphore handle; CreateRealSemaphore makes it and CloseRealSemaphore closes
// the handle and frees the record.
struct Semaphore {
  HANDLE handle;
};

struct Lock {
  CRITICAL_SECTION cs;  // recursive on the owning thread
};

namespace backend {

// Heap record handed to the new thread as its argument, so fn and arg stay readable until
// JoinRawThread frees it after the thread has ended.
struct RawThread {
  HANDLE handle;
  ThreadFn fn;
  void* arg;
};

namespace {
DWORD WINAPI RawThreadMain(LPVOID arg) {
  auto* t = static_cast<RawThread*>(arg);
  // The callback's result becomes the thread's exit code.
  return t->fn(t->arg);
}
}  // namespace

RawThread* StartRawThread(ThreadFn fn, void* arg) {
  auto* t = new RawThread{nullptr, fn, arg};
  t->handle = CreateThread(nullptr, 0, &RawThreadMain, t, 0, nullptr);
  if (!t->handle) {
    delete t;
    return nullptr;
  }
  return t;
}

void JoinRawThread(RawThread* t) {
  if (!t) return;
  // Waits for the thread to end before freeing the record it reads.
  WaitForSingleObject(t->handle, INFINITE);
  CloseHandle(t->handle);
  delete t;
}

Semaphore* CreateRealSemaphore(int32_t initial, int32_t maximum) {
  HANDLE h = CreateSemaphoreA(nullptr, initial, maximum, nullptr);
  if (!h) return nullptr;
  return new Semaphore{h};
}

// Adds one to the count; fails when that would pass the maximum given at creation.
bool ReleaseRealSemaphore(Semaphore* s) { return ::ReleaseSemaphore(s->handle, 1, nullptr) != 0; }

WaitResult WaitRealSemaphore(Semaphore* s, uint32_t timeout_ms) {
  // kInfinite maps to INFINITE; any other value is a timeout in milliseconds.
  DWORD rc = WaitForSingleObject(s->handle, timeout_ms == kInfinite ? INFINITE : timeout_ms);
  if (rc == WAIT_OBJECT_0) return WaitResult::Signalled;
  if (rc == WAIT_TIMEOUT) return WaitResult::TimedOut;
  return WaitResult::Failed;
}

void CloseRealSemaphore(Semaphore* s) {
  if (!s) return;
  CloseHandle(s->handle);
  delete s;
}

}  // namespace backend

Lock* CreateLock() {
  auto* l = new Lock;
  InitializeCriticalSection(&l->cs);
  return l;
}

void EnterLock(Lock* l) { EnterCriticalSection(&l->cs); }
void LeaveLock(Lock* l) { LeaveCriticalSection(&l->cs); }

void DeleteLock(Lock* l) {
  if (!l) return;
  // No thread may still hold or wait on the lock here.
  DeleteCriticalSection(&l->cs);
  delete l;
}

}  // namespace plat
