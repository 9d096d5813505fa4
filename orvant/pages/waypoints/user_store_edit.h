// Creating the pilot's user waypoints from the pages (SUP creation), and what a creation or a
// deletion (user_waypoint_removal.h) tells the pages. Worker thread.
#pragma once

#include <cstdint>

#include "navdb/records.h"

// What became of a creation or deletion, as the pages tell the pilot.
enum UserEditResult : int32_t {
  kUserEditDone = 0,
  kUserEditFull = 1,        // the store already holds 250 user waypoints
  kUserEditRefused = 2,     // nothing to do: bad ident, position or slot, or no table
  kUserEditNotWritten = 3,  // users.dat not written (nothing changed), or a plan after a deletion
};

inline constexpr int32_t kUserStoreCapacity = 250;

// Adds a user waypoint of the given kind; *local gets -1 - k of its slot (0 when none).
UserEditResult CreateUserWaypoint(WaypointKind type, const char* ident, double lat, double lon,
                                  int32_t* local);
