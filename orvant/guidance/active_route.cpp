// The active route's state: activation and deactivation of legs, the navigation type, the
// conversions between the two Direct-To types, the MOD mode switches, and keeping a Direct-To's
// plan index on its record when FPL 0 changes.
#include "guidance/active_route.h"

#include <cstring>

#include "guidance/nav_math.h"
#include "guidance/nav_mode.h"
#include "guidance/route_internal.h"
#include "core/page_services.h"

namespace {

RouteState g_route;

constexpr double kObsFarNm = 200.0;

void ClearFlags() {
  g_route.direct_flag = 0;
  g_route.plan_flag = 0;
  g_route.direct_plan_flag = 0;
}

void ClearActive() {
  g_route.active = 0;
  g_route.readiness = 0;
  g_route.anticipating = 0;
}

}  // namespace

RouteState& MutableRoute() { return g_route; }
const RouteState& Route() { return g_route; }

void ResetGuidance() {
  std::memset(&g_route, 0, sizeof g_route);
  g_route.active_index = 0;
  g_route.direct_hint = -1;
  g_route.last_desired_track = kNoValue;
  GuidanceStepFor(AircraftFix{});  // publishes the idle outputs
}

int32_t NavigationType() {
  if (g_route.direct_flag) return kNavDirect;
  if (g_route.direct_plan_flag) return kNavDirectPlan;
  if (g_route.plan_flag) return kNavPlan;
  return kNavNone;
}

bool LegActive() { return g_route.active != 0; }
const ActiveLeg* ActiveLegRecord() { return g_route.active ? &g_route.leg : nullptr; }
int32_t ActiveIndex() { return g_route.active_index; }
int32_t ToFromFlag() { return g_route.active ? g_route.leg.to_flag : 0; }

void ActivateLeg(const FlightPlanEntry& from, const FlightPlanEntry& to, int32_t type,
                 const AircraftFix& a) {
  if (to.waypoint == nullptr || from.waypoint == nullptr) return;
  int32_t now = NavigationType();
  if (type == kNavPlan && (now == kNavDirect || now == kNavDirectPlan)) {
    if (!(g_route.active && g_route.leg.kind == kLegReanchored && g_route.leg.to_flag == 0)) return;
    g_route.direct_flag = 0;
    g_route.direct_plan_flag = 0;
  }
  ClearFlags();
  if (type == kNavDirect) g_route.direct_flag = 1;
  if (type == kNavPlan) g_route.plan_flag = 1;
  if (type == kNavDirectPlan) g_route.direct_plan_flag = 1;

  ActiveLeg& leg = g_route.leg;
  leg.from_lat = from.waypoint->lat;
  leg.from_lon = from.waypoint->lon;
  leg.to_lat = to.waypoint->lat;
  leg.to_lon = to.waypoint->lon;
  leg.to_waypoint = to.waypoint;
  leg.from_waypoint = from.waypoint->ident[0] != '\0' ? from.waypoint : nullptr;
  leg.leg_course = InitialBearing(leg.from_lat, leg.from_lon, leg.to_lat, leg.to_lon, 0.0);
  leg.leg_length_km = GreatCircleDistanceKm(leg.from_lat, leg.from_lon, leg.to_lat, leg.to_lon);
  leg.kind = NavigationMode() == kModeObs ? kLegFromObsMode : kLegFromLegMode;
  leg.from_entry = from;
  leg.to_entry = to;
  leg.seen_before_to = 0;
  g_route.active = 1;
  g_route.readiness = 1;
  GuidanceStepFor(a);
}

void ActivateDirectTo(const FlightPlanEntry& to, int32_t plan_hint, const AircraftFix& a) {
  if (to.waypoint == nullptr || !a.has_fix) return;
  g_route.direct_entry = to;
  g_route.direct_hint = plan_hint;
  std::memset(&g_route.present_point, 0, sizeof g_route.present_point);
  g_route.present_point.lat = a.lat;
  g_route.present_point.lon = a.lon;
  FlightPlanEntry from{};
  from.type = kEntryEmpty;
  from.waypoint = &g_route.present_point;
  g_route.anticipating = 0;
  ActivateLeg(from, to, kNavDirect, a);
}

void DeactivateLeg(int type) {
  switch (type) {
    case kNavDirect:
      ClearActive();
      g_route.direct_flag = 0;
      g_route.direct_plan_flag = 0;
      break;
    case kNavPlan:
      if (g_route.direct_flag || g_route.direct_plan_flag) return;
      ClearActive();
      g_route.plan_flag = 0;
      break;
    case kNavDirectPlan:
      ClearActive();
      g_route.direct_flag = 0;
      g_route.direct_plan_flag = 0;
      break;
    default:
      return;
  }
  GuidanceStepFor(AircraftFix{});  // publishes "not ready"
}

void ConvertDirectTo(int32_t to_type) {
  if (!g_route.direct_flag && !g_route.direct_plan_flag) return;
  g_route.direct_flag = to_type == kNavDirect ? 1 : 0;
  g_route.direct_plan_flag = to_type == kNavDirectPlan ? 1 : 0;
}

void EndDirectToAfterPassage() {
  if (NavigationType() != kNavDirectPlan || g_route.direct_entry.waypoint == nullptr) return;
  std::memset(&g_route.direct_entry, 0, sizeof g_route.direct_entry);
  g_route.direct_hint = -1;
  DeactivateLeg(kNavDirectPlan);
}

// ---------------------------------------------------------------- FPL 0 changes

namespace {

// After FPL 0 changed: the stored index must still hold the Direct-To record; otherwise it is
// looked for again (at or after the old index first), and a Direct-To whose record left FPL 0
// becomes a plain Direct-To.
void KeepDirectIndexOnRecord() {
  if (NavigationType() != kNavDirectPlan) return;
  const FlightPlan& p = g_flight_plans[0];
  const Waypoint* w = g_route.direct_entry.waypoint;
  int i = g_route.active_index;
  if (i >= 0 && i < p.count && p.entries[i].waypoint == w) return;
  int found = FindInFpl0(w, i < 0 ? 0 : i);
  if (found >= 0) {
    g_route.active_index = found;
  } else {
    g_route.direct_hint = i > 0 ? i : -1;
    ConvertDirectTo(kNavDirect);
  }
  g_route.anticipating = 0;
}

}  // namespace

void NoteFpl0Insert(int pos) {
  int32_t type = NavigationType();
  if ((type == kNavDirectPlan || type == kNavPlan) && pos <= g_route.active_index) ++g_route.active_index;
  KeepDirectIndexOnRecord();
}

void NoteFpl0Delete(int pos) {
  // The flown leg of FPL 0 keeps its entries when an earlier one goes.
  if (NavigationType() == kNavPlan && pos < g_route.active_index) --g_route.active_index;
  if (NavigationType() == kNavDirectPlan) {
    if (pos < g_route.active_index) {
      --g_route.active_index;
    } else if (pos == g_route.active_index) {
      // The active entry itself went: a plain Direct-To to the same record.
      --g_route.active_index;
      g_route.direct_hint = g_route.active_index > 0 ? g_route.active_index : -1;
      ConvertDirectTo(kNavDirect);
      g_route.anticipating = 0;
      return;
    }
  }
  KeepDirectIndexOnRecord();
}

void NoteFpl0Replaced() { KeepDirectIndexOnRecord(); }

// ---------------------------------------------------------------- MOD mode switches

int32_t SwitchToObs(const AircraftFix& a) {
  if (!g_route.active) return kObsNoActiveWaypoint;
  SetNavigationMode(kModeObs);
  SetObsCourse(g_route.leg.desired_track);
  if (g_route.leg.distance_nm > kObsFarNm) AddMessage("OBS WPT \a 200NM");
  FlightPlanEntry to = g_route.leg.to_entry;
  int32_t hint = NavigationType() == kNavDirect ? g_route.direct_hint : g_route.active_index;
  ActivateDirectTo(to, hint, a);
  return kObsSwitched;
}

void SwitchToLeg(const AircraftFix& a) {
  SetNavigationMode(kModeLeg);
  if (!g_route.active || !a.has_fix) return;
  g_route.leg.from_lat = a.lat;
  g_route.leg.from_lon = a.lon;
  g_route.leg.kind = kLegReanchored;
  g_route.anticipating = 0;
}
