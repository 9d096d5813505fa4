// The active route: activating and clearing legs (each change followed by the guidance step,
// guidance_step.h), the route re-evaluation along FPL 0 and the MOD mode switches. The state
// itself is in route_state.h.
//
// The model takes the aircraft as an argument: the worker's snapshot of the step, made safe as an
// AircraftFix (aircraft_fix.h). Worker thread only; the simulator plan import calls the
// re-evaluation on the worker, inside the import lock.
#pragma once

#include <cstdint>

#include "guidance/aircraft_fix.h"
#include "guidance/flight_plan.h"
#include "guidance/route_state.h"

// Power-on: everything cleared, no leg.
void ResetGuidance();

// Makes (from, to) the active leg of the given type and runs the guidance step. kNavPlan is
// ignored while a Direct-To is active, unless its leg is re-anchored and shows FROM.
void ActivateLeg(const FlightPlanEntry& from, const FlightPlanEntry& to, NavType type,
                 const AircraftFix& a);
// A Direct-To from the present position to `to` (kNavDirect). plan_hint: the FPL 0 index where the
// waypoint is looked for first when it is found in FPL 0 (-1: from the start).
void ActivateDirectTo(const FlightPlanEntry& to, int32_t plan_hint, const AircraftFix& a);
// Clears navigation of a type (see the rules in active_route.cpp).
void DeactivateLeg(NavType type);
// The Direct-To waypoint was passed: the Direct-To to a plan waypoint ends, FPL 0 resumes.
void EndDirectToAfterPassage();

// FPL 0 was loaded or replaced as a whole (the simulator's plan imported): the next
// re-evaluation chooses its leg by position again instead of keeping the flown one.
void ChooseLegOnNextEvaluation();

// The route re-evaluation of one periodic step (the guidance step is in guidance_step.h). Along
// FPL 0 the leg is chosen by position only when the route starts (activation, reload, power-up,
// the return from OBS); after that it advances one leg at a time in plan order, when turn
// anticipation hands over or when the aircraft passes the TO.
void ReevaluateRouteFor(const AircraftFix& a);
void ReevaluateRoute(const AircraftSnapshot& s);

// FPL 0 position whose waypoint should be the TO by the aircraft's position, or 0 for none.
int PositionBasedChoice(const AircraftFix& a);
// True course of the FPL 0 leg after the active one, or kNoValue.
double NextLegCourse();
// kNavPlan and kNavDirectPlan: the waypoint after the active one; false when there is none.
bool NextWaypoint(double* lat, double* lon);


// MOD: OBS mode chosen. Answers kObsNoActiveWaypoint (mode stays LEG) or kObsSwitched; posts
// "OBS WPT \a 200NM" beyond 200 NM. The leg becomes a Direct-To from the present position.
enum ObsSwitchResult : int32_t { kObsNoActiveWaypoint = 0, kObsSwitched = 1 };
ObsSwitchResult SwitchToObs(const AircraftFix& a);
// MOD: LEG mode chosen; an active leg is re-anchored at the present position (kLegReanchored).
void SwitchToLeg(const AircraftFix& a);
