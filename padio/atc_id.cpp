#include "atc_id.h"

#include "host_services.h"

namespace padio {

// Through the traffic-information service the simulator offers by name ("ITrafficInfo",
// property "ATC ID" of the user's object); empty when any step of the lookup fails, so the
// configuration file is then the shared "PadIO_.cfg".
const char* AircraftAtcId(const PANELS* panels) { return AtcIdentification(panels); }

}  // namespace padio
