// Deleting the pilot's user waypoints from the pages (OTH 3 deletion), with what a deletion
// means for the flight plans and the SUP page. Worker thread.
#pragma once

#include <cstdint>

#include "pages/waypoints/user_store_edit.h"

// Deletes the user waypoint of slot k. When it is gone, every flight plan entry that referred
// to it is removed and each plan so changed is saved, so no plan keeps a reference to a freed
// slot that the next creation would reuse; the SUP page lets go of it too.
UserEditResult RemoveUserWaypoint(int32_t k);
