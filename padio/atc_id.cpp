#include "atc_id.h"

#include "host_services.h"
#include "joy_gauges.h"

namespace padio {

// Through the traffic-information service the simulator offers by name ("ITrafficInfo",
// property "ATC ID" of the user's object); empty when any step of the lookup fails, so the
// configuration file is then the shared "PadIO_.cfg".
const char* AircraftAtcId() { return AtcIdentification(g_joy_panels); }

}  // namespace padio
