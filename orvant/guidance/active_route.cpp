#include "guidance/active_route.h"

void GuidanceStep(const AircraftSnapshot&) {}
void ReevaluateRoute(const AircraftSnapshot&) {}
void DeactivateLeg(int type) {}
void ResetGuidance() {}
bool LegActive() { return false; }
