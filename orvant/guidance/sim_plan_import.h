// Import of the simulator's GPS flight plan into FPL 0.
#pragma once

// Simulator's thread (menu command "ORVANT AFP->FPL0"): fill the import buffer under the
// flight-plan import lock; the dispatcher's tick applies it on the worker.
void ImportSimFlightPlan();
