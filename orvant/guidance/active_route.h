// The active route: active leg, leg sequencing and the guidance outputs. Worker thread; the
// periodic steps take the aircraft snapshot of the worker's step.
#pragma once

#include "core/aircraft_snapshot.h"

// Operating periodic step: recompute the active leg and the outputs.
void GuidanceStep(const AircraftSnapshot& a);
// Operating periodic step, after GuidanceStep: re-select the flight-plan leg by position.
void ReevaluateRoute(const AircraftSnapshot& a);
// Clear navigation of type 0 (Direct-To), 1 (flight plan) or 2 (Direct-To a plan waypoint).
void DeactivateLeg(int type);
// A leg is active (flight plan or Direct-To).
bool LegActive();
// Power-on (-10): reset the guidance state.
void ResetGuidance();
