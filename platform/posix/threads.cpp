// Threads, counting semaphores and recursive locks on pthreads.
#include <pthread.h>

#include <cerrno>
#include <ctime>

#include "common/backend.h"
#include "platform/platform.h"

namespace plat {

// Holds a count that stays between zero and maximum: a release above maximum is refused, and each
// successful wait takes one. The mutex guards count, and waiters sleep on cond until count is
// above zero.
struct Semaphore {
  pthread_mutex_t mutex;
  pthread_cond_t cond;  // timed waits on CLOCK_MONOTONIC, immune to clock changes
  int32_t count;
  int32_t maximum;
};

// The same thread may enter again without blocking, and must leave as many times as it entered
// before another thread gets in.
struct Lock {
  pthread_mutex_t mutex;  // recursive, as a critical section is
};

namespace backend {

// Passed to the new thread as its argument, so it must live until the thread has finished;
// JoinRawThread waits for that before deleting it.
struct RawThread {
  pthread_t id;
  ThreadFn fn;
  void* arg;
};

namespace {
void* RawThreadMain(void* arg) {
  auto* t = static_cast<RawThread*>(arg);
  t->fn(t->arg);
  return nullptr;
}
}  // namespace

// The caller owns the returned record and must pass it to JoinRawThread exactly once. When the
// thread cannot be started, the record is deleted and nullptr is returned.
RawThread* StartRawThread(ThreadFn fn, void* arg) {
  auto* t = new RawThread{{}, fn, arg};
  if (pthread_create(&t->id, nullptr, &RawThreadMain, t) != 0) {
    delete t;
    return nullptr;
  }
  return t;
}

void JoinRawThread(RawThread* t) {
  if (!t) return;
  pthread_join(t->id, nullptr);
  delete t;
}

// Initial is not checked against maximum. The condition variable takes its deadlines on
// CLOCK_MONOTONIC, the same clock WaitRealSemaphore reads them from. If either object cannot be
// made, whatever was made is undone and nullptr is returned.
Semaphore* CreateRealSemaphore(int32_t initial, int32_t maximum) {
  auto* s = new Semaphore{};
  s->count = initial;
  s->maximum = maximum;
  pthread_condattr_t attr;
  pthread_condattr_init(&attr);
  pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
  bool ok = pthread_mutex_init(&s->mutex, nullptr) == 0;
  if (ok && pthread_cond_init(&s->cond, &attr) != 0) {
    pthread_mutex_destroy(&s->mutex);
    ok = false;
  }
  pthread_condattr_destroy(&attr);
  if (!ok) {
    delete s;
    return nullptr;
  }
  return s;
}

// Wakes at most one waiter per release. At maximum it returns false and leaves count unchanged.
bool ReleaseRealSemaphore(Semaphore* s) {
  pthread_mutex_lock(&s->mutex);
  bool ok = s->count < s->maximum;
  if (ok) {
    ++s->count;
    pthread_cond_signal(&s->cond);
  }
  pthread_mutex_unlock(&s->mutex);
  return ok;
}

// The deadline is fixed once before the loop, so a spurious wake-up does not lengthen the wait.
// For example, 2500 ms from 10 s + 700000000 ns gives 12 s + 1200000000 ns, carried to 13 s +
// 200000000 ns. A timeout of 0 only tests the count and never sleeps.
WaitResult WaitRealSemaphore(Semaphore* s, uint32_t timeout_ms) {
  timespec deadline{};
  if (timeout_ms != kInfinite) {
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += timeout_ms / 1000;
    deadline.tv_nsec += static_cast<long>(timeout_ms % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
      deadline.tv_sec += 1;
      deadline.tv_nsec -= 1000000000L;
    }
  }
  pthread_mutex_lock(&s->mutex);
  WaitResult result = WaitResult::Signalled;
  while (s->count == 0) {
    if (timeout_ms == 0) {
      result = WaitResult::TimedOut;
      break;
    }
    int rc = timeout_ms == kInfinite ? pthread_cond_wait(&s->cond, &s->mutex)
                                     : pthread_cond_timedwait(&s->cond, &s->mutex, &deadline);
    // A release that lands just as the timeout expires leaves count above zero, so the wait still
    // succeeds.
    if (rc == ETIMEDOUT && s->count == 0) {
      result = WaitResult::TimedOut;
      break;
    }
    if (rc != 0 && rc != ETIMEDOUT) {
      result = WaitResult::Failed;
      break;
    }
  }
  // Only a successful wait takes a unit.
  if (result == WaitResult::Signalled) --s->count;
  pthread_mutex_unlock(&s->mutex);
  return result;
}

void CloseRealSemaphore(Semaphore* s) {
  if (!s) return;
  pthread_cond_destroy(&s->cond);
  pthread_mutex_destroy(&s->mutex);
  delete s;
}

}  // namespace backend

Lock* CreateLock() {
  auto* l = new Lock{};
  pthread_mutexattr_t attr;
  pthread_mutexattr_init(&attr);
  pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
  int rc = pthread_mutex_init(&l->mutex, &attr);
  pthread_mutexattr_destroy(&attr);
  if (rc != 0) {
    delete l;
    return nullptr;
  }
  return l;
}

void EnterLock(Lock* l) { pthread_mutex_lock(&l->mutex); }
void LeaveLock(Lock* l) { pthread_mutex_unlock(&l->mutex); }

void DeleteLock(Lock* l) {
  if (!l) return;
  pthread_mutex_destroy(&l->mutex);
  delete l;
}

}  // namespace plat
