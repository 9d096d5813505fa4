#include "guidance/active_route.h"

void GuidanceStep() {}
void ReevaluateRoute() {}
void DeactivateLeg(int type) {}
void ResetGuidance() {}
bool LegActive() { return false; }
