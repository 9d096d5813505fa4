// The simulator's own flight plan files (.PLN): an INI-style text whose section [flightplan]
// lists the route as keys waypoint.0, waypoint.1, ... Each value is comma-separated:
//   region, ident, airport, name, kind letter, latitude, longitude, altitude[, ...]
// with positions written as N55* 58.36' and E037* 24.88' (degrees, "*", minutes).
//   waypoint.0=, UUEE, , UUEE, A, N55* 58.36', E37* 24.88', +000630.00,
// The waypoints become the simulator's GPS flight plan that the navigator imports.
// Pure; any thread.
#pragma once

#include <string>
#include <vector>

#include "gps_plan.h"

namespace trainer {

constexpr int kMaxPlanWaypoints = 100;

// The waypoints in key order (waypoint.0 up to the first missing number). False and a message
// naming the line for a waypoint that cannot be read, or when the file holds none.
bool ParsePlanFile(const std::string& text, std::vector<host::GpsWaypoint>* out,
                   std::string* error);

}  // namespace trainer
