#include "runtime/step_aircraft.h"

#include "core/page_services.h"

namespace {
AircraftSnapshot g_step_aircraft;  // worker: the aircraft of this periodic step
}  // namespace

void TakeStepAircraft() { g_step_aircraft = LatestAircraftSnapshot(); }

const AircraftSnapshot& StepAircraft() { return g_step_aircraft; }
