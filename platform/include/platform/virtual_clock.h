// The host's side of virtual time: a 64-bit millisecond clock that moves only when the host says
// so, lent to modules through a PlatformHostHooks table (see host_hooks.h).
//
// Module threads park in their timed waits; the host settles (waits until every module thread
// is parked or has ended) before it moves the clock, and moves it from one parked deadline to the
// next, so that a run is the same every time: when the clock reaches a time, everything due
// before it has run. The clock works with the real primitives of this platform layer only and
// never through hooks, so the host may itself have the hooks attached (as a test does).
//
// Threads: every function here except the hook table's entries runs on the host's own thread
// (one thread). The hook entries run on module threads and on the host's thread.
#pragma once

#include <cstdint>

#include "platform/host_hooks.h"
#include "platform/platform.h"

namespace plat {

struct VirtualClock;

// A clock standing at 0 ms whose local and UTC clocks show the given times there.
VirtualClock* CreateVirtualClock(const DateTime& local_start, const DateTime& utc_start);
// Only once every module thread counted by the clock has ended.
void DestroyVirtualClock(VirtualClock* c);

// The table to give to AttachHost / PlatformAttachHost. program_path (Windows form, may be
// nullptr for the real program path) is copied. The table lives as long as the clock.
const PlatformHostHooks* VirtualClockHooks(VirtualClock* c, const char* program_path);

uint64_t VirtualNow(VirtualClock* c);  // milliseconds since the clock was created
int VirtualRunning(VirtualClock* c);   // module threads neither parked nor ended

// Waits (really, without moving the clock) until every module thread is parked or has ended.
// A module thread that never waits keeps the host here.
void Settle(VirtualClock* c);
// Settles, moves the clock to the earliest parked deadline not beyond the target, wakes the
// threads due there, and repeats until the clock stands at the target; then settles again.
// A target in the past does nothing but settle.
void AdvanceTo(VirtualClock* c, uint64_t target_ms);
void AdvanceBy(VirtualClock* c, uint64_t ms);

// Sets what the local or UTC clock shows from now on; it runs on with the virtual clock.
void SetLocalClock(VirtualClock* c, const DateTime& t);
void SetUtcClock(VirtualClock* c, const DateTime& t);

}  // namespace plat
