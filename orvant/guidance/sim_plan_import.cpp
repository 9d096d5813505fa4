#include "guidance/sim_plan_import.h"

void ImportSimFlightPlan() {}
void ApplySimPlanImport(const AircraftSnapshot&) {}
