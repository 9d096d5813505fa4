// Time, threads and semaphores under a host's virtual clock: nothing here waits on the real clock.
#include <atomic>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/virtual_clock.h"
#include "virtual_clock_fixture.h"

namespace {

// A module thread that waits on a semaphore with a time-out and records how it ended.
struct Waiter {
  plat::Semaphore* s = nullptr;
  uint32_t timeout_ms = 0;
  // The result starts at -1, a value the tests read as "the wait has not ended yet". It is atomic
  // because the test thread reads it while the module thread writes it.
  std::atomic<int> result{-1};
  std::atomic<uint32_t> tick{0};
};

uint32_t WaitOnce(void* arg) {
  auto* w = static_cast<Waiter*>(arg);
  plat::WaitResult r = plat::WaitSemaphore(w->s, w->timeout_ms);
  // The tick is stored before the result. A test that sees the result set therefore also sees the
  // tick at which the wait ended.
  w->tick = plat::TickCount();
  w->result = static_cast<int>(r);
  return 0;
}

// These are ints so they compare directly with the atomic int in Waiter.
constexpr int kSignalled = static_cast<int>(plat::WaitResult::Signalled);
constexpr int kTimedOut = static_cast<int>(plat::WaitResult::TimedOut);

TEST_F(VirtualClockTest, ClocksAndTickCountFollowTheHostsTime) {
  // The virtual clock starts at tick 0. AdvanceBy moves the tick count and the local and UTC
  // clocks together.
  EXPECT_EQ(plat::TickCount(), 0u);
  plat::AdvanceBy(clock_, 2500);
  EXPECT_EQ(plat::TickCount(), 2500u);
  plat::DateTime local{};
  plat::LocalTime(&local);
  // 23:59:58 + 2.5 s runs into Sunday 15 March.
  EXPECT_EQ(local.day, 15);
  EXPECT_EQ(local.day_of_week, 0);
  EXPECT_EQ(local.hour, 0);
  EXPECT_EQ(local.minute, 0);
  EXPECT_EQ(local.second, 0);
  EXPECT_EQ(local.millisecond, 500);
  plat::DateTime utc{};
  plat::UtcTime(&utc);
  // UTC starts at 20:59:58, so 2.5 s later it reads 21:00:00.500, still on 14 March.
  EXPECT_EQ(utc.hour, 21);
  EXPECT_EQ(utc.day, 14);

  // Starts on Wednesday 28 February 2024 (day_of_week 3) at 23:00, so one hour crosses midnight.
  // With 0 for Sunday, 4 is the Thursday that follows.
  plat::SetLocalClock(clock_, plat::DateTime{2024, 2, 28, 3, 23, 0, 0, 0});
  plat::AdvanceBy(clock_, 3600 * 1000);
  plat::LocalTime(&local);
  EXPECT_EQ(local.month, 2);  // leap year: 29 February
  EXPECT_EQ(local.day, 29);
  EXPECT_EQ(local.day_of_week, 4);

  char path[plat::kMaxPath];
  // The return value is the length without the terminator: "C:\FS9\FS9.EXE" has 14 characters.
  // With room for 4, three characters and the NUL fit, and 3 is returned.
  EXPECT_EQ(plat::ProgramPath(path, sizeof path), 14u);
  EXPECT_STREQ(path, "C:\\FS9\\FS9.EXE");
  EXPECT_EQ(plat::ProgramPath(path, 4), 3u);  // cut to the buffer
  EXPECT_STREQ(path, "C:\\");
}

TEST_F(VirtualClockTest, TickCountWrapsAndDifferencesStayRight) {
  // AdvanceTo sets an absolute time, 2^32 - 101 ms, so the 500 ms wait below crosses the 32-bit
  // wrap of TickCount.
  plat::AdvanceTo(clock_, 0xFFFFFFFFull - 100);
  uint32_t before = plat::TickCount();
  Waiter w;
  w.s = plat::CreateSemaphore(0, 1);
  w.timeout_ms = 500;
  plat::Thread* t = plat::StartThread(&WaitOnce, &w);
  ASSERT_NE(t, nullptr);
  // The host never advances the clock here. Joining the parked thread lets the virtual clock run
  // on to its wait's deadline, which is why VirtualNow ends 500 ms later.
  plat::JoinThread(t);
  EXPECT_EQ(w.result, kTimedOut);
  EXPECT_EQ(w.tick, 399u);  // 2^32 − 101 + 500, cut to 32 bits
  // Unsigned 32-bit subtraction across the wrap still gives the elapsed time: 399 - (2^32 - 101)
  // is 500 modulo 2^32.
  EXPECT_EQ(w.tick - before, 500u);
  EXPECT_EQ(plat::VirtualNow(clock_), 0xFFFFFFFFull - 100 + 500);
  plat::CloseSemaphore(w.s);
}

TEST_F(VirtualClockTest, TimedWaitEndsExactlyAtItsDeadline) {
  Waiter w;
  w.s = plat::CreateSemaphore(0, 1);
  w.timeout_ms = 500;
  plat::Thread* t = plat::StartThread(&WaitOnce, &w);
  ASSERT_NE(t, nullptr);
  plat::AdvanceBy(clock_, 499);
  EXPECT_EQ(w.result, -1);
  EXPECT_EQ(plat::VirtualRunning(clock_), 0);  // parked
  // The last millisecond reaches the deadline. AdvanceBy returns with the waiter's result already
  // set, since the check below runs without a join.
  plat::AdvanceBy(clock_, 1);
  EXPECT_EQ(w.result, kTimedOut);
  EXPECT_EQ(w.tick, 500u);
  plat::JoinThread(t);
  EXPECT_EQ(plat::VirtualNow(clock_), 500u);
  plat::CloseSemaphore(w.s);
}

TEST_F(VirtualClockTest, ReleaseWakesAParkedWaiterWithoutMovingTheClock) {
  Waiter w;
  w.s = plat::CreateSemaphore(0, 1);
  w.timeout_ms = plat::kInfinite;
  plat::Thread* t = plat::StartThread(&WaitOnce, &w);
  ASSERT_NE(t, nullptr);
  plat::AdvanceBy(clock_, 100);
  EXPECT_EQ(w.result, -1);
  EXPECT_TRUE(plat::ReleaseSemaphore(w.s));
  // Settle lets the woken thread run without moving the clock, so the tick it records is still
  // 100.
  plat::Settle(clock_);
  EXPECT_EQ(w.result, kSignalled);
  EXPECT_EQ(w.tick, 100u);
  plat::JoinThread(t);
  EXPECT_EQ(plat::VirtualNow(clock_), 100u);
  plat::CloseSemaphore(w.s);
}

TEST_F(VirtualClockTest, CountAndMaximumOfASemaphore) {
  // An initial count above the maximum, or a maximum of zero, gives no semaphore.
  EXPECT_EQ(plat::CreateSemaphore(2, 1), nullptr);
  EXPECT_EQ(plat::CreateSemaphore(0, 0), nullptr);
  plat::Semaphore* s = plat::CreateSemaphore(1, 2);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(plat::ReleaseSemaphore(s));
  EXPECT_FALSE(plat::ReleaseSemaphore(s));  // the maximum holds; the count stays 2
  EXPECT_EQ(plat::WaitSemaphore(s, 0), plat::WaitResult::Signalled);
  EXPECT_EQ(plat::WaitSemaphore(s, 0), plat::WaitResult::Signalled);
  // With a time-out of 0 a wait returns at once, so the third one, at count 0, times out.
  EXPECT_EQ(plat::WaitSemaphore(s, 0), plat::WaitResult::TimedOut);
  EXPECT_EQ(plat::WaitSemaphore(nullptr, 0), plat::WaitResult::Failed);
  plat::CloseSemaphore(s);
  plat::CloseSemaphore(nullptr);
}

// A worker like the navigator's: waits up to 500 ms for a control code, records what it got and
// when, and stops on code 0.
struct Worker {
  plat::Semaphore* s;
  plat::Lock* lock;
  std::vector<int> queue;
  std::vector<std::string> trace;
};

uint32_t WorkerMain(void* arg) {
  auto* w = static_cast<Worker*>(arg);
  for (;;) {
    plat::WaitResult r = plat::WaitSemaphore(w->s, 500);
    // -9 marks a pass on which the 500 ms wait timed out and no code was taken.
    int code = -9;  // tick
    if (r == plat::WaitResult::Signalled) {
      plat::EnterLock(w->lock);
      code = w->queue.front();
      w->queue.erase(w->queue.begin());
      plat::LeaveLock(w->lock);
    }
    // The trace is written under the lock because the host reads it after the join.
    plat::EnterLock(w->lock);
    w->trace.push_back(std::to_string(plat::TickCount()) + ":" + std::to_string(code));
    plat::LeaveLock(w->lock);
    if (code == 0) return 0;
  }
}

void Post(Worker* w, int code) {
  plat::EnterLock(w->lock);
  // The code is queued before the release. Each signalled wait therefore finds a code at the front
  // of the queue.
  w->queue.push_back(code);
  plat::LeaveLock(w->lock);
  plat::ReleaseSemaphore(w->s);
}

std::vector<std::string> RunWorkerScript(plat::VirtualClock* clock) {
  Worker w{plat::CreateSemaphore(0, 1024), plat::CreateLock(), {}, {}};
  plat::Thread* t = plat::StartThread(&WorkerMain, &w);
  // Two empty waits end at 500 and 1000. Each signalled wait starts a fresh 500 ms window, so
  // after 128 at 1450 the time-outs fall at 1950, 2450 and 2950, and code 0 at 3000 ends the
  // thread.
  plat::AdvanceBy(clock, 1200);
  Post(&w, 32);
  Post(&w, 64);
  plat::AdvanceBy(clock, 250);
  Post(&w, 128);
  plat::AdvanceTo(clock, 3000);
  Post(&w, 0);
  // The join lets the worker take code 0 and return, after which the trace is complete.
  plat::JoinThread(t);
  plat::CloseSemaphore(w.s);
  plat::DeleteLock(w.lock);
  return w.trace;
}

TEST_F(VirtualClockTest, AWorkerRunsTheSameWayEveryTime) {
  std::vector<std::string> first = RunWorkerScript(clock_);
  std::vector<std::string> expected{"500:-9",  "1000:-9", "1200:32", "1200:64", "1450:128",
                                    "1950:-9", "2450:-9", "2950:-9", "3000:0"};
  EXPECT_EQ(first, expected);
  for (int run = 0; run < 20; ++run) {
    // TearDown and SetUp give a new clock at tick 0, so each run replays the same script from the
    // start.
    TearDown();
    SetUp();
    ASSERT_EQ(RunWorkerScript(clock_), expected) << "run " << run;
  }
}

uint32_t ReleaseAfter200(void* arg) {
  plat::Semaphore* never = plat::CreateSemaphore(0, 1);
  // A timed wait on a semaphore that no one releases serves as a 200 ms sleep in virtual time.
  plat::WaitSemaphore(never, 200);
  plat::CloseSemaphore(never);
  plat::ReleaseSemaphore(static_cast<plat::Semaphore*>(arg));
  return 0;
}

TEST_F(VirtualClockTest, AWaitOnTheHostsThreadLetsTheClockRun) {
  plat::Semaphore* s = plat::CreateSemaphore(0, 1);
  plat::Thread* t = plat::StartThread(&ReleaseAfter200, s);
  // While the host's thread waits, the virtual clock runs forward until the module thread's 200 ms
  // wait ends and it releases s. The host's wait returns Signalled at 200, not at its 1000 ms
  // limit.
  EXPECT_EQ(plat::WaitSemaphore(s, 1000), plat::WaitResult::Signalled);
  EXPECT_EQ(plat::VirtualNow(clock_), 200u);
  plat::JoinThread(t);
  // Nothing left that could release it: a bounded wait times out, an endless one fails
  // instead of hanging.
  EXPECT_EQ(plat::WaitSemaphore(s, 1000), plat::WaitResult::TimedOut);
  EXPECT_EQ(plat::WaitSemaphore(s, plat::kInfinite), plat::WaitResult::Failed);
  plat::CloseSemaphore(s);
}

TEST_F(VirtualClockTest, ALockIsRecursiveOnItsOwner) {
  plat::Lock* l = plat::CreateLock();
  ASSERT_NE(l, nullptr);
  // The same thread enters twice without blocking. Each enter is matched by one leave before the
  // lock is deleted.
  plat::EnterLock(l);
  plat::EnterLock(l);
  plat::LeaveLock(l);
  plat::LeaveLock(l);
  plat::DeleteLock(l);
  plat::DeleteLock(nullptr);
}

// The host lends its clock to a loaded module, whose own copy of the platform layer then parks
// its threads in the host's time.
TEST_F(VirtualClockTest, ALoadedModuleRunsOnTheHostsClock) {
  std::string path = PLATFORM_TEST_MODULE;
#if defined(_WIN32)
  // Under Windows an absolute posix path gets the Z: drive, which wine maps to the host's root.
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
#endif
  plat::Module* m = plat::LoadModule(path.c_str());
  ASSERT_NE(m, nullptr) << path;
  auto attach = reinterpret_cast<PLATFORM_ATTACH_HOST>(plat::ModuleSymbol(m, PLATFORM_ATTACH_HOST_SYMBOL));
  auto tick = reinterpret_cast<uint32_t (*)()>(plat::ModuleSymbol(m, "TestModuleTickCount"));
  auto timed_wait = reinterpret_cast<uint32_t (*)(uint32_t)>(plat::ModuleSymbol(m, "TestModuleTimedWait"));
  ASSERT_TRUE(attach && tick && timed_wait);
  EXPECT_EQ(plat::ModuleSymbol(m, "NoSuchExport"), nullptr);
  // This attaches the module's copy of the platform layer to the same clock, so the module's
  // TickCount and its thread's waits follow this test's AdvanceBy.
  attach(plat::VirtualClockHooks(clock_, "C:\\FS9\\FS9.EXE"));
  plat::AdvanceBy(clock_, 1234);
  EXPECT_EQ(tick(), 1234u);
  // 1234 + 250 = 1484. The clock ran forward while the module joined its waiting thread, just as a
  // join on the host's thread does.
  EXPECT_EQ(timed_wait(250), 1484u);
  EXPECT_EQ(plat::VirtualNow(clock_), 1484u);
  attach(nullptr);
  plat::UnloadModule(m);
}

}  // namespace
