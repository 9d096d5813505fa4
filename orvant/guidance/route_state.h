// The active route's state: the active leg, the navigation type and the flags behind it, and
// the changes of that state alone. Activating or clearing a leg here runs no guidance step: the
// callers that must publish at once (active_route.h, the sequencing of the guidance step) run it
// when the change answers true.
//
// Worker thread only.
#pragma once

#include <cstdint>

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
  LegKind kind;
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
// For the files of the active route (activation, choice of the leg, guidance step).
RouteState& MutableRoute();

bool LegActive();
const ActiveLeg* ActiveLegRecord();  // nullptr when no leg is active
NavType NavigationType();
int32_t ActiveIndex();
int32_t ToFromFlag();

// Power-on: everything cleared, no leg.
void ClearRoute();
// Makes (from, to) the active leg of the given type; false when it does not take effect (a
// waypoint missing, or kNavPlan while a Direct-To holds the route, unless its leg is re-anchored
// and shows FROM).
bool SetActiveLeg(const FlightPlanEntry& from, const FlightPlanEntry& to, NavType type);
// Clears navigation of a type; false when nothing changed (kNavPlan under a Direct-To, or
// kNavNone).
bool ClearLeg(NavType type);
// The Direct-To to a plan waypoint ends (its record and hint cleared, kNavDirectPlan cleared);
// false when there is no such Direct-To.
bool ClearDirectToAfterPassage();
// kNavDirect <-> kNavDirectPlan; nothing unless a Direct-To flag is set.
void ConvertDirectTo(NavType to_type);
