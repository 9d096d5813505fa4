// The user aircraft's ATC identification (names the per-aircraft configuration file). Empty
// text when the simulator offers no traffic-information service or any step of the lookup
// fails. Simulator's thread only.
#pragma once

namespace padio {

// At most 259 characters; never null. Valid until the next call.
const char* AircraftAtcId();

}  // namespace padio
