// The active route and the MSG list as the flight-plan targets see them: no route is ever
// active, so nothing the plan store or the import tells the route has an effect, and messages
// go nowhere. Keeps the route, the guidance step, the pages and everything behind them out of
// the fuzz programs.
#include "core/page_services.h"
#include "guidance/active_route.h"
#include "guidance/fpl0_changes.h"
#include "guidance/aircraft_fix.h"

void DeactivateLeg(NavType) {}
void ReevaluateRouteFor(const AircraftFix&) {}
void ChooseLegOnNextEvaluation() {}
NavType NavigationType() { return kNavNone; }
void NoteFpl0Insert(int) {}
void NoteFpl0Delete(int) {}
void NoteFpl0Replaced() {}
AircraftFix FixOf(const AircraftSnapshot&) { return AircraftFix{}; }
void AddMessage(const char*) {}
