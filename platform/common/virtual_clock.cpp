// The virtual clock of a simulator stand-in (see platform/virtual_clock.h).
//
// State, all under the clock's lock: the time, the number of running module threads, the wait
// counter (generation) of every waitable object notified so far, and the list of parked threads,
// each with its own real semaphore that wakes it. Whoever wakes a parked thread counts it as
// running again before releasing it, so Settle never sees a quiet moment between the wake-up
// and the thread's next park.
#include "platform/virtual_clock.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "common/backend.h"

namespace plat {

namespace {

struct Parked {
  const void* key;
  uint64_t deadline;  // UINT64_MAX: no deadline
  Semaphore* wake;
};

constexpr int64_t kMsPerDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int64_t ToEpochMs(const DateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * kMsPerDay +
         ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

void FromEpochMs(int64_t ms, PlatformClockTime* out) {
  int64_t days = ms >= 0 ? ms / kMsPerDay : -((-ms + kMsPerDay - 1) / kMsPerDay);
  int64_t rest = ms - days * kMsPerDay;
  int64_t z = days + 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  out->year = static_cast<int32_t>(yoe + era * 400 + (m <= 2));
  out->month = m;
  out->day = d;
  out->day_of_week = static_cast<int32_t>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  out->hour = static_cast<int32_t>(rest / 3600000);
  out->minute = static_cast<int32_t>(rest / 60000 % 60);
  out->second = static_cast<int32_t>(rest / 1000 % 60);
  out->millisecond = static_cast<int32_t>(rest % 1000);
}

}  // namespace

struct VirtualClock {
  PlatformHostHooks hooks;
  std::string program_path;
  Lock* lock;
  Semaphore* settled;  // released when running drops to 0 while the host waits in Settle
  bool host_settling;
  uint64_t now;
  int running;
  int64_t local_base_ms, utc_base_ms;  // what the clocks showed at virtual time base_at
  uint64_t local_base_at, utc_base_at;
  std::unordered_map<const void*, uint64_t> generations;
  std::vector<Parked*> parked;
};

namespace {

// Caller holds c->lock.
void CountDown(VirtualClock* c) {
  --c->running;
  if (c->running <= 0 && c->host_settling) {
    c->host_settling = false;
    backend::ReleaseRealSemaphore(c->settled);
  }
}

// Caller holds c->lock. Wakes the parked threads matching pred, counting them as running.
template <typename Pred>
void WakeWhere(VirtualClock* c, Pred pred) {
  size_t kept = 0;
  for (size_t i = 0; i < c->parked.size(); ++i) {
    Parked* p = c->parked[i];
    if (pred(p)) {
      ++c->running;
      backend::ReleaseRealSemaphore(p->wake);
    } else {
      c->parked[kept++] = p;
    }
  }
  c->parked.resize(kept);
}

// Caller holds c->lock. Moves the clock to the earliest parked deadline not beyond limit and
// wakes the threads due; false when no thread has such a deadline.
bool StepToNextDeadline(VirtualClock* c, uint64_t limit) {
  uint64_t next = UINT64_MAX;
  for (Parked* p : c->parked) next = p->deadline < next ? p->deadline : next;
  if (next == UINT64_MAX || next > limit) return false;
  if (next > c->now) c->now = next;
  uint64_t now = c->now;
  WakeWhere(c, [now](Parked* p) { return p->deadline <= now; });
  return true;
}

VirtualClock* Of(void* ctx) { return static_cast<VirtualClock*>(ctx); }

uint64_t HookNow(void* ctx) { return VirtualNow(Of(ctx)); }

void HookLocalTime(void* ctx, PlatformClockTime* out) {
  VirtualClock* c = Of(ctx);
  EnterLock(c->lock);
  FromEpochMs(c->local_base_ms + static_cast<int64_t>(c->now - c->local_base_at), out);
  LeaveLock(c->lock);
}

void HookUtcTime(void* ctx, PlatformClockTime* out) {
  VirtualClock* c = Of(ctx);
  EnterLock(c->lock);
  FromEpochMs(c->utc_base_ms + static_cast<int64_t>(c->now - c->utc_base_at), out);
  LeaveLock(c->lock);
}

void HookThreadStarting(void* ctx) {
  VirtualClock* c = Of(ctx);
  EnterLock(c->lock);
  ++c->running;
  LeaveLock(c->lock);
}

void HookThreadEnded(void* ctx) {
  VirtualClock* c = Of(ctx);
  EnterLock(c->lock);
  CountDown(c);
  LeaveLock(c->lock);
}

uint64_t HookGeneration(void* ctx, const void* key) {
  VirtualClock* c = Of(ctx);
  EnterLock(c->lock);
  auto it = c->generations.find(key);
  uint64_t g = it == c->generations.end() ? 0 : it->second;
  LeaveLock(c->lock);
  return g;
}

void HookPark(void* ctx, const void* key, uint64_t seen, uint64_t deadline_ms) {
  VirtualClock* c = Of(ctx);
  Semaphore* wake = backend::CreateRealSemaphore(0, 1);
  EnterLock(c->lock);
  auto it = c->generations.find(key);
  uint64_t g = it == c->generations.end() ? 0 : it->second;
  if (!wake || g != seen || deadline_ms <= c->now) {
    LeaveLock(c->lock);
    backend::CloseRealSemaphore(wake);
    return;
  }
  Parked p{key, deadline_ms, wake};
  c->parked.push_back(&p);
  CountDown(c);
  LeaveLock(c->lock);
  backend::WaitRealSemaphore(wake, kInfinite);
  // The waker released us while holding the lock; taking it here makes sure it is done with the
  // semaphore before it is closed.
  EnterLock(c->lock);
  LeaveLock(c->lock);
  backend::CloseRealSemaphore(wake);
}

void HookNotify(void* ctx, const void* key) {
  VirtualClock* c = Of(ctx);
  EnterLock(c->lock);
  ++c->generations[key];
  WakeWhere(c, [key](Parked* p) { return p->key == key; });
  LeaveLock(c->lock);
}

void HookRunUntil(void* ctx, int (*done)(void* done_ctx), void* done_ctx) {
  VirtualClock* c = Of(ctx);
  for (;;) {
    Settle(c);
    if (done(done_ctx)) return;
    EnterLock(c->lock);
    bool moved = StepToNextDeadline(c, UINT64_MAX - 1);
    LeaveLock(c->lock);
    if (!moved) return;  // every thread waits without a deadline: nothing more can happen
  }
}

}  // namespace

VirtualClock* CreateVirtualClock(const DateTime& local_start, const DateTime& utc_start) {
  auto* c = new VirtualClock{};
  c->lock = CreateLock();
  c->settled = backend::CreateRealSemaphore(0, 0x7FFFFFFF);
  if (!c->lock || !c->settled) {
    DeleteLock(c->lock);
    backend::CloseRealSemaphore(c->settled);
    delete c;
    return nullptr;
  }
  c->local_base_ms = ToEpochMs(local_start);
  c->utc_base_ms = ToEpochMs(utc_start);
  c->hooks.size = sizeof(PlatformHostHooks);
  c->hooks.ctx = c;
  c->hooks.now_ms = &HookNow;
  c->hooks.local_time = &HookLocalTime;
  c->hooks.utc_time = &HookUtcTime;
  c->hooks.thread_starting = &HookThreadStarting;
  c->hooks.thread_ended = &HookThreadEnded;
  c->hooks.generation = &HookGeneration;
  c->hooks.park = &HookPark;
  c->hooks.notify = &HookNotify;
  c->hooks.run_until = &HookRunUntil;
  return c;
}

void DestroyVirtualClock(VirtualClock* c) {
  if (!c) return;
  DeleteLock(c->lock);
  backend::CloseRealSemaphore(c->settled);
  delete c;
}

const PlatformHostHooks* VirtualClockHooks(VirtualClock* c, const char* program_path) {
  c->program_path = program_path ? program_path : "";
  c->hooks.program_path = program_path ? c->program_path.c_str() : nullptr;
  return &c->hooks;
}

uint64_t VirtualNow(VirtualClock* c) {
  EnterLock(c->lock);
  uint64_t now = c->now;
  LeaveLock(c->lock);
  return now;
}

int VirtualRunning(VirtualClock* c) {
  EnterLock(c->lock);
  int n = c->running;
  LeaveLock(c->lock);
  return n;
}

void Settle(VirtualClock* c) {
  for (;;) {
    EnterLock(c->lock);
    if (c->running <= 0) {
      LeaveLock(c->lock);
      return;
    }
    c->host_settling = true;
    LeaveLock(c->lock);
    backend::WaitRealSemaphore(c->settled, kInfinite);
  }
}

void AdvanceTo(VirtualClock* c, uint64_t target_ms) {
  for (;;) {
    Settle(c);
    EnterLock(c->lock);
    bool moved = StepToNextDeadline(c, target_ms);
    if (!moved && c->now < target_ms) c->now = target_ms;
    LeaveLock(c->lock);
    if (!moved) break;
  }
  Settle(c);
}

void AdvanceBy(VirtualClock* c, uint64_t ms) { AdvanceTo(c, VirtualNow(c) + ms); }

void SetLocalClock(VirtualClock* c, const DateTime& t) {
  EnterLock(c->lock);
  c->local_base_ms = ToEpochMs(t);
  c->local_base_at = c->now;
  LeaveLock(c->lock);
}

void SetUtcClock(VirtualClock* c, const DateTime& t) {
  EnterLock(c->lock);
  c->utc_base_ms = ToEpochMs(t);
  c->utc_base_at = c->now;
  LeaveLock(c->lock);
}

}  // namespace plat
