// The host's traffic-information service ("ITrafficInfo"), the one host service a module may ask
// for by name through panel_get_registered_c_callback. It knows one object, the user aircraft,
// and one property of it, "ATC ID" (SimState::atc_id, set by the script command `set atc`).
#pragma once

#include "gauge_interface.h"

namespace host {

// The service registered under `name`, or null (panel_get_registered_c_callback).
PVOID FSAPI RegisteredCallback(const char* name);

}  // namespace host
