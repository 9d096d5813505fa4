// The user aircraft's ATC identification (names the per-aircraft configuration file). Empty
// text when the simulator offers no traffic-information service or any step of the lookup
// fails. Simulator's thread only.
#pragma once

#include "gauge_interface.h"

namespace padio {

// Through the panel table the simulator lent the module. At most 259 characters; never null.
// Valid until the next call.
const char* AircraftAtcId(const PANELS* panels);

}  // namespace padio
