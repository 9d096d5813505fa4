// The status strip's text: position in degrees and minutes, ground speed, track, altitude, and
// the run's state (time factor, pause, autopilot coupling, panel power). Pure; any thread.
#pragma once

#include <string>

#include "aircraft_model.h"
#include "flight_controls.h"

namespace trainer {

// e.g. "N55°58.36' E037°24.88'  GS 120 kt  TRK 250°  ALT 3000 ft  x4  AP  PAUSED"
std::string StatusText(const host::Aircraft& aircraft, const RunState& run);

// One coordinate as hemisphere letter, whole degrees (2 or 3 digits) and minutes to 0.01:
// "N55°58.36'", "W000°30.00'". Out-of-range and non-finite values print as dashes.
std::string FormatCoordinate(double degrees, bool latitude);

}  // namespace trainer
