// Import of the simulator's GPS flight plan into FPL 0.
#pragma once

#include "core/aircraft_snapshot.h"

// Simulator's thread (menu command "ORVANT AFP->FPL0"): fill the import buffer under the
// flight-plan import lock, then ask for the hand-over (RequestPlanHandOver, plan_hand_over.h);
// the dispatcher's tick applies it on the worker.
void ImportSimFlightPlan();

// Worker thread, the dispatcher's flight-plan hand-over, with the import lock held: end a
// Direct-To of type 2, FPL 0 := the import buffer, store the flight plans, re-evaluate the route
// for the aircraft of the worker's step.
void ApplySimPlanImport(const AircraftSnapshot& a);
