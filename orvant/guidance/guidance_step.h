// The guidance step of one periodic step: distance, bearing, TO/FROM and time to the active
// waypoint, the leg outputs, turn anticipation with sequencing, and the publication of the
// outputs to the panel (guidance_outputs.h). Worker thread only.
#pragma once

#include "guidance/aircraft_fix.h"

void GuidanceStepFor(const AircraftFix& a);
void GuidanceStep(const AircraftSnapshot& s);
// A new desired track: posts "ADJ NAV IND CRS TO %03d°" when it differs from the last one by
// more than 5 degrees (plain difference, so 358 -> 2 counts as 356) above 30 knots; remembers it.
void NoteDesiredTrack(double dtk, const AircraftFix& a);
// The active-waypoint marker blinks: within 20 s (flight plan) or 36 s (Direct-To) in flight.
bool WaypointAlert(const AircraftFix& a);
