// The active route's state and its changes: the flags of the navigation type, the active leg
// made from two plan entries, and the clearing rules of each type.
#include "guidance/route_state.h"

#include <cstring>

#include "guidance/nav_math.h"
#include "guidance/nav_mode.h"

namespace {

// The one route state of the program; Route() and MutableRoute() hand out references to it, so
// every reader sees each change at once.
RouteState g_route;

// Drops all three type flags so that NavigationType() reads kNavNone; SetActiveLeg calls it before
// setting exactly one flag again.
void ClearFlags() {
  g_route.direct_flag = 0;
  g_route.plan_flag = 0;
  g_route.direct_plan_flag = 0;
}

// Marks the leg record invalid and stops readiness and anticipation, but leaves the type flags to
// the caller.
void ClearActive() {
  g_route.active = 0;
  g_route.readiness = 0;
  g_route.anticipating = 0;
}

}  // namespace

RouteState& MutableRoute() { return g_route; }
const RouteState& Route() { return g_route; }

// The flags are tested in this order, so kNavDirect would win over the others if more than one
// were ever set.
NavType NavigationType() {
  if (g_route.direct_flag) return kNavDirect;
  if (g_route.direct_plan_flag) return kNavDirectPlan;
  if (g_route.plan_flag) return kNavPlan;
  return kNavNone;
}

bool LegActive() { return g_route.active != 0; }
const ActiveLeg* ActiveLegRecord() { return g_route.active ? &g_route.leg : nullptr; }
int32_t ActiveIndex() { return g_route.active_index; }
int32_t ToFromFlag() { return g_route.active ? g_route.leg.to_flag : 0; }

// After zeroing, the fields whose empty value is not zero are set: direct_hint -1 for no hint and
// last_desired_track kNoValue for no earlier course.
void ClearRoute() {
  std::memset(&g_route, 0, sizeof g_route);
  g_route.active_index = 0;
  g_route.direct_hint = -1;
  g_route.last_desired_track = kNoValue;
}

bool SetActiveLeg(const FlightPlanEntry& from, const FlightPlanEntry& to, NavType type) {
  if (to.waypoint == nullptr || from.waypoint == nullptr) return false;
  NavType now = NavigationType();
  // Plan navigation may replace a Direct-To only when its leg is re-anchored and already shows
  // FROM; the Direct-To flags are then dropped first.
  if (type == kNavPlan && (now == kNavDirect || now == kNavDirectPlan)) {
    if (!(g_route.active && g_route.leg.kind == kLegReanchored && g_route.leg.to_flag == 0)) return false;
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
  // A FROM with an empty ident is the present position, so the leg keeps no FROM record for it.
  leg.from_waypoint = from.waypoint->ident[0] != '\0' ? from.waypoint : nullptr;
  leg.leg_course = InitialBearing(leg.from_lat, leg.from_lon, leg.to_lat, leg.to_lon, 0.0);
  leg.leg_length_km = GreatCircleDistanceKm(leg.from_lat, leg.from_lon, leg.to_lat, leg.to_lon);
  leg.kind = NavigationMode() == kModeObs ? kLegFromObsMode : kLegFromLegMode;
  leg.from_entry = from;
  leg.to_entry = to;
  // The new leg starts with no record of the aircraft having been before the line at TO.
  leg.seen_before_to = 0;
  g_route.active = 1;
  g_route.readiness = 1;
  return true;
}

bool ClearLeg(NavType type) {
  switch (type) {
    case kNavDirect:
      ClearActive();
      g_route.direct_flag = 0;
      g_route.direct_plan_flag = 0;
      return true;
    case kNavPlan:
      // A Direct-To owns the route, so clearing plan navigation under it changes nothing and
      // answers false.
      if (g_route.direct_flag || g_route.direct_plan_flag) return false;
      ClearActive();
      g_route.plan_flag = 0;
      return true;
    case kNavDirectPlan:
      // Both Direct-To kinds clear both Direct-To flags; plan_flag is left as it was.
      ClearActive();
      g_route.direct_flag = 0;
      g_route.direct_plan_flag = 0;
      return true;
    default:
      return false;
  }
}

bool ClearDirectToAfterPassage() {
  if (NavigationType() != kNavDirectPlan || g_route.direct_entry.waypoint == nullptr) return false;
  // The Direct-To record is zeroed and its hint reset to -1 before the type is cleared, so no
  // later search finds the passed waypoint.
  std::memset(&g_route.direct_entry, 0, sizeof g_route.direct_entry);
  g_route.direct_hint = -1;
  return ClearLeg(kNavDirectPlan);
}

void ConvertDirectTo(NavType to_type) {
  if (!g_route.direct_flag && !g_route.direct_plan_flag) return;
  // Any to_type other than the two Direct-To kinds, kNavPlan for one, leaves both flags at 0.
  g_route.direct_flag = to_type == kNavDirect ? 1 : 0;
  g_route.direct_plan_flag = to_type == kNavDirectPlan ? 1 : 0;
}
