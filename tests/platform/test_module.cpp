// A small gauge module for the platform tests: it reads the clock and waits on a semaphore in a
// thread of its own, through its own copy of the platform layer, so the tests can check that a
// host's virtual clock reaches into a loaded module.
#include <cstdint>

#include "platform/platform.h"

#if defined(_WIN32)
#define TEST_EXPORT extern "C" __declspec(dllexport)
#else
#define TEST_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {
struct Wait {
  plat::Semaphore* s;
  uint32_t timeout_ms;
  uint32_t tick_after;
  int result;
};

uint32_t WaitMain(void* arg) {
  auto* w = static_cast<Wait*>(arg);
  w->result = static_cast<int>(plat::WaitSemaphore(w->s, w->timeout_ms));
  w->tick_after = plat::TickCount();
  return 0;
}
}  // namespace

TEST_EXPORT uint32_t TestModuleTickCount() { return plat::TickCount(); }

// Starts a thread that waits timeout_ms on a semaphore nobody releases, joins it and returns the
// tick count the thread saw when its wait ended (0xFFFFFFFF when the wait did not time out).
TEST_EXPORT uint32_t TestModuleTimedWait(uint32_t timeout_ms) {
  Wait w{plat::CreateSemaphore(0, 1), timeout_ms, 0, -1};
  plat::Thread* t = plat::StartThread(&WaitMain, &w);
  if (!t) return 0xFFFFFFFFu;
  plat::JoinThread(t);
  plat::CloseSemaphore(w.s);
  return w.result == static_cast<int>(plat::WaitResult::TimedOut) ? w.tick_after : 0xFFFFFFFFu;
}
