// The active route: the active leg, the navigation type, leg sequencing along FPL 0 with turn
// anticipation, and the guidance values published to the panel (guidance_outputs.h).
//
// The model takes the aircraft as an argument: the worker's snapshot of the step, made safe as an
// AircraftFix (aircraft_fix.h). Worker thread only; the simulator plan import calls the
// re-evaluation on the worker, inside the import lock.
#pragma once

#include <cstdint>

#include "guidance/aircraft_fix.h"
#include "guidance/flight_plan.h"

// Navigation type: derived from three flags of which at most one is set.
enum NavType : int32_t {
  kNavNone = -1,
  kNavDirect = 0,      // Direct-To a waypoint not (yet found) in FPL 0
  kNavPlan = 1,        // along FPL 0, its legs in order
  kNavDirectPlan = 2,  // Direct-To a waypoint of FPL 0; FPL 0 takes over after it
};

// How a leg came to be: in LEG mode, in OBS mode, or re-anchored at the present position when
// the pilot went back from OBS to LEG (it keeps its OBS course until replaced).
enum LegKind : int32_t { kLegFromLegMode = 0, kLegFromObsMode = 1, kLegReanchored = 2 };

struct ActiveLeg {
  double from_lat, from_lon;
  double to_lat, to_lon;
  const Waypoint* to_waypoint;    // the active waypoint
  const Waypoint* from_waypoint;  // nullptr when the leg starts at the present position
  double distance_nm;             // aircraft to TO
  double ete_h;                   // distance / ground speed in whole knots; 0 at no speed
  double bearing;                 // aircraft to TO, degrees magnetic
  double cross_track_nm;          // positive right of course
  double desired_track;           // degrees magnetic
  double leg_course;              // true initial course FROM -> TO, at activation
  double leg_length_km;           // FROM -> TO, at activation
  int32_t to_flag;                // 1 TO, 0 FROM
  FlightPlanEntry from_entry, to_entry;
  int32_t kind;                   // LegKind
  int32_t seen_before_to;         // the aircraft was before the line across the leg at TO
};

struct RouteState {
  ActiveLeg leg;        // the active leg
  ActiveLeg next;       // the next leg while anticipating
  ActiveLeg leg_copy;   // the active leg as it was when anticipation started
  int32_t active;       // the leg record is valid
  int32_t readiness;    // 1 while a leg is active
  int32_t anticipating;
  int32_t direct_flag, plan_flag, direct_plan_flag;
  int32_t active_index;           // FPL 0 index of the active waypoint (types 1 and 2)
  int32_t direct_hint;            // FPL 0 index to look for the Direct-To waypoint from first
  FlightPlanEntry direct_entry;   // the Direct-To waypoint
  Waypoint present_point;         // FROM of a Direct-To: empty ident, position at activation
  double last_desired_track;      // for the course-change message; kNoValue at first
  double track_angle_error, cross_track_m, cross_track_rate_kt, heading_to_steer;
  int32_t has_fix;                // the last step had a usable position
  int32_t choose_leg;             // the next re-evaluation chooses the FPL 0 leg by position
  int32_t have_last_fix;          // last_lat/last_lon hold the previous re-evaluation's position
  int32_t last_on_ground;         // the previous re-evaluation found the aircraft on the ground
  double last_lat, last_lon;
};
const RouteState& Route();

// Power-on: everything cleared, no leg.
void ResetGuidance();

// Makes (from, to) the active leg of the given type and runs the guidance step. Type 1 is
// ignored while a Direct-To is active, unless its leg is re-anchored and shows FROM.
void ActivateLeg(const FlightPlanEntry& from, const FlightPlanEntry& to, int32_t type,
                 const AircraftFix& a);
// A Direct-To from the present position to `to` (type 0). plan_hint: the FPL 0 index where the
// waypoint is looked for first when it is found in FPL 0 (-1: from the start).
void ActivateDirectTo(const FlightPlanEntry& to, int32_t plan_hint, const AircraftFix& a);
// Clears navigation of a type (see the rules in active_route.cpp).
void DeactivateLeg(int type);
// Type 0 <-> type 2; nothing unless a Direct-To flag is set.
void ConvertDirectTo(int32_t to_type);
// The Direct-To waypoint was passed: the Direct-To to a plan waypoint ends, FPL 0 resumes.
void EndDirectToAfterPassage();

// FPL 0 was loaded or replaced as a whole (the simulator's plan imported): the next
// re-evaluation chooses its leg by position again instead of keeping the flown one.
void ChooseLegOnNextEvaluation();

// The guidance step and the route re-evaluation of one periodic step. Along FPL 0 the leg is
// chosen by position only when the route starts (activation, reload, power-up, the return from
// OBS); after that it advances one leg at a time in plan order, when turn anticipation hands
// over or when the aircraft passes the TO.
void GuidanceStepFor(const AircraftFix& a);
void ReevaluateRouteFor(const AircraftFix& a);
void GuidanceStep(const AircraftSnapshot& s);
void ReevaluateRoute(const AircraftSnapshot& s);

bool LegActive();
const ActiveLeg* ActiveLegRecord();  // nullptr when no leg is active
int32_t NavigationType();
int32_t ActiveIndex();
// FPL 0 position whose waypoint should be the TO by the aircraft's position, or 0 for none.
int PositionBasedChoice(const AircraftFix& a);
// True course of the FPL 0 leg after the active one, or kNoValue.
double NextLegCourse();
// Types 1 and 2: the waypoint after the active one; false when there is none.
bool NextWaypoint(double* lat, double* lon);
// A new desired track: posts "ADJ NAV IND CRS TO %03d°" when it differs from the last one by
// more than 5 degrees (plain difference, so 358 -> 2 counts as 356) above 30 knots; remembers it.
void NoteDesiredTrack(double dtk, const AircraftFix& a);
// The active-waypoint marker blinks: within 20 s (flight plan) or 36 s (Direct-To) in flight.
bool WaypointAlert(const AircraftFix& a);
int32_t ToFromFlag();

// FPL 0 changed: keep the index of a Direct-To to a plan waypoint on its record.
void NoteFpl0Insert(int pos);
void NoteFpl0Delete(int pos);
void NoteFpl0Replaced();

// MOD: OBS mode chosen. Answers kObsNoActiveWaypoint (mode stays LEG) or kObsSwitched; posts
// "OBS WPT \a 200NM" beyond 200 NM. The leg becomes a Direct-To from the present position.
enum ObsSwitchResult : int32_t { kObsNoActiveWaypoint = 0, kObsSwitched = 1 };
int32_t SwitchToObs(const AircraftFix& a);
// MOD: LEG mode chosen; an active leg is re-anchored at the present position (kind 2).
void SwitchToLeg(const AircraftFix& a);
