// A small database and a clean guidance state for the guidance model tests, with aircraft
// snapshots made from a position, a track and a ground speed (no wind, no variation).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "guidance/active_route.h"
#include "guidance/guidance_step.h"
#include "guidance/flight_plan.h"
#include "guidance/guidance_outputs.h"
#include "guidance/nav_math.h"
#include "guidance/nav_mode.h"
#include "guidance/vertical_nav.h"
#include "navdb/database.h"
#include "navdb/index_build.h"
#include "navdb/core/small_db.h"
#include "core/device_state.h"
#include "runtime/message_list.h"

namespace guidance_test {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFtPerSecPerKnot = 1.852 / 1.09728;

// An aircraft at (lat, lon) moving along a true track at a ground speed, heading along it.
inline AircraftFix Aircraft(double lat, double lon, double track_deg, double knots,
                                 double altitude_ft = 10000.0) {
  AircraftFix a{};
  a.lat = lat;
  a.lon = lon;
  double v = knots * kFtPerSecPerKnot;
  a.velocity_north = v * std::cos(track_deg * kPi / 180.0);
  a.velocity_east = v * std::sin(track_deg * kPi / 180.0);
  a.heading_true = track_deg;
  a.heading_mag = track_deg;
  a.altitude_m = altitude_ft * 0.3048;
  return SanitizeFix(a);
}

// The intersections of the tests' database, by ident (nullptr when absent).
inline const Waypoint* Int(const char* ident) {
  for (int i = 0; i < g_nav_db.intersection_count; ++i)
    if (std::strcmp(g_nav_db.intersections[i].ident, ident) == 0)
      return &g_nav_db.intersections[i];
  return nullptr;
}

inline FlightPlanEntry Entry(const Waypoint* w, PlanEntryType type = kEntryIntersection) {
  FlightPlanEntry e{};
  e.type = type;
  e.waypoint = w;
  return e;
}

// FPL 0 (or another plan) := the intersections named, in order.
inline void SetPlan(int plan, std::initializer_list<const char*> idents) {
  FlightPlan* p = PlanAt(plan);
  std::memset(p, 0, sizeof *p);
  for (const char* id : idents) {
    p->entries[p->count].type = kEntryIntersection;
    p->entries[p->count].waypoint = Int(id);
    ++p->count;
  }
  if (p->count == 0) MakeEmptyPlan(p);
  RecomputeLegFigures(p);
}

// Database of intersections only (idents in ident order), indexes built; guidance, plans, mode,
// VNAV and messages cleared; the device operating.
class GuidanceTest : public ::testing::Test {
 protected:
  void LoadPoints(std::initializer_list<small_db::Point> points) {
    small_db::Fill({}, {}, {}, points, {});
    BuildIndexes();
  }
  void SetUp() override {
    ClearAllPlans();
    for (int i = 0; i < kPlanCount; ++i) MakeEmptyPlan(PlanAt(i));
    ResetNavMode();
    ResetGuidance();
    ResetVnav();
    ClearMessages();
    SetDeviceState(kDeviceOperating);
  }
  void TearDown() override {
    SetDeviceState(kDeviceOff);
    ClearAllPlans();
    ResetGuidance();
    UnloadDatabase();
  }
  // One periodic step of the guidance: the step, then the re-evaluation.
  static void Step(const AircraftFix& a) {
    GuidanceStepFor(a);
    ReevaluateRouteFor(a);
  }
};

}  // namespace guidance_test
