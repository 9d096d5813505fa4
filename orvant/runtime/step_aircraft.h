// The aircraft of this step: the one snapshot the worker takes per periodic step (or per control
// code and the step after it), which guidance, the nearest search and the pages all read
// (StepAircraft, a page service). Worker thread.
#pragma once

#include "core/aircraft_snapshot.h"

// Takes the latest snapshot the simulator's thread published as the step's aircraft.
void TakeStepAircraft();
