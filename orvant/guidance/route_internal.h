// Shared between the files of the active route (activation, choice of the leg, guidance step);
// not for other callers.
#pragma once

#include "guidance/active_route.h"

RouteState& MutableRoute();
// Builds the next FPL 0 leg after the active index; false when there is none.
bool BuildNextLeg(ActiveLeg* out);
// The FPL 0 leg chosen by position (FROM: the nearest earlier entry with a waypoint); false when
// there is none.
bool PositionLeg(const AircraftFix& a, FlightPlanEntry* from, FlightPlanEntry* to, int* to_index);
// Legs are the same when their four coordinates are equal.
bool SameLeg(const ActiveLeg& x, const ActiveLeg& y);
// The FPL 0 position holding the record, looked for from `from` onwards first, then from the
// start; -1 when FPL 0 does not hold it.
int FindInFpl0(const Waypoint* w, int from);
