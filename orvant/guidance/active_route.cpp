// The active route: activation and deactivation of legs, each followed by the guidance step
// (the state changes themselves are in route_state.cpp), the MOD mode switches, and keeping a
// Direct-To's plan index on its record when FPL 0 changes.
#include "guidance/active_route.h"

#include <cstring>

#include "guidance/fpl0_changes.h"
#include "guidance/guidance_step.h"
#include "guidance/nav_mode.h"
#include "guidance/route_internal.h"
#include "core/page_services.h"

namespace {

constexpr double kObsFarNm = 200.0;

}  // namespace

void ResetGuidance() {
  ClearRoute();
  GuidanceStepFor(AircraftFix{});  // publishes the idle outputs
}

void ActivateLeg(const FlightPlanEntry& from, const FlightPlanEntry& to, NavType type,
                 const AircraftFix& a) {
  if (SetActiveLeg(from, to, type)) GuidanceStepFor(a);
}

void ActivateDirectTo(const FlightPlanEntry& to, int32_t plan_hint, const AircraftFix& a) {
  RouteState& r = MutableRoute();
  if (to.waypoint == nullptr || !a.has_fix) return;
  r.direct_entry = to;
  r.direct_hint = plan_hint;
  std::memset(&r.present_point, 0, sizeof r.present_point);
  r.present_point.lat = a.lat;
  r.present_point.lon = a.lon;
  FlightPlanEntry from{};
  from.type = kEntryEmpty;
  from.waypoint = &r.present_point;
  r.anticipating = 0;
  ActivateLeg(from, to, kNavDirect, a);
}

void DeactivateLeg(NavType type) {
  if (ClearLeg(type)) GuidanceStepFor(AircraftFix{});  // publishes "not ready"
}

void EndDirectToAfterPassage() {
  if (ClearDirectToAfterPassage()) GuidanceStepFor(AircraftFix{});  // publishes "not ready"
}

// ---------------------------------------------------------------- FPL 0 changes

namespace {

// After FPL 0 changed: the stored index must still hold the Direct-To record; otherwise it is
// looked for again (at or after the old index first), and a Direct-To whose record left FPL 0
// becomes a plain Direct-To.
void KeepDirectIndexOnRecord() {
  RouteState& r = MutableRoute();
  if (NavigationType() != kNavDirectPlan) return;
  const FlightPlan& p = g_flight_plans[0];
  const Waypoint* w = r.direct_entry.waypoint;
  int i = r.active_index;
  if (i >= 0 && i < p.count && p.entries[i].waypoint == w) return;
  int found = FindInFpl0(w, i < 0 ? 0 : i);
  if (found >= 0) {
    r.active_index = found;
  } else {
    r.direct_hint = i > 0 ? i : -1;
    ConvertDirectTo(kNavDirect);
  }
  r.anticipating = 0;
}

}  // namespace

void NoteFpl0Insert(int pos) {
  RouteState& r = MutableRoute();
  NavType type = NavigationType();
  if ((type == kNavDirectPlan || type == kNavPlan) && pos <= r.active_index) ++r.active_index;
  KeepDirectIndexOnRecord();
}

void NoteFpl0Delete(int pos) {
  RouteState& r = MutableRoute();
  // The flown leg of FPL 0 keeps its entries when an earlier one goes.
  if (NavigationType() == kNavPlan && pos < r.active_index) --r.active_index;
  if (NavigationType() == kNavDirectPlan) {
    if (pos < r.active_index) {
      --r.active_index;
    } else if (pos == r.active_index) {
      // The active entry itself went: a plain Direct-To to the same record.
      --r.active_index;
      r.direct_hint = r.active_index > 0 ? r.active_index : -1;
      ConvertDirectTo(kNavDirect);
      r.anticipating = 0;
      return;
    }
  }
  KeepDirectIndexOnRecord();
}

void NoteFpl0Replaced() { KeepDirectIndexOnRecord(); }

// ---------------------------------------------------------------- MOD mode switches

ObsSwitchResult SwitchToObs(const AircraftFix& a) {
  RouteState& r = MutableRoute();
  if (!r.active) return kObsNoActiveWaypoint;
  SetNavigationMode(kModeObs);
  SetObsCourse(r.leg.desired_track);
  if (r.leg.distance_nm > kObsFarNm) AddMessage("OBS WPT \a 200NM");
  FlightPlanEntry to = r.leg.to_entry;
  int32_t hint = NavigationType() == kNavDirect ? r.direct_hint : r.active_index;
  ActivateDirectTo(to, hint, a);
  return kObsSwitched;
}

void SwitchToLeg(const AircraftFix& a) {
  RouteState& r = MutableRoute();
  SetNavigationMode(kModeLeg);
  if (!r.active || !a.has_fix) return;
  r.leg.from_lat = a.lat;
  r.leg.from_lon = a.lon;
  r.leg.kind = kLegReanchored;
  r.anticipating = 0;
}
