// What the moving map reads of the rest of the navigator, gathered in one place. Worker thread.
#pragma once

#include "core/aircraft_snapshot.h"
#include "display/map_model.h"

// The inputs for one rebuild, from the worker's aircraft snapshot, the database's nearest lists,
// the active route and the Direct-To scan list.
void GatherMapInputs(const AircraftSnapshot& a, MapInputs* in);
