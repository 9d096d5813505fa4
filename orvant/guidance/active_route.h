// The active route: active leg, leg sequencing and the guidance outputs. Worker thread.
#pragma once

// Operating periodic step: recompute the active leg and the outputs.
void GuidanceStep();
// Operating periodic step, after GuidanceStep: re-select the flight-plan leg by position.
void ReevaluateRoute();
// Clear navigation of type 0 (Direct-To), 1 (flight plan) or 2 (Direct-To a plan waypoint).
void DeactivateLeg(int type);
// A leg is active (flight plan or Direct-To).
bool LegActive();
// Power-on (-10): reset the guidance state.
void ResetGuidance();
