// The simulator's host services as the joystick module uses them: the user aircraft's ATC
// identification, from the traffic-information service found by name through the panel table
// (docs/gauge_interface.md, "Host services"). Simulator's thread.
#pragma once

#include "gauge_interface.h"

// The user aircraft's ATC identification: at most 259 characters, always terminated. Empty when
// the table, the service, the object or the property is missing, or a call fails. The text
// lives in a module-level buffer that the next call overwrites.
const char* AtcIdentification(const PANELS* panels);
