// One periodic guidance step (guidance step + route re-evaluation) with a 30-entry FPL 0, the
// aircraft flying along the route so that the leg choice, the turn anticipation and the
// distances to go all run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "guidance/active_route.h"
#include "guidance/guidance_step.h"
#include "guidance/flight_plan.h"
#include "guidance/nav_mode.h"
#include "navdb/database.h"
#include "navdb/index_build.h"

namespace {

constexpr int kEntries = 30;
constexpr double kPi = 3.14159265358979323846;

void MakeRoute() {
  UnloadDatabase();
  AllocateRecords(kIntersection, kEntries);
  AllocateUserTable();
  FlightPlan* p = PlanAt(0);
  std::memset(p, 0, sizeof *p);
  for (int i = 0; i < kEntries; ++i) {
    PointRecord& r = g_nav_db.intersections[i];
    std::snprintf(r.ident, sizeof r.ident, "W%03d", i);
    r.lat = 55.0 + 0.2 * i;                      // a zigzag northwards
    r.lon = 37.0 + (i % 2 == 0 ? 0.0 : 0.3);
    p->entries[i].type = kEntryIntersection;
    p->entries[i].waypoint = &r;
  }
  p->count = kEntries;
  BuildIndexes();
  RecomputeLegFigures(p);
}

AircraftFix At(double lat, double lon, double track) {
  AircraftFix a{};
  a.lat = lat;
  a.lon = lon;
  double v = 250 * 1.852 / 1.09728;
  a.velocity_north = v * std::cos(track * kPi / 180);
  a.velocity_east = v * std::sin(track * kPi / 180);
  a.heading_true = a.heading_mag = track;
  return SanitizeFix(a);
}

void BM_GuidanceStepAndReevaluation(benchmark::State& state) {
  MakeRoute();
  ResetNavMode();
  ResetGuidance();
  // Positions along the middle legs, cycled.
  AircraftFix positions[64];
  for (int i = 0; i < 64; ++i) {
    double f = i / 64.0;
    positions[i] = At(57.0 + 0.2 * f, 37.0 + 0.3 * f, 45);
  }
  int k = 0;
  for (auto _ : state) {
    const AircraftFix& a = positions[k++ & 63];
    GuidanceStepFor(a);
    ReevaluateRouteFor(a);
    benchmark::DoNotOptimize(Route().leg.cross_track_nm);
  }
  UnloadDatabase();
}
BENCHMARK(BM_GuidanceStepAndReevaluation);

}  // namespace
