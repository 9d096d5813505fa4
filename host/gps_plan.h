// The simulator's GPS flight-plan block "FS2002 GPS DATA": the host holds one, registered by name
// so that initialize_var_by_name hands it to a module, with its waypoint array at a 32-bit
// address as in the 32-bit simulator. The array is placed in the lowest 4 GB of the host's
// address space, so that the address stored in the block's 32-bit field is the array's whole
// address in a 64-bit host too. Simulator thread only.
#pragma once

#include <string>
#include <vector>

namespace host {

struct GpsWaypoint {
  std::string ident;  // at most 7 characters are stored
  double lat, lon;    // degrees
};

// Replaces the block: with waypoints, a loaded plan of them (flag at 64 set, word 72 zero);
// without, no plan loaded. False (and an error text) when the array cannot be placed low.
bool SetGpsPlan(const std::vector<GpsWaypoint>& waypoints, std::string* error);

}  // namespace host
