// The pages' costs over the world-scale database (~165 000 records, generated in memory with a
// fixed seed), the aircraft over its dense central-European block, through the dispatcher as the
// worker thread drives it:
//   - one ident character typed on a waypoint page: the right inner knob steps the character
//     under the cursor, the page looks the typed text up (completion) and redraws and
//     publishes; at the first character (the most matches) and the third;
//   - every page group of both windows composed in one loop: each outer-knob step followed by
//     the periodic tick that draws both visible pages (six left groups, eight right groups; the
//     time per page is the loop's time over the 14 items).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/aircraft_snapshot.h"
#include "core/device_state.h"
#include "core/key_event.h"
#include "core/page_services.h"
#include "navdb/nearest.h"
#include "platform/platform.h"
#include "platform/virtual_clock.h"
#include "runtime/event_loop.h"
#include "runtime/step_aircraft.h"
#include "runtime/page_dispatcher.h"
#include "runtime/page_groups.h"
#include "runtime/status_line.h"
#include "synthetic_db.h"

namespace {

constexpr double kLat = 50.0, kLon = 10.0;  // the dense block
constexpr int kLeftGroups = kLeftKnobGroups;
constexpr int kRightGroups = kGroupsPerWindow;

// The navigator as after power-on over the generated world, once per process.
void EnsurePages() {
  static bool ready = [] {
    plat::DateTime start{2024, 3, 5, 2, 10, 0, 0, 0};
    plat::VirtualClock* clock = plat::CreateVirtualClock(start, start);
    plat::AttachHost(plat::VirtualClockHooks(clock, "C:\\FS9\\FS9.EXE"));
    plat::AdvanceBy(clock, 1000);
    if (!synthetic::Build(20240611)) return false;
    SetDeviceState(kDeviceOperating);
    AircraftSnapshot a{};
    a.latitude_raw = kLat / kSimLatToDeg;
    a.longitude_raw = kLon / kSimLonToDeg;
    a.velocity_north = 300;
    PublishAircraftSnapshot(a);
    TakeStepAircraft();
    ResetNearestThrottle();
    RefreshNearest(kLat, kLon, 0.0);
    ResetPageGroups();
    StatusLine(kStatusReset, nullptr);
    Dispatch(kEventInitialise);
    NotifyPages(kNoticePowerOn);
    Dispatch(kEventTick);
    return true;
  }();
  if (!ready) std::abort();
}

// The right window on the page of `group` with its cursor on at character `column` (0-based),
// the characters before it typed.
void StartEntry(RightGroup group, int column) {
  EnsurePages();
  SelectRightGroup(kRightNav, 1);
  SelectRightGroup(group, 0);
  Dispatch(kEventTick);
  Dispatch(kKeyRightCursor);
  for (int i = 0; i < column; ++i) {
    Dispatch(kKeyRightInnerForward);
    Dispatch(kKeyRightOuterForward);
  }
}

void BM_TypeIdentCharacter(benchmark::State& state) {
  const auto group = static_cast<RightGroup>(state.range(0));
  const int column = static_cast<int>(state.range(1));
  StartEntry(group, column);
  for (auto _ : state) {
    Dispatch(kKeyRightInnerForward);
  }
  Dispatch(kKeyRightCursor);
  state.SetLabel(group == kRightApt ? "APT" : group == kRightVor ? "VOR"
                 : group == kRightNdb ? "NDB" : "INT");
}
BENCHMARK(BM_TypeIdentCharacter)
    ->Args({kRightApt, 0})
    ->Args({kRightVor, 0})
    ->Args({kRightNdb, 0})
    ->Args({kRightInt, 0})
    ->Args({kRightInt, 2})
    ->Args({kRightApt, 2});

void BM_ComposeEveryPageGroup(benchmark::State& state) {
  EnsurePages();
  SelectRightGroup(kRightNav, 1);
  for (auto _ : state) {
    for (int i = 0; i < kLeftGroups; ++i) {
      Dispatch(kKeyLeftOuterForward);
      Dispatch(kEventTick);
    }
    for (int i = 0; i < kRightGroups; ++i) {
      Dispatch(kKeyRightOuterForward);
      Dispatch(kEventTick);
    }
  }
  state.SetItemsProcessed(state.iterations() * (kLeftGroups + kRightGroups));
}
BENCHMARK(BM_ComposeEveryPageGroup);

}  // namespace
