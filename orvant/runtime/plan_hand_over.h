// The hand-over of a flight plan imported from the simulator: the menu command fills the import
// buffer on the simulator's thread and asks for the hand-over; the dispatcher's tick applies the
// buffer to FPL 0 on the worker. Both sides hold the flight-plan import lock.
#pragma once

// Simulator's thread: the menu command "ORVANT AFP->FPL0". Obtains the simulator's GPS flight-plan
// block by name, and under the import lock has the import fill its buffer from it
// (FillImportBuffer, guidance/sim_plan_import.h); asks for the hand-over when it did.
void ImportSimFlightPlan();

// Simulator's thread, with the import lock held, once the import buffer holds a usable plan.
void RequestPlanHandOver();

// Worker thread (dispatcher tick): when a hand-over is pending, apply the import buffer under
// the import lock and clear the request.
void ApplyPlanHandOver();

// Worker thread (entering Operating): forget a pending request.
void ClearPlanHandOver();

bool PlanHandOverPending();
