// Shared between the files of the active route (activation, choice of the leg, guidance step);
// not for other callers.
#pragma once

#include "guidance/aircraft_fix.h"
#include "guidance/route_state.h"

// Builds the next FPL 0 leg after the active index, passing over legs of no length; false when
// there is none. to_index (optional) receives the FPL 0 index of its TO.
bool BuildNextLeg(ActiveLeg* out, int* to_index = nullptr);
// Two points closer than a tenth of a millimetre: a leg between them has no length.
bool SamePoint(double lat1, double lon1, double lat2, double lon2);
// The FPL 0 leg chosen by position (FROM: the nearest earlier entry with a waypoint); false when
// there is none.
bool PositionLeg(const AircraftFix& a, FlightPlanEntry* from, FlightPlanEntry* to, int* to_index);
// Legs are the same when their four coordinates are equal.
bool SameLeg(const ActiveLeg& x, const ActiveLeg& y);
// The FPL 0 position holding the record, looked for from `from` onwards first, then from the
// start; -1 when FPL 0 does not hold it.
int FindInFpl0(const Waypoint* w, int from);
