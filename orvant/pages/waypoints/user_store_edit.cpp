/*
 * Creates a user waypoint after checking the store total against its capacity, then maps the
 * store's change outcome onto the result the pages show. *local is zeroed first, so any failure
 * reports no slot.
 */
#include "pages/waypoints/user_store_edit.h"

#include "navdb/user_waypoints.h"

UserEditResult CreateUserWaypoint(WaypointKind type, const char* ident, double lat, double lon,
                                  int32_t* local) {
  *local = 0;
  if (UserTotal() >= kUserStoreCapacity) return kUserEditFull;
  UserChange change = kUserChangeRefused;
  *local = AddUserWaypoint(type, ident, lat, lon, &change);
  switch (change) {
    case kUserChangeDone:
      return kUserEditDone;
    case kUserTableFull:
      return kUserEditFull;
    case kUserFileNotWritten:
      // The page says so; memory was left as the file is.
      return kUserEditNotWritten;
    default:
      return kUserEditRefused;
  }
}
