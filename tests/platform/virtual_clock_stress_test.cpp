// Two module threads handing a token to each other through two semaphores, with time-outs,
// while the host moves the clock in uneven steps and starts a new token now and then. Run under
// ThreadSanitizer this checks the clock's protocol for races and lost wake-ups; the counts must
// come out the same on every run.
#include <atomic>

#include "platform/platform.h"
#include "platform/virtual_clock.h"
#include "virtual_clock_fixture.h"

namespace {

struct PingPong {
  plat::Semaphore* mine;
  plat::Semaphore* theirs;
  std::atomic<bool>* stop;
  std::atomic<int>* hops_left;  // the token dies when it reaches 0
  int received = 0;
  int timeouts = 0;
};

uint32_t PingPongMain(void* arg) {
  auto* p = static_cast<PingPong*>(arg);
  while (!p->stop->load()) {
    plat::WaitResult r = plat::WaitSemaphore(p->mine, 7);
    if (r == plat::WaitResult::Signalled) {
      ++p->received;
      if (p->hops_left->fetch_sub(1) > 0) plat::ReleaseSemaphore(p->theirs);
    } else {
      ++p->timeouts;
    }
  }
  return 0;
}

struct Counts {
  int a_received, b_received, a_timeouts, b_timeouts;
  uint64_t now;
};

Counts RunPingPong(plat::VirtualClock* clock) {
  std::atomic<bool> stop{false};
  std::atomic<int> hops_left{0};
  plat::Semaphore* sa = plat::CreateSemaphore(0, 4);
  plat::Semaphore* sb = plat::CreateSemaphore(0, 4);
  PingPong a{sa, sb, &stop, &hops_left};
  PingPong b{sb, sa, &stop, &hops_left};
  plat::Thread* ta = plat::StartThread(&PingPongMain, &a);
  plat::Thread* tb = plat::StartThread(&PingPongMain, &b);
  // Every 10 steps the host starts a token that bounces 51 times without time passing.
  for (int step = 0; step < 200; ++step) {
    plat::AdvanceBy(clock, 1 + step % 13);
    if (step % 10 == 0) {
      hops_left = 50;
      plat::ReleaseSemaphore(sa);
    }
  }
  stop = true;
  plat::JoinThread(ta);
  plat::JoinThread(tb);
  plat::CloseSemaphore(sa);
  plat::CloseSemaphore(sb);
  return Counts{a.received, b.received, a.timeouts, b.timeouts, plat::VirtualNow(clock)};
}

TEST_F(VirtualClockTest, TwoThreadsHandingATokenStayDeterministic) {
  Counts first = RunPingPong(clock_);
  EXPECT_EQ(first.a_received + first.b_received, 20 * 51);
  EXPECT_GT(first.a_timeouts, 0);
  for (int run = 0; run < 5; ++run) {
    TearDown();
    SetUp();
    Counts again = RunPingPong(clock_);
    EXPECT_EQ(again.a_received, first.a_received) << "run " << run;
    EXPECT_EQ(again.a_timeouts, first.a_timeouts) << "run " << run;
    EXPECT_EQ(again.b_timeouts, first.b_timeouts) << "run " << run;
    EXPECT_EQ(again.now, first.now) << "run " << run;
  }
}

}  // namespace
