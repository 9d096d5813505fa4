/*
 * Finds which database array a Waypoint pointer points into by comparing its address with each
 * array's range in turn: NDBs, VORs, airports, supplementals, then the user slots, which also
 * count as supplemental. Any other non-null pointer is taken as an intersection.
 */
#include "pages/waypoints/record_kind.h"

#include <functional>

#include "navdb/database.h"

namespace {

template <typename Record>
bool Within(const Waypoint* w, const Record* first, int32_t count) {
  if (first == nullptr || count <= 0) return false;
  // std::less gives a total order over pointers into different arrays.
  const void* p = w;
  std::less<const void*> before;
  return !before(p, first) && before(p, first + count);
}

}  // namespace

int32_t RecordKind(const Waypoint* w) {
  if (w == nullptr) return -1;
  if (Within(w, g_nav_db.ndbs, g_nav_db.ndb_count)) return kNdb;
  if (Within(w, g_nav_db.vors, g_nav_db.vor_count)) return kVor;
  if (Within(w, g_nav_db.airports, g_nav_db.airport_count)) return kAirport;
  if (Within(w, g_nav_db.sups, g_nav_db.sup_count)) return kSupplemental;
  if (Within(w, g_nav_db.users, kUserSlots)) return kSupplemental;
  return kIntersection;
}
