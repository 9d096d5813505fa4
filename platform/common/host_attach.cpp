// Host attachment and the module side of the virtual-time protocol (see host_hooks.h).
//
// Without a host every call goes straight to the backend's real primitive. With a host attached:
//  - the tick counter and the clocks read the host's clock;
//  - a thread started here is announced to the host before it exists (thread_starting) and
//    reports its end as its last act (thread_ended), so the host counts it while it runs;
//  - a timed wait on such a module thread never sleeps on the real clock: it reads the wait
//    counter of the semaphore, tries the real semaphore without waiting, compares the host's
//    time with its deadline and parks; a release bumps the counter after the real release, so a
//    release that falls between the try and the park makes the park return at once;
//  - a wait on the host's own thread (the simulator's thread calling into a module) lets the
//    host run its clock on until the wait is over.
#include <atomic>

#include "common/backend.h"
#include "platform/platform.h"

namespace plat {

struct Thread {
  backend::RawThread* raw;
  ThreadFn fn;
  void* arg;
  const PlatformHostHooks* hooks;  // the host at start; nullptr: real time
  std::atomic<int> ended;          // set by the thread itself just before thread_ended
};

namespace {

// Written before any thread of this module starts (AttachHost's contract), read by every thread.
std::atomic<const PlatformHostHooks*> g_hooks{nullptr};

// True on threads started by StartThread while a host was attached; such threads park in timed
// waits. The host's own thread (and any other) is not counted by the host.
thread_local bool t_module_thread = false;

const PlatformHostHooks* Hooks() { return g_hooks.load(std::memory_order_acquire); }

void ToDateTime(const PlatformClockTime& c, DateTime* out) {
  out->year = c.year;
  out->month = c.month;
  out->day = c.day;
  out->day_of_week = c.day_of_week;
  out->hour = c.hour;
  out->minute = c.minute;
  out->second = c.second;
  out->millisecond = c.millisecond;
}

uint32_t ThreadMain(void* arg) {
  auto* t = static_cast<Thread*>(arg);
  const PlatformHostHooks* hooks = t->hooks;
  t_module_thread = hooks != nullptr;
  uint32_t code = t->fn(t->arg);
  t->ended.store(1, std::memory_order_release);
  // The joiner may free t from here on.
  if (hooks) hooks->thread_ended(hooks->ctx);
  return code;
}

int ThreadHasEnded(void* ctx) {
  return static_cast<Thread*>(ctx)->ended.load(std::memory_order_acquire);
}

struct HostWait {
  Semaphore* s;
  const PlatformHostHooks* hooks;
  uint64_t deadline;
  bool decided;
  WaitResult result;
};

int HostWaitIsOver(void* ctx) {
  auto* w = static_cast<HostWait*>(ctx);
  WaitResult r = backend::WaitRealSemaphore(w->s, 0);
  if (r != WaitResult::TimedOut) {
    w->decided = true;
    w->result = r;
  } else if (w->hooks->now_ms(w->hooks->ctx) >= w->deadline) {
    w->decided = true;
    w->result = WaitResult::TimedOut;
  }
  return w->decided ? 1 : 0;
}

}  // namespace

void AttachHost(const PlatformHostHooks* hooks) {
  if (hooks && hooks->size < sizeof(PlatformHostHooks)) hooks = nullptr;  // an older, shorter table
  g_hooks.store(hooks, std::memory_order_release);
}

const PlatformHostHooks* AttachedHost() { return Hooks(); }

uint32_t TickCount() {
  const PlatformHostHooks* h = Hooks();
  if (!h) return backend::RealTickCount();
  return static_cast<uint32_t>(h->now_ms(h->ctx));  // wraps as GetTickCount does
}

void LocalTime(DateTime* out) {
  const PlatformHostHooks* h = Hooks();
  if (!h) return backend::RealLocalTime(out);
  PlatformClockTime c{};
  h->local_time(h->ctx, &c);
  ToDateTime(c, out);
}

void UtcTime(DateTime* out) {
  const PlatformHostHooks* h = Hooks();
  if (!h) return backend::RealUtcTime(out);
  PlatformClockTime c{};
  h->utc_time(h->ctx, &c);
  ToDateTime(c, out);
}

size_t ProgramPath(char* out, size_t cap) {
  if (!out || cap == 0) return 0;
  const PlatformHostHooks* h = Hooks();
  if (!h || !h->program_path) return backend::RealProgramPath(out, cap);
  size_t n = 0;
  for (; h->program_path[n] && n + 1 < cap; ++n) out[n] = h->program_path[n];
  out[n] = '\0';
  return n;
}

// ---------------------------------------------------------------- threads

Thread* StartThread(ThreadFn fn, void* arg) {
  if (!fn) return nullptr;
  auto* t = new Thread{nullptr, fn, arg, Hooks(), {0}};
  if (t->hooks) t->hooks->thread_starting(t->hooks->ctx);
  t->raw = backend::StartRawThread(&ThreadMain, t);
  if (!t->raw) {
    if (t->hooks) t->hooks->thread_ended(t->hooks->ctx);  // balance the announcement
    delete t;
    return nullptr;
  }
  return t;
}

void JoinThread(Thread* t) {
  if (!t) return;
  // On the host's thread the host's time runs on until the thread has ended (it may be parked in
  // a timed wait). A module thread joining another simply waits for real.
  if (t->hooks && !t_module_thread) t->hooks->run_until(t->hooks->ctx, &ThreadHasEnded, t);
  backend::JoinRawThread(t->raw);
  delete t;
}

// ---------------------------------------------------------------- semaphores

Semaphore* CreateSemaphore(int32_t initial, int32_t maximum) {
  if (maximum <= 0 || initial < 0 || initial > maximum) return nullptr;
  return backend::CreateRealSemaphore(initial, maximum);
}

bool ReleaseSemaphore(Semaphore* s) {
  if (!s) return false;
  if (!backend::ReleaseRealSemaphore(s)) return false;
  const PlatformHostHooks* h = Hooks();
  if (h) h->notify(h->ctx, s);  // after the real release: a waiter that saw the old generation retries
  return true;
}

WaitResult WaitSemaphore(Semaphore* s, uint32_t timeout_ms) {
  if (!s) return WaitResult::Failed;
  const PlatformHostHooks* h = Hooks();
  if (!h || timeout_ms == 0) return backend::WaitRealSemaphore(s, timeout_ms);
  uint64_t deadline =
      timeout_ms == kInfinite ? UINT64_MAX : h->now_ms(h->ctx) + static_cast<uint64_t>(timeout_ms);
  if (t_module_thread) {
    for (;;) {
      uint64_t seen = h->generation(h->ctx, s);
      WaitResult r = backend::WaitRealSemaphore(s, 0);
      if (r != WaitResult::TimedOut) return r;
      if (h->now_ms(h->ctx) >= deadline) return WaitResult::TimedOut;
      h->park(h->ctx, s, seen, deadline);
    }
  }
  // The host's own thread: the host moves its clock on until the count arrives or the time-out
  // has passed. The clock moves from one module deadline to the next, so it may stand beyond
  // this wait's deadline when the wait ends.
  HostWait w{s, h, deadline, false, WaitResult::TimedOut};
  h->run_until(h->ctx, &HostWaitIsOver, &w);
  if (w.decided) return w.result;
  // Nothing is left that could release the semaphore.
  WaitResult r = backend::WaitRealSemaphore(s, 0);
  if (r != WaitResult::TimedOut) return r;
  return timeout_ms == kInfinite ? WaitResult::Failed : WaitResult::TimedOut;
}

void CloseSemaphore(Semaphore* s) {
  if (s) backend::CloseRealSemaphore(s);
}

}  // namespace plat
