// The flight log of a script's `log` command: one CSV line per interval of virtual time with the
// aircraft's position, track and ground speed and the cross-track the navigator publishes (its
// registered variable GPS_N1_LBU, metres), for the demonstration's report.
// Simulator thread only.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// Starts a log into FILE (replacing it) with its header; a line follows every interval_ms of
// virtual time (none at the start: the navigator may not yet have published for a position just
// set). False when the file cannot be written.
bool StartFlightLog(const std::string& file, uint64_t interval_ms);
// Closes the log (nothing when none is open).
void StopFlightLog();
// Lets `ms` of virtual time pass (flying or waiting) and writes the lines that fall due on the way.
void PassTimeLogged(uint64_t ms, bool fly);

}  // namespace host
