// The guidance step: distance, bearing, TO/FROM and time to the active waypoint, the leg
// outputs (cross-track, desired track, track angle error, rate, heading to steer), the
// course-change message, turn anticipation with sequencing of a Direct-To, the waypoint alert,
// and the publication of the outputs.
#include "guidance/guidance_step.h"

#include <cmath>
#include <cstdio>

#include "guidance/guidance_outputs.h"
#include "guidance/nav_math.h"
#include "guidance/nav_mode.h"
#include "guidance/route_internal.h"
#include "navdb/variation.h"
#include "core/page_services.h"
#include "display/overlay_inputs.h"

namespace {

constexpr double kCourseChangeMinDeg = 5.0;
constexpr int32_t kCourseChangeMinKnots = 30;
constexpr double kAnticipationMaxXtkNm = 1.0;
constexpr double kMaxTurnDeg = 110.0;
constexpr double kDirectEndNm = 10.0;
constexpr int32_t kAlertMinKnots = 30;
constexpr double kAlertPlanSeconds = 20.0;
constexpr double kAlertDirectSeconds = 36.0;
constexpr char kDegreeChar = static_cast<char>(176);

double OrZero(double v) { return std::isfinite(v) ? v : 0.0; }

void PublishIdle() {
  GuidanceOutputs& o = g_guidance_outputs;
  o.readiness.store(0, std::memory_order_relaxed);
  o.leg_active.store(0, std::memory_order_relaxed);
  DeviationReading d;
  d.valid = 0;
  d.full_scale = CdiFullScaleNm();
  PublishDeviation(d);  // the CDI shows its flag
}

// The CDI needle: the published cross-track (the next leg's while anticipating the turn), the
// selected full scale and the active leg's TO/FROM.
void PublishNeedle(const RouteState& r) {
  DeviationReading d;
  d.valid = 1;
  d.deviation = r.cross_track_m / kNmToMetres;
  d.full_scale = CdiFullScaleNm();
  d.to_from = r.leg.to_flag != 0 ? kDeviationTo : kDeviationFrom;
  PublishDeviation(d);
}

void Publish(const RouteState& r) {
  GuidanceOutputs& o = g_guidance_outputs;
  double values[] = {r.cross_track_m, r.cross_track_rate_kt, r.track_angle_error,
                     r.heading_to_steer, r.leg.distance_nm, r.leg.bearing};
  for (double v : values) {
    if (!std::isfinite(v)) {  // never hand a value that is no number to the panel
      PublishIdle();
      return;
    }
  }
  o.cross_track_m.store(r.cross_track_m, std::memory_order_relaxed);
  o.cross_track_rate_kt.store(r.cross_track_rate_kt, std::memory_order_relaxed);
  o.track_angle_error_deg.store(r.track_angle_error, std::memory_order_relaxed);
  o.heading_to_steer_deg.store(r.heading_to_steer, std::memory_order_relaxed);
  o.distance_nm.store(r.leg.distance_nm, std::memory_order_relaxed);
  o.bearing_deg.store(r.leg.bearing, std::memory_order_relaxed);
  o.leg_active.store(1, std::memory_order_relaxed);
  o.readiness.store(r.readiness, std::memory_order_relaxed);
  PublishNeedle(r);
}

}  // namespace

void NoteDesiredTrack(double dtk, const AircraftFix& a) {
  RouteState& r = MutableRoute();
  double last = r.last_desired_track;
  if (dtk != last && last != kNoValue && FixGroundSpeedKnots(a, kKmhPerKnot) > kCourseChangeMinKnots &&
      std::fabs(dtk - last) > kCourseChangeMinDeg) {
    char text[32];
    std::snprintf(text, sizeof text, "ADJ NAV IND CRS TO %03d%c", RoundDegreesDisplay(dtk), kDegreeChar);
    AddMessage(text);
  }
  r.last_desired_track = dtk;
}

namespace {

// Cross-track, desired track and the published values for one leg record.
void LegOutputs(RouteState& r, ActiveLeg& leg, const AircraftFix& a) {
  bool obs = NavigationMode() == kModeObs;
  if (!obs && leg.kind != kLegReanchored) {
    LegCrossTrack x = LegCrossTrackKm(leg.from_lat, leg.from_lon, leg.to_lat, leg.to_lon, a.lat, a.lon);
    leg.cross_track_nm = x.xtk_km * kKmToNm;
    LegGeometry g{leg.from_lat, leg.from_lon, leg.to_lat, leg.to_lon, leg.leg_course, leg.leg_length_km};
    leg.desired_track = AbeamDesiredTrack(g, x.angle_at_to, x.distance_to_km);
  } else {
    if (leg.kind != kLegReanchored) leg.desired_track = std::trunc(ObsCourse());
    leg.cross_track_nm = ObsCrossTrackKm(leg.to_lat, leg.to_lon, a.lat, a.lon, leg.desired_track) * kKmToNm;
  }
  leg.cross_track_nm = OrZero(leg.cross_track_nm);
  leg.desired_track = OrZero(leg.desired_track);
  r.track_angle_error = WrapSigned180(FixMagneticTrack(a) - leg.desired_track);
  r.cross_track_m = leg.cross_track_nm * kNmToMetres;
  r.cross_track_rate_kt =
      FixGroundSpeedKnots(a, kKmhPerKnotSingle) * std::sin(r.track_angle_error * kDegToRadB);
  // Published in the simulator's magnetic frame: the autopilot steers with it.
  r.heading_to_steer = FixSimulatorHeading(a, FixHeadingToSteer(a, leg.cross_track_nm, leg.desired_track));
  NoteDesiredTrack(leg.desired_track, a);
}

bool Ahead(const ActiveLeg& leg, const AircraftFix& a) {
  return std::fabs(WrapSigned180(FixMagneticTrack(a) - leg.bearing)) <= 90.0;
}

// The three conditions for starting the turn onto the next leg.
bool TurnDue(const ActiveLeg& leg, const ActiveLeg& next, const AircraftFix& a) {
  double turn = std::fabs(WrapSigned180(next.leg_course - leg.leg_course));
  if (turn > kMaxTurnDeg) turn = kMaxTurnDeg;
  return std::fabs(leg.cross_track_nm) < kAnticipationMaxXtkNm && Ahead(leg, a) &&
         TurnAnticipationNm(turn, FixGroundSpeedKmh(a)) >= leg.distance_nm;
}

void NextLegDistance(ActiveLeg& next, const AircraftFix& a) {
  next.distance_nm = GreatCircleDistanceKm(a.lat, a.lon, next.to_lat, next.to_lon) * kKmToNm;
}

void StartAnticipation(RouteState& r, const ActiveLeg& next, const AircraftFix& a) {
  r.next = next;
  NextLegDistance(r.next, a);
  r.leg_copy = r.leg;
  r.anticipating = 1;
  LegOutputs(r, r.next, a);
}

// The aircraft is beyond the line through the TO across the leg.
bool BeyondTo(const ActiveLeg& leg, const AircraftFix& a) {
  if (SamePoint(leg.from_lat, leg.from_lon, leg.to_lat, leg.to_lon)) return false;
  LegCrossTrack x = LegCrossTrackKm(leg.from_lat, leg.from_lon, leg.to_lat, leg.to_lon, a.lat, a.lon);
  return std::fabs(x.angle_at_to) > 90.0;
}

// The aircraft has passed the TO: it is beyond that line after having been before it on this
// leg (a leg chosen with the aircraft already beyond it does not sequence on its own).
bool PastTo(ActiveLeg& leg, const AircraftFix& a) {
  if (!BeyondTo(leg, a)) {
    leg.seen_before_to = 1;
    return false;
  }
  return leg.seen_before_to != 0;
}

// The aircraft has crossed the bisector of the turn at the TO, into the next leg's side: the
// direction from the TO to the aircraft lies closer to the next leg's way out than to the active
// leg's way in (for a straight continuation, the line across the leg).
bool PastTurnBisector(const ActiveLeg& leg, const ActiveLeg& next, const AircraftFix& a) {
  double to_ac = InitialBearing(leg.to_lat, leg.to_lon, a.lat, a.lon, 0.0);
  double to_from = InitialBearing(leg.to_lat, leg.to_lon, leg.from_lat, leg.from_lon, 0.0);
  double to_next = InitialBearing(next.from_lat, next.from_lon, next.to_lat, next.to_lon, 0.0);
  return std::cos(WrapSigned180(to_ac - to_next) * kDegToRadB) -
             std::cos(WrapSigned180(to_ac - to_from) * kDegToRadB) > 0.0;
}

// The Direct-To waypoint was passed: the Direct-To to a plan waypoint ends and the panel is
// told "not ready" until FPL 0 takes over.
void EndDirectTo() {
  if (ClearDirectToAfterPassage()) GuidanceStepFor(AircraftFix{});
}

// One leg onward along FPL 0: the next leg becomes the active one (a Direct-To to a waypoint of
// FPL 0 ends and flight-plan navigation takes over on the leg from that waypoint).
bool g_sequencing = false;  // the activation's own guidance step does not sequence again

void Sequence(RouteState& r, const ActiveLeg& next, int to_index, const AircraftFix& a) {
  if (g_sequencing) return;
  g_sequencing = true;
  r.anticipating = 0;
  if (NavigationType() == kNavDirectPlan) EndDirectTo();
  r.active_index = to_index;
  if (SetActiveLeg(next.from_entry, next.to_entry, kNavPlan)) GuidanceStepFor(a);
  g_sequencing = false;
}

void Anticipate(RouteState& r, const AircraftFix& a) {
  NavType type = NavigationType();
  bool obs = NavigationMode() == kModeObs;
  if (r.anticipating) {
    if (type == kNavDirect || obs) {
      r.anticipating = 0;
      LegOutputs(r, r.leg, a);
      return;
    }
    ActiveLeg next;
    int to_index = 0;
    if (!BuildNextLeg(&next, &to_index) || !SameLeg(next, r.next) || !SameLeg(r.leg, r.leg_copy)) {
      r.anticipating = 0;  // outputs stay as they are for this step
      return;
    }
    NextLegDistance(r.next, a);
    LegOutputs(r, r.next, a);
    // The hand-over: once the aircraft turning onto the next leg crosses the turn's bisector
    // (or passes the TO), the next leg becomes the active one.
    if (PastTo(r.leg, a) || PastTurnBisector(r.leg, r.next, a)) Sequence(r, r.next, to_index, a);
    return;
  }

  LegOutputs(r, r.leg, a);
  if (obs) return;
  ActiveLeg next;
  int to_index = 0;
  if (r.leg.from_waypoint != nullptr) {
    if (type != kNavPlan || !BuildNextLeg(&next, &to_index)) return;
    if (TurnDue(r.leg, next, a)) {
      StartAnticipation(r, next, a);
    } else if (PastTo(r.leg, a)) {
      Sequence(r, next, to_index, a);  // passed without anticipation (far off the leg)
    }
    return;
  }
  if (type != kNavDirectPlan || r.leg.kind == kLegFromObsMode) return;
  if (r.leg.kind == kLegReanchored && r.leg.to_flag == 0) {
    EndDirectTo();
    return;
  }
  if (!BuildNextLeg(&next, &to_index)) {
    if (r.leg.to_flag == 0 && r.leg.distance_nm <= kDirectEndNm) EndDirectTo();
    return;
  }
  // A Direct-To to a waypoint of FPL 0 hands over to the plan's next leg by anticipation, or
  // once the waypoint is passed however far from the direct line.
  if (TurnDue(r.leg, next, a)) {
    StartAnticipation(r, next, a);
  } else if (PastTo(r.leg, a)) {
    Sequence(r, next, to_index, a);
  }
}

}  // namespace

void GuidanceStepFor(const AircraftFix& a) {
  RouteState& r = MutableRoute();
  if (!r.active) {
    r.anticipating = 0;
    PublishIdle();
    return;
  }
  r.has_fix = a.has_fix;
  if (!a.has_fix) {  // no usable position: nothing new, and the panel is told "not ready"
    PublishIdle();
    return;
  }
  ActiveLeg& leg = r.leg;
  leg.distance_nm = GreatCircleDistanceKm(a.lat, a.lon, leg.to_lat, leg.to_lon) * kKmToNm;
  double v = leg.kind != kLegFromLegMode ? VariationAt(leg.to_lon, leg.to_lat) : FixAircraftVariation(a);
  leg.bearing = InitialBearing(a.lat, a.lon, leg.to_lat, leg.to_lon, v);
  leg.to_flag = Ahead(leg, a) ? 1 : 0;
  int32_t knots = FixGroundSpeedKnots(a, kKmhPerKnotSingle);
  leg.ete_h = knots > 0 ? leg.distance_nm / knots : 0.0;  // pages show dashes below 3 knots
  Anticipate(r, a);
  if (r.active) Publish(r);
}

void GuidanceStep(const AircraftSnapshot& s) { GuidanceStepFor(FixOf(s)); }

bool WaypointAlert(const AircraftFix& a) {
  const RouteState& r = Route();
  if (!r.active || a.on_ground != 0 || FixGroundSpeedKnots(a, kKmhPerKnot) < kAlertMinKnots) return false;
  double limit = NavigationType() == kNavPlan ? kAlertPlanSeconds : kAlertDirectSeconds;
  return r.leg.ete_h * 3600.0 <= limit;
}
