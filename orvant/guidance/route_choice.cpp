// Choosing the FPL 0 leg from the aircraft's position, the next leg, and the route
// re-evaluation of every periodic step.
#include <cmath>

#include "guidance/active_route.h"
#include "guidance/nav_math.h"
#include "guidance/nav_mode.h"
#include "guidance/route_internal.h"

namespace {

const FlightPlan& Fpl0() { return g_flight_plans[0]; }

// Farther than this between two periodic steps is a new position, not flight.
constexpr double kRepositionNm = 5.0;

int Fpl0Count() {
  int n = Fpl0().count;
  return n < 0 ? 0 : (n > kPlanEntryCapacity ? kPlanEntryCapacity : n);
}

bool HasWaypoint(int i) { return i >= 0 && i < Fpl0Count() && Fpl0().entries[i].waypoint != nullptr; }

// FPL 0 entries i and j (both with a waypoint) stand at the same place: the leg between them
// has no length and no course, and is passed over.
bool SamePlace(int i, int j) {
  const Waypoint* a = Fpl0().entries[i].waypoint;
  const Waypoint* b = Fpl0().entries[j].waypoint;
  return SamePoint(a->lat, a->lon, b->lat, b->lon);
}

}  // namespace

bool SamePoint(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kSamePlaceDeg = 1e-9;  // some 0.1 mm
  return std::fabs(lat1 - lat2) <= kSamePlaceDeg && std::fabs(WrapSigned180(lon1 - lon2)) <= kSamePlaceDeg;
}

int FindInFpl0(const Waypoint* w, int from) {
  if (w == nullptr) return -1;
  int n = Fpl0Count();
  if (from < 0) from = 0;
  for (int i = from; i < n; ++i)
    if (Fpl0().entries[i].waypoint == w) return i;
  for (int i = 0; i < from && i < n; ++i)
    if (Fpl0().entries[i].waypoint == w) return i;
  return -1;
}

bool SameLeg(const ActiveLeg& x, const ActiveLeg& y) {
  return x.from_lat == y.from_lat && x.from_lon == y.from_lon && x.to_lat == y.to_lat &&
         x.to_lon == y.to_lon;
}

int PositionBasedChoice(const AircraftFix& a) {
  const FlightPlan& p = Fpl0();
  int n = Fpl0Count();
  int listed[kPlanEntryCapacity];
  int count = 0;
  // A waypoint at the same place as the one listed before it closes a leg of no length: it is
  // left out, so that leg is never chosen.
  for (int i = 0; i < n; ++i)
    if (p.entries[i].waypoint != nullptr && (count == 0 || !SamePlace(listed[count - 1], i)))
      listed[count++] = i;
  if (count < 2 || !a.has_fix) return 0;

  // The first waypoint leads a leg only until the route has sequenced past its first leg: on
  // a route that comes back near its start (a round trip, a loop), the first waypoint ahead
  // again must not pull the route back to its beginning. Without that, the first and the
  // returning waypoint compete every step and the leg flips between them while the autopilot
  // steers towards each in turn.
  NavType type = NavigationType();
  bool first_may_lead =
      !((type == kNavPlan || type == kNavDirectPlan) && Route().active_index > listed[1]);
  double var = FixAircraftVariation(a);
  double track = FixMagneticTrack(a);
  int nearest = -1, nearest_ahead = -1, leg = -1;
  double nearest_d = 0, ahead_d = 0, leg_whole_km = 0;
  bool previous_ahead = false;
  for (int k = 0; k < count; ++k) {
    const Waypoint* w = p.entries[listed[k]].waypoint;
    double d = GreatCircleDistanceKm(a.lat, a.lon, w->lat, w->lon);
    double b = InitialBearing(a.lat, a.lon, w->lat, w->lon, var);
    bool ahead = std::fabs(WrapSigned180(b - track)) <= 90.0;
    if (nearest < 0 || d < nearest_d) {
      nearest = k;
      nearest_d = d;
    }
    if (ahead && (nearest_ahead < 0 || d < ahead_d)) {
      nearest_ahead = k;
      ahead_d = d;
    }
    // The first waypoint has no predecessor; it never stays the TO (see below).
    bool opens_leg = k == 0 ? first_may_lead : !previous_ahead;
    if (ahead && opens_leg && (leg < 0 || d < leg_whole_km)) {
      leg = k;
      leg_whole_km = std::floor(d);
    }
    previous_ahead = ahead;
  }
  int chosen = leg >= 0 ? leg : (nearest_ahead >= 0 ? nearest_ahead : nearest);
  if (chosen == 0) chosen = 1;  // the first waypoint cannot be a TO
  return listed[chosen];
}

bool PositionLeg(const AircraftFix& a, FlightPlanEntry* from, FlightPlanEntry* to,
                 int* to_index) {
  int choice = PositionBasedChoice(a);
  if (choice <= 0) return false;
  // FROM: the nearest earlier entry with a waypoint, stepping over empty entries and procedure
  // headers, never below entry 0.
  int f = WaypointAtOrBefore(&Fpl0(), choice - 1);
  if (f < 0 || !HasWaypoint(choice)) return false;
  *from = Fpl0().entries[f];
  *to = Fpl0().entries[choice];
  *to_index = choice;
  return true;
}

bool BuildNextLeg(ActiveLeg* out, int* to_index) {
  const RouteState& r = Route();
  NavType type = NavigationType();
  if (type != kNavPlan && type != kNavDirectPlan) return false;
  int i = r.active_index;
  if (!HasWaypoint(i)) ++i;
  if (!HasWaypoint(i) || !HasWaypoint(i + 1)) return false;
  // A waypoint repeated after the active one makes a leg of no length: the next leg starts at
  // the last repetition instead.
  while (HasWaypoint(i + 1) && SamePlace(i, i + 1)) ++i;
  if (!HasWaypoint(i + 1)) return false;
  if (to_index != nullptr) *to_index = i + 1;
  const Waypoint* f = Fpl0().entries[i].waypoint;
  const Waypoint* t = Fpl0().entries[i + 1].waypoint;
  *out = ActiveLeg{};
  out->from_lat = f->lat;
  out->from_lon = f->lon;
  out->to_lat = t->lat;
  out->to_lon = t->lon;
  out->from_waypoint = f;
  out->to_waypoint = t;
  out->from_entry = Fpl0().entries[i];
  out->to_entry = Fpl0().entries[i + 1];
  out->leg_course = InitialBearing(f->lat, f->lon, t->lat, t->lon, 0.0);
  out->leg_length_km = GreatCircleDistanceKm(f->lat, f->lon, t->lat, t->lon);
  out->kind = NavigationMode() == kModeObs ? kLegFromObsMode : kLegFromLegMode;
  return true;
}

double NextLegCourse() {
  ActiveLeg next;
  return BuildNextLeg(&next) ? next.leg_course : kNoValue;
}

bool NextWaypoint(double* lat, double* lon) {
  NavType type = NavigationType();
  int i = Route().active_index;
  if ((type != kNavPlan && type != kNavDirectPlan) || i == 0 || !HasWaypoint(i + 1)) return false;
  const Waypoint* w = Fpl0().entries[i + 1].waypoint;
  if (lat) *lat = w->lat;
  if (lon) *lon = w->lon;
  return true;
}

namespace {

// The position-based choice activates the leg of FPL 0 it finds (type 1), or clears type 1.
void ChooseLegByPosition(const AircraftFix& a) {
  RouteState& r = MutableRoute();
  FlightPlanEntry from, to;
  int to_index = 0;
  if (!PositionLeg(a, &from, &to, &to_index)) {
    DeactivateLeg(kNavPlan);
    return;
  }
  NavType now = NavigationType();
  // The activation takes effect unless a Direct-To holds it (see ActivateLeg); the index must
  // be in place before its guidance step looks for the next leg.
  bool takes = now == kNavPlan || now == kNavNone ||
               (r.active && r.leg.kind == kLegReanchored && r.leg.to_flag == 0);
  if (!takes) return;
  r.active_index = to_index;
  r.anticipating = 0;
  ActivateLeg(from, to, kNavPlan, a);
}

// The flown leg of FPL 0 after FPL 0 changed: its TO found again (where it was first), the leg
// re-made when its FROM changed. False when FPL 0 no longer holds it as a leg.
bool KeepPlanLeg(const AircraftFix& a) {
  RouteState& r = MutableRoute();
  const Waypoint* to = r.leg.to_waypoint;
  int i = r.active_index;
  if (!HasWaypoint(i) || Fpl0().entries[i].waypoint != to) i = FindInFpl0(to, i);
  if (i <= 0) return false;
  int f = WaypointAtOrBefore(&Fpl0(), i - 1);
  if (f < 0 || SamePlace(f, i)) return false;
  if (i == r.active_index && Fpl0().entries[f].waypoint == r.leg.from_waypoint) return true;
  r.active_index = i;
  r.anticipating = 0;
  ActivateLeg(Fpl0().entries[f], Fpl0().entries[i], kNavPlan, a);
  return true;
}

}  // namespace

void ChooseLegOnNextEvaluation() { MutableRoute().choose_leg = 1; }

void ReevaluateRouteFor(const AircraftFix& a) {
  RouteState& r = MutableRoute();
  if (NavigationType() == kNavDirect) {
    int at = FindInFpl0(r.direct_entry.waypoint, r.direct_hint);
    if (at >= 0) {
      r.active_index = at;
      ConvertDirectTo(kNavDirectPlan);
      return;
    }
  }
  if (!a.has_fix) return;  // no position: the route stays as it was
  // The aircraft put somewhere else at once (the simulator's position changed by more than any
  // aircraft flies in a step) starts the route afresh, as a power-up there would.
  if (r.have_last_fix &&
      GreatCircleDistanceKm(r.last_lat, r.last_lon, a.lat, a.lon) * kKmToNm > kRepositionNm)
    r.choose_leg = 1;
  // On the ground the route has not begun: its leg follows the position until the step the
  // aircraft leaves the ground, whose choice starts the flight.
  if (a.on_ground != 0 || r.last_on_ground != 0) r.choose_leg = 1;
  r.last_on_ground = a.on_ground;
  r.have_last_fix = 1;
  r.last_lat = a.lat;
  r.last_lon = a.lon;
  const FlightPlan& p = Fpl0();
  if (WaypointCount(&p) >= 2) {
    NavType now = NavigationType();
    bool direct = now == kNavDirect || now == kNavDirectPlan;
    if (direct) {
      // A Direct-To holds the route, except a leg re-anchored on the return from OBS that
      // already shows FROM: the plan's leg is then chosen once by position.
      if (r.active && r.leg.kind == kLegReanchored && r.leg.to_flag == 0) ChooseLegByPosition(a);
    } else if (now == kNavPlan && r.active && !r.choose_leg) {
      // A leg of FPL 0 is flown: it changes only by sequencing in the guidance step, or when
      // FPL 0 no longer holds it.
      if (!KeepPlanLeg(a)) ChooseLegByPosition(a);
    } else {
      ChooseLegByPosition(a);
    }
  } else {
    DeactivateLeg(kNavPlan);
  }
  r.choose_leg = 0;

  // Distances to go along FPL 0 from the present position.
  NavType type = NavigationType();
  if ((type != kNavPlan && type != kNavDirectPlan) || WaypointCount(&p) < 2) return;
  int i = r.active_index;
  if (!HasWaypoint(i)) ++i;
  if (!HasWaypoint(i)) return;
  FlightPlan& w = g_flight_plans[0];
  const Waypoint* at = w.entries[i].waypoint;
  double d = GreatCircleDistanceKm(at->lat, at->lon, a.lat, a.lon) * kKmToNm;
  w.entries[i].to_go_nm = d;
  for (int k = i + 1; k < Fpl0Count(); ++k) {
    if (w.entries[k].waypoint == nullptr) continue;
    d += w.entries[k].leg_nm;
    w.entries[k].to_go_nm = d;
  }
}

void ReevaluateRoute(const AircraftSnapshot& s) { ReevaluateRouteFor(FixOf(s)); }
