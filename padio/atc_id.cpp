#include "atc_id.h"

namespace padio {

// The lookup through the host's traffic-information service ("ITrafficInfo", property
// "ATC ID" of the user's object) goes here; until the host-service records are declared the
// identification is empty, so every aircraft shares "PadIO_.cfg".
const char* AircraftAtcId() { return ""; }

}  // namespace padio
