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

namespace {

// What the build keeps of every record it enters, in global-index order.
struct Entries {
  std::vector<int32_t> cells;
  std::vector<PackedKey> keys;
  std::vector<GlobalIndex> globals;
};

template <typename Record>
void AddRecords(const Record* records, int32_t count, GlobalIndex first, const RecordPlaces* places,
                WaypointKind kind, Entries* out) {
  const size_t n = static_cast<size_t>(count);
  if (places != nullptr && places->cells[kind].size() == n && places->keys[kind].size() == n) {
    out->cells.insert(out->cells.end(), places->cells[kind].begin(), places->cells[kind].end());
    out->keys.insert(out->keys.end(), places->keys[kind].begin(), places->keys[kind].end());
    for (int32_t i = 0; i < count; ++i) out->globals.push_back(first + i);
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    const Record& r = records[i];
    out->cells.push_back(CellNumberOfPosition(r.lon, r.lat));
    out->keys.push_back(PackedIdentN(r.ident, kIdentSize));
    out->globals.push_back(first + i);
  }
}

// The six ident bytes up to the first NUL, the rest cleared: two idents give the same word
// exactly when strncmp over kIdentSize bytes finds them equal.
uint64_t IdentWord(const char* ident) {
  uint64_t w = 0;
  std::memcpy(&w, ident, kIdentSize);
  uint64_t keep = 0;
  for (int i = 0; i < kIdentSize && ((w >> (8 * i)) & 0xFF) != 0; ++i) keep |= uint64_t{0xFF} << (8 * i);
  return w & keep;
}

// A station of one cell as the duplicate check compares it: NDBs and VORs by frequency (then
// position), airports by ident.
struct CellStation {
  int32_t kind;
  int32_t local;
  uint64_t word;  // frequency, or the airport's IdentWord
};

// The duplicate rules of IsDuplicate, for the stations of one cell in global-index order: each is
// compared with the stations of its kind kept before it, in order, and dropped (entered[] cleared)
// on the first match; a richer airport is exchanged into the kept slot as AirportDuplicate does.
void DropDuplicatesOfCell(const CellStation* stations, size_t count, std::vector<size_t>* kept,
                          const GlobalIndex* bases, uint8_t* entered) {
  kept->clear();
  for (size_t s = 0; s < count; ++s) {
    const CellStation& st = stations[s];
    bool duplicate = false;
    for (size_t k : *kept) {
      const CellStation& other = stations[k];
      if (other.kind != st.kind || other.word != st.word) continue;
      if (st.kind == kAirport) {
        duplicate = AirportDuplicate(&g_nav_db.airports[other.local], &g_nav_db.airports[st.local]);
      } else {
        const WaypointKind kind = static_cast<WaypointKind>(st.kind);
        duplicate = SameStation(static_cast<int32_t>(other.word), RecordAt(kind, other.local),
                                static_cast<int32_t>(st.word), RecordAt(kind, st.local));
      }
      if (duplicate) break;
    }
    if (duplicate) {
      entered[bases[st.kind] + st.local] = 0;
    } else {
      kept->push_back(s);
    }
  }
}

// Drops the duplicate stations (global indexes 0 .. stations - 1, the first entries): the
// stations grouped by cell, in global-index order within each, then each cell's group checked.
bool DropDuplicateStations(const Entries& entries, GlobalIndex stations, uint8_t* entered) {
  const GlobalIndex bases[3] = {KindBase(kNdb), KindBase(kVor), KindBase(kAirport)};
  std::vector<uint32_t> starts;
  UnfilledVector<CellStation> by_cell;
  std::vector<size_t> kept;
  try {
    starts.assign(kCellCount + 1, 0);
    by_cell.resize(static_cast<size_t>(stations));
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (GlobalIndex g = 0; g < stations; ++g) ++starts[static_cast<size_t>(entries.cells[g])];
  for (size_t c = 1; c < kCellCount; ++c) starts[c] += starts[c - 1];
  starts[kCellCount] = static_cast<uint32_t>(stations);
  for (GlobalIndex g = stations; g-- > 0;) {
    CellStation st;
    st.kind = g < bases[kVor] ? kNdb : g < bases[kAirport] ? kVor : kAirport;
    st.local = g - bases[st.kind];
    switch (st.kind) {
      case kNdb: st.word = static_cast<uint32_t>(g_nav_db.ndbs[st.local].frequency); break;
      case kVor: st.word = static_cast<uint32_t>(g_nav_db.vors[st.local].frequency); break;
      default: st.word = IdentWord(g_nav_db.airports[st.local].ident); break;
    }
    by_cell[--starts[static_cast<size_t>(entries.cells[g])]] = st;
  }
  for (size_t c = 0; c < kCellCount; ++c) {
    const size_t n = starts[c + 1] - starts[c];
    if (n < 2) continue;
    try {
      DropDuplicatesOfCell(&by_cell[starts[c]], n, &kept, bases, entered);
    } catch (const std::bad_alloc&) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool BuildIndexes(ArrayOrder order, const RecordPlaces* places) {
  if (order == kArraysSorted) {
    NoteSortedIdentOrder();
  } else {
    NoteIdentOrder();
  }
  EnterDatabaseLock();
  ClearCellGrid();
  ClearIdentMap();
  bool ok = true;
  // Every record and every used user slot in global-index order, with its cell and key.
  Entries entries;
  std::vector<uint8_t> entered;
  const GlobalIndex records = TotalRecordCount();
  const GlobalIndex stations = KindBase(kIntersection);
  try {
    const size_t most = static_cast<size_t>(records) + kUserSlots;
    entries.cells.reserve(most);
    entries.keys.reserve(most);
    entries.globals.reserve(most);
    AddRecords(g_nav_db.ndbs, g_nav_db.ndb_count, KindBase(kNdb), places, kNdb, &entries);
    AddRecords(g_nav_db.vors, g_nav_db.vor_count, KindBase(kVor), places, kVor, &entries);
    AddRecords(g_nav_db.airports, g_nav_db.airport_count, KindBase(kAirport), places, kAirport,
               &entries);
    AddRecords(g_nav_db.intersections, g_nav_db.intersection_count, KindBase(kIntersection),
               places, kIntersection, &entries);
    AddRecords(g_nav_db.sups, g_nav_db.sup_count, KindBase(kSupplemental), places, kSupplemental,
               &entries);
    for (int32_t k = 0; k < kUserSlots; ++k) {
      const PointRecord* slot = UserSlotAt(k);
      if (slot && slot->ident[0] != '\0') {
        entries.cells.push_back(CellNumberOfPosition(slot->lon, slot->lat));
        entries.keys.push_back(PackedIdentN(slot->ident, kIdentSize));
        entries.globals.push_back(records + k);
      }
    }
    entered.assign(entries.globals.size(), 1);
  } catch (const std::bad_alloc&) {
    LeaveDatabaseLock();
    return false;
  }
  // Entered as IndexRecord enters them, one after the other: a station that duplicates one kept
  // before it in its cell is left out (a richer airport exchanged first), the rest enter their
  // cell's list and their ident's list in global-index order.
  if (!DropDuplicateStations(entries, stations, entered.data())) ok = false;
  size_t n = 0;
  for (size_t i = 0; i < entered.size(); ++i) {
    if (!entered[i]) continue;
    entries.cells[n] = entries.cells[i];
    entries.keys[n] = entries.keys[i];
    entries.globals[n] = entries.globals[i];
    ++n;
  }
  if (!BuildCellGrid(entries.cells.data(), entries.globals.data(), n)) ok = false;
  if (!IdentMapBuild(entries.keys.data(), entries.globals.data(), n)) ok = false;
  // Without it the nearest search reads the cell grid itself: not a failure of the load.
  BuildNearestIndex();
  LeaveDatabaseLock();
  return ok;
}
