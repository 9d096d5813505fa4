// The global index space: NDBs, VORs, airports, intersections, supplementals, then the 250 user
// slots, each kind's records at consecutive indexes.
#include <cstdint>

#include "navdb/database_tables.h"

int32_t KindCount(WaypointKind kind) {
  switch (kind) {
    case kNdb: return g_nav_db.ndb_count;
    case kVor: return g_nav_db.vor_count;
    case kAirport: return g_nav_db.airport_count;
    case kIntersection: return g_nav_db.intersection_count;
    case kSupplemental: return g_nav_db.sup_count;
  }
  return 0;
}

// Sums the counts of every kind before `kind`, read afresh on each call, so the bases follow any
// change of the arrays; with 10 NDBs and 20 VORs, VORs start at 10 and airports at 30.
GlobalIndex KindBase(WaypointKind kind) {
  GlobalIndex base = 0;
  for (int k = 0; k < kind && k < kWaypointKindCount; ++k) base += KindCount(static_cast<WaypointKind>(k));
  return base;
}

// The user slots are not counted here: this is the index of the first user slot.
GlobalIndex TotalRecordCount() { return KindBase(kSupplemental) + g_nav_db.sup_count; }

namespace {
// `global >= base` is checked before `global - base` is compared with the count; local is -1
// whenever the index lies outside the kind.
bool InKind(WaypointKind kind, GlobalIndex global, int32_t* local) {
  GlobalIndex base = KindBase(kind);
  bool in = global >= base && global - base < KindCount(kind);
  if (local) *local = in ? global - base : -1;
  return in;
}
}  // namespace

bool IsNdbIndex(GlobalIndex global, int32_t* local) { return InKind(kNdb, global, local); }
bool IsVorIndex(GlobalIndex global, int32_t* local) { return InKind(kVor, global, local); }
bool IsAirportIndex(GlobalIndex global, int32_t* local) { return InKind(kAirport, global, local); }
bool IsIntersectionIndex(GlobalIndex global, int32_t* local) {
  return InKind(kIntersection, global, local);
}

bool IsSupIndex(GlobalIndex global, int32_t* local) {
  GlobalIndex base = KindBase(kSupplemental);
  GlobalIndex total = base + g_nav_db.sup_count;
  if (local) *local = -1;
  if (global < base) return false;
  if (global < total) {
    if (local) *local = global - base;
    return true;
  }
  // Every index from the first supplemental upwards counts as SUP; user slot k as -1 - k. Beyond
  // the user table nothing can be there: those give false so that no caller indexes past it.
  if (global - total >= kUserSlots) return false;
  // With base + sup_count = 100, global 102 is user slot 2 and gives local -3.
  if (local) *local = -1 - (global - total);
  return true;
}

// Supplementals and user slots are not told apart here: they, and any index beyond the records,
// give 0 with local -1, so callers must look at local.
int32_t KindOfIndex(GlobalIndex global, int32_t* local) {
  if (IsNdbIndex(global, local)) return kNdb;
  if (IsVorIndex(global, local)) return kVor;
  if (IsAirportIndex(global, local)) return kAirport;
  if (IsIntersectionIndex(global, local)) return kIntersection;
  if (local) *local = -1;
  return 0;
}

// A negative local, such as a user slot's -1 - k, gives nullptr, as does any index at or past the
// kind's current count.
Waypoint* RecordAt(WaypointKind kind, int32_t local) {
  if (local < 0 || local >= KindCount(kind)) return nullptr;
  switch (kind) {
    case kNdb: return &g_nav_db.ndbs[local];
    case kVor: return &g_nav_db.vors[local];
    case kAirport: return &g_nav_db.airports[local];
    case kIntersection: return &g_nav_db.intersections[local];
    case kSupplemental: return &g_nav_db.sups[local];
  }
  return nullptr;
}

PointRecord* UserSlotAt(int32_t k) {
  if (k < 0 || k >= kUserSlots || !g_nav_db.users) return nullptr;
  return &g_nav_db.users[k];
}

Waypoint* RecordAtGlobal(GlobalIndex global) {
  int32_t local = -1;
  for (int k = 0; k < kWaypointKindCount; ++k) {
    WaypointKind kind = static_cast<WaypointKind>(k);
    if (InKind(kind, global, &local)) return RecordAt(kind, local);
  }
  // The loop has already taken every supplemental record, so only user slots get here; local < 0
  // keeps it so.
  if (IsSupIndex(global, &local) && local < 0) {
    return UserSlotAt(-1 - local);
  }
  return nullptr;
}
