// Creating and deleting the pilot's user waypoints from the pages (SUP creation, OTH 3
// deletion), with what a deletion means for the flight plans. Worker thread.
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
UserEditResult CreateUserWaypoint(int32_t type, const char* ident, double lat, double lon,
                                  int32_t* local);

// Deletes the user waypoint of slot k. When it is gone, every flight plan entry that referred
// to it is removed and each plan so changed is saved, so no plan keeps a reference to a freed
// slot that the next creation would reuse; the SUP page lets go of it too.
UserEditResult RemoveUserWaypoint(int32_t k);
