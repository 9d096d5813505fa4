// The one aircraft state of the module (see aircraft_state.h for its threads).
#include "guidance/aircraft_state.h"

AircraftState g_aircraft;
