// "users.dat" from arbitrary bytes: the user table is read through the private-profile reader,
// then a waypoint is added and deleted again.
#include <cstdint>
#include <cstdlib>

#include "fuzz_folder.h"
#include "navdb/database.h"
#include "navdb/user_waypoints.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzFolderWrite("QXD_ORVANT/users.dat", data, size);
  if (!LoadUserWaypoints()) std::abort();
  int32_t total = 0;
  for (int k = 0; k < kUserTypeCount; ++k) {
    const WaypointKind t = static_cast<WaypointKind>(k);
    total += UserTypeCount(t);
    for (int32_t j = 0; j < UserTypeCount(t); ++j) {
      const PointRecord* p = UserRecordOfType(t, j);
      if (p == nullptr || p->ident[0] == '\0' || p->type != t) std::abort();
    }
  }
  if (total != UserTotal() || total > kUserSlots) std::abort();
  int32_t local = AddUserWaypoint(kSupplemental, "FUZZ", 1.0, 2.0);
  if (local < 0) DeleteUserWaypoint(-1 - local);
  UnloadDatabase();
  return 0;
}
