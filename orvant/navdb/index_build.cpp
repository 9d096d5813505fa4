// Entering records into the cell grid and the ident map, dropping stations that several scenery
// areas carry twice.
#include "navdb/index_build.h"

#include "navdb/find.h"

#include <cstring>
#include <new>
#include <vector>

#include "navdb/cell_grid.h"
#include "navdb/database.h"
#include "navdb/ident_map.h"
#include "navdb/nearest_index.h"
#include "navdb/packed_ident.h"

namespace {

bool SameStation(int32_t freq_a, const Waypoint* a, int32_t freq_b, const Waypoint* b) {
  return freq_a == freq_b && a->lat == b->lat && a->lon == b->lon;
}

// Airports: equal idents make a duplicate. The richer airport (more runways, or as many runways
// and more COMs) must be the one the indexes reach, so it is moved into the indexed slot.
bool AirportDuplicate(AirportRecord* entered, AirportRecord* incoming) {
  if (std::strncmp(entered->ident, incoming->ident, kIdentSize) != 0) return false;
  bool richer = incoming->runway_count > entered->runway_count ||
                (incoming->runway_count == entered->runway_count &&
                 incoming->com_count > entered->com_count);
  if (richer) {
    AirportRecord held = *entered;
    *entered = *incoming;
    *incoming = held;
  }
  return true;
}

// true when an earlier record of the same kind in the cell duplicates the new one.
bool IsDuplicate(int32_t kind, int32_t local, const Waypoint* header, CellList cell) {
  for (int32_t i = 0; i < cell.count; ++i) {
    int32_t other = -1;
    switch (kind) {
      case kNdb:
        if (IsNdbIndex(cell.items[i], &other) && other != local &&
            SameStation(g_nav_db.ndbs[other].frequency, RecordAt(kNdb, other),
                        g_nav_db.ndbs[local].frequency, header)) {
          return true;
        }
        break;
      case kVor:
        if (IsVorIndex(cell.items[i], &other) && other != local &&
            SameStation(g_nav_db.vors[other].frequency, RecordAt(kVor, other),
                        g_nav_db.vors[local].frequency, header)) {
          return true;
        }
        break;
      case kAirport:
        if (IsAirportIndex(cell.items[i], &other) && other != local &&
            AirportDuplicate(&g_nav_db.airports[other], &g_nav_db.airports[local])) {
          return true;
        }
        break;
    }
  }
  return false;
}

}  // namespace

int IndexRecord(GlobalIndex global, int32_t kind, int32_t local, const Waypoint* header) {
  if (!header) return -1;
  EnterDatabaseLock();
  const uint32_t revision = CellGridRevision();
  int result = 1;
  // The check reads the record through its array, so the kind and local index must fit it.
  if ((kind == kNdb || kind == kVor || kind == kAirport) &&
      RecordAt(static_cast<WaypointKind>(kind), local) &&
      IsDuplicate(kind, local, header, CellAt(header->lon, header->lat))) {
    result = 0;
  } else if (!CellAppend(header->lon, header->lat, global) ||
             !IdentMapAppend(PackedIdentN(header->ident, kIdentSize), global)) {
    result = -1;
  }
  // Only a station (entered, or exchanged with an airport already entered) changes what the
  // nearest search reads.
  if (global >= KindBase(kIntersection)) NearestIndexKeepsUp(revision);
  LeaveDatabaseLock();
  return result;
}

int UnindexRecord(GlobalIndex global, const Waypoint* header) {
  if (!header) return 0;
  EnterDatabaseLock();
  const uint32_t revision = CellGridRevision();
  bool in_cell = CellRemove(header->lon, header->lat, global);
  bool in_map = IdentMapRemove(PackedIdentN(header->ident, kIdentSize), global);
  if (global >= KindBase(kIntersection)) NearestIndexKeepsUp(revision);
  LeaveDatabaseLock();
  return in_cell && in_map ? 1 : 0;
}

bool BuildIndexes() {
  NoteIdentOrder();
  EnterDatabaseLock();
  ClearCellGrid();
  ClearIdentMap();
  bool ok = true;
  // Every record and every used user slot in global-index order, with its cell.
  struct Entry {
    GlobalIndex global;
    int32_t kind;  // -1 for user slots
    int32_t local;
    const Waypoint* header;
    int32_t cell;
  };
  std::vector<Entry> entries;
  std::vector<uint32_t> per_cell;
  std::vector<PackedKey> keys;
  std::vector<GlobalIndex> entered;
  try {
    entries.reserve(static_cast<size_t>(TotalRecordCount()) + kUserSlots);
    per_cell.assign(kCellCount, 0);
    GlobalIndex global = 0;
    for (int k = 0; k < kWaypointKindCount; ++k) {
      WaypointKind kind = static_cast<WaypointKind>(k);
      int32_t count = KindCount(kind);
      for (int32_t local = 0; local < count; ++local, ++global) {
        entries.push_back(Entry{global, kind, local, RecordAt(kind, local), 0});
      }
    }
    for (int32_t k = 0; k < kUserSlots; ++k) {
      PointRecord* slot = UserSlotAt(k);
      if (slot && slot->ident[0] != '\0') {
        entries.push_back(Entry{global + k, -1, k, slot, 0});
      }
    }
    keys.reserve(entries.size());
    entered.reserve(entries.size());
  } catch (const std::bad_alloc&) {
    LeaveDatabaseLock();
    return false;
  }
  // Room in each cell for every record that may enter it, so that filling the cells allocates
  // once per cell. A duplicate exchanges two airports of one cell, so the cells stay right.
  for (Entry& e : entries) {
    e.cell = CellNumberOf(e.header->lon, e.header->lat);
    ++per_cell[static_cast<size_t>(e.cell)];
  }
  if (!ReserveCells(per_cell.data())) ok = false;
  // Enter them as IndexRecord does, one after the other; the ident map is built from the
  // entered records at the end, with the same lists.
  for (const Entry& e : entries) {
    if ((e.kind == kNdb || e.kind == kVor || e.kind == kAirport) &&
        IsDuplicate(e.kind, e.local, e.header, CellAtNumber(e.cell))) {
      continue;
    }
    if (!CellAppendAt(e.cell, e.global)) {
      ok = false;
      continue;
    }
    keys.push_back(PackedIdentN(e.header->ident, kIdentSize));
    entered.push_back(e.global);
  }
  if (!IdentMapBuild(keys.data(), entered.data(), keys.size())) ok = false;
  // Without it the nearest search reads the cell grid itself: not a failure of the load.
  BuildNearestIndex();
  LeaveDatabaseLock();
  return ok;
}
