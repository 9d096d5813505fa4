// The worker's whole Operating periodic step (page tick, status line, nearest search, guidance,
// route re-evaluation, flight timer, scan list, VNAV, interface refresh) with a 30-entry FPL 0
// over the world-scale database (~165 000 records, generated in memory with a fixed seed), NAV 1
// on the left and NAV 3 on the right, the aircraft moving along the route and the virtual clock
// advancing 500 ms a step as the worker's tick does. Goal: under 1 ms in a Release build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/aircraft_snapshot.h"
#include "core/device_state.h"
#include "core/key_event.h"
#include "display/screen_buffer.h"
#include "guidance/active_route.h"
#include "guidance/flight_plan.h"
#include "guidance/nav_mode.h"
#include "guidance/scan_list.h"
#include "navdb/database.h"
#include "pages/database_listeners.h"
#include "pages/waypoints/apt_pages.h"
#include "platform/platform.h"
#include "platform/virtual_clock.h"
#include "runtime/event_loop.h"
#include "runtime/page_dispatcher.h"
#include "runtime/page_groups.h"
#include "runtime/runtime_reset.h"
#include "runtime/status_line.h"
#include "synthetic_db.h"

namespace {

constexpr int kEntries = 30;
constexpr double kPi = 3.14159265358979323846;
constexpr double kFtPerSecPerKnot = 1.852 / 1.09728;
constexpr uint64_t kStepMs = kWorkerWaitMs;
constexpr int kPositions = 256;

void BuildWorld() {
  if (!synthetic::Build(20240611)) std::abort();
}

// FPL 0: 30 intersections of the dense block over central Europe, ordered south to north, at
// least 0.1 degree of latitude apart.
std::vector<const PointRecord*> MakeRoute() {
  std::vector<const PointRecord*> near;
  for (int32_t i = 0; i < g_nav_db.intersection_count; ++i) {
    const PointRecord& p = g_nav_db.intersections[i];
    if (std::abs(p.lon - 10.0) < 0.5 && p.lat > 48.0 && p.lat < 53.0) near.push_back(&p);
  }
  std::sort(near.begin(), near.end(),
            [](const PointRecord* a, const PointRecord* b) { return a->lat < b->lat; });
  std::vector<const PointRecord*> route;
  for (const PointRecord* p : near) {
    if (!route.empty() && p->lat - route.back()->lat < 0.1) continue;
    route.push_back(p);
    if (static_cast<int>(route.size()) == kEntries) break;
  }
  if (static_cast<int>(route.size()) != kEntries) std::abort();
  FlightPlan* plan = PlanAt(0);
  std::memset(plan, 0, sizeof *plan);
  for (const PointRecord* p : route) {
    plan->entries[plan->count].type = kEntryIntersection;
    plan->entries[plan->count].waypoint = p;
    ++plan->count;
  }
  RecomputeLegFigures(plan);
  return route;
}

AircraftSnapshot At(double lat, double lon, double track) {
  AircraftSnapshot s{};
  s.latitude_raw = lat / kSimLatToDeg;
  s.longitude_raw = lon / kSimLonToDeg;
  double v = 250 * kFtPerSecPerKnot;
  s.velocity_north = v * std::cos(track * kPi / 180);
  s.velocity_east = v * std::sin(track * kPi / 180);
  s.heading_true = s.heading_mag = track;
  s.altitude_m = 3000;
  return s;
}

void BM_OperatingPeriodicStep(benchmark::State& state) {
  plat::DateTime start{2024, 3, 5, 2, 10, 0, 0, 0};
  plat::VirtualClock* clock = plat::CreateVirtualClock(start, start);
  plat::AttachHost(plat::VirtualClockHooks(clock, "C:\\FS9\\FS9.EXE"));
  plat::AdvanceBy(clock, 1000);
  CreateScreenLock();
  ResetRuntimeState();  // (releases any database: the world is built after it)
  // The APT page hears of the database as at power-on, then of its load (as the loader tells it).
  AddDatabaseListener(kListenAptPage, AptPageHandler);
  BuildWorld();
  ClearAllPlans();
  ResetNavMode();
  ResetGuidance();
  ResetPageGroups();
  ResetScanList();
  StatusLine(kStatusReset, nullptr);
  SetDeviceState(kDeviceOperating);
  Device().power_switch.store(1, std::memory_order_relaxed);  // switched on, power available
  NotifyPages(kNoticePowerOn);
  Dispatch(kEventInitialise);
  AnnounceDatabaseNews(kDatabaseLoaded);
  // FPL 0 after the pages' power-on (which reads the plans of the data folder, here none).
  std::vector<const PointRecord*> route = MakeRoute();
  // Positions along the route's legs (at eighths of each), heading along each leg.
  std::vector<AircraftSnapshot> positions;
  for (int i = 0; i < kPositions; ++i) {
    int leg = i % (kEntries - 1);
    double f = (i % 8) / 8.0;
    const PointRecord* a = route[leg];
    const PointRecord* b = route[leg + 1];
    double track = std::atan2((b->lon - a->lon) * std::cos(a->lat * kPi / 180), b->lat - a->lat) * 180 / kPi;
    positions.push_back(At(a->lat + f * (b->lat - a->lat), a->lon + f * (b->lon - a->lon),
                           track < 0 ? track + 360 : track));
  }
  // The keys that bring NAV 1 (left) and NAV 3 (right) up after power-on in the host scripts.
  PublishAircraftSnapshot(positions[0]);
  for (int code : {kKeyLeftInnerBack, kKeyRightOuterBack, kKeyRightInnerForward}) HandleKeyEvent(code);
  int k = 0;
  for (auto _ : state) {
    PublishAircraftSnapshot(positions[k++ % kPositions]);
    plat::AdvanceBy(clock, kStepMs);
    PeriodicStep();
    benchmark::DoNotOptimize(Route().leg.cross_track_nm);
  }
  state.counters["leg_active"] = LegActive() ? 1 : 0;
  SetDeviceState(kDeviceOff);
  ResetRuntimeState();
  AddDatabaseListener(kListenAptPage, nullptr);
  UnloadDatabase();
  ClearAllPlans();
  DeleteScreenLock();
  plat::AttachHost(nullptr);
  plat::DestroyVirtualClock(clock);
}
BENCHMARK(BM_OperatingPeriodicStep)->Unit(benchmark::kMicrosecond);

}  // namespace
