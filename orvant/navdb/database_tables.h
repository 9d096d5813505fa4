// The tables of the in-memory navigation database (database.h), the module heap they are
// allocated from and the global index space over them: what the indexes built over the tables
// (the nearest index, the nearest lists) read and allocate with, without the loading and
// release of the database itself (database.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "navdb/records.h"

namespace plat {
struct Heap;
}

constexpr int kUserSlots = 250;

// The one module-level database. Arrays are sorted ascending by ident compared without regard to
// letter case (records with equal idents in no particular order).
struct NavDatabase {
  NdbRecord* ndbs;
  int32_t ndb_count;
  VorRecord* vors;
  int32_t vor_count;
  AirportRecord* airports;
  int32_t airport_count;
  PointRecord* intersections;
  int32_t intersection_count;
  PointRecord* sups;
  int32_t sup_count;
  // kUserSlots user waypoints; a slot whose ident is empty is free. Slot k has global index
  // TotalRecordCount() + k.
  PointRecord* users;
  // Refreshed by RefreshNearest (nearest.h); local indexes into ndbs, vors and airports.
  NearestList nearest_ndb;
  NearestList nearest_vor;
  NearestList nearest_airport;
};
extern NavDatabase g_nav_db;  // worker thread

// ---------------------------------------------------------------- module heap

// The heap the database allocates from. The module installs its private heap at start; when
// none has been installed the first allocation creates one of its own.
void SetDatabaseHeap(plat::Heap* heap);
void* DbAllocZero(size_t bytes);  // zero-filled; nullptr on failure
void* DbAllocUnfilled(size_t bytes);  // contents left as they are; nullptr on failure
void DbFree(void* p);             // nullptr does nothing

// The runway and COM arrays of the airports read from the database file are carved out of a few
// large blocks instead of one heap block each (no per-airport allocation, no per-block
// overhead), each array zero-filled as it is carved. The blocks belong to the airport array:
// they are freed with it (AllocateRecords for airports, UnloadDatabase). DbFreeAirportArray
// releases an array of either origin (a block of its own from DbAllocZero is freed, one carved
// from the blocks is left to them). nullptr when memory runs out.
void* DbAirportArrayAllocZero(size_t bytes);
void DbFreeAirportArray(void* p);

// Frees the five arrays (every airport's runways, COMs and procedure-name lists with them) and
// the user table, and sets every count to 0: the records' part of UnloadDatabase, which holds
// the database lock around it.
void FreeDatabaseRecords();

// ---------------------------------------------------------------- global index space

GlobalIndex KindBase(WaypointKind kind);  // global index of the kind's first record
GlobalIndex TotalRecordCount();           // sum of the five counts = global index of user slot 0
int32_t KindCount(WaypointKind kind);     // 0 for a value outside 0..4

// (global, out local) -> true when global belongs to that kind. IsSupIndex accepts every global
// index from the first supplemental upwards: supplementals yield their local index, user slot k
// (TotalRecordCount() + k, k < 250) yields -1 - k.
bool IsNdbIndex(GlobalIndex global, int32_t* local);
bool IsVorIndex(GlobalIndex global, int32_t* local);
bool IsAirportIndex(GlobalIndex global, int32_t* local);
bool IsIntersectionIndex(GlobalIndex global, int32_t* local);
bool IsSupIndex(GlobalIndex global, int32_t* local);
// The kind of an NDB, VOR, airport or intersection index with its local index; 0 (and local -1)
// for supplemental, user and out-of-range indexes. Only the duplicate check relies on it.
int32_t KindOfIndex(GlobalIndex global, int32_t* local);

// The record of a kind by local index, or nullptr when local is negative or not below the kind's
// count. User waypoints are reached through the user table, not through this call.
Waypoint* RecordAt(WaypointKind kind, int32_t local);
// The record behind a global index of any kind, user slots included (free slots too); nullptr
// outside the index space.
Waypoint* RecordAtGlobal(GlobalIndex global);
// The user slot k (0..249), or nullptr when out of range or no table is loaded.
PointRecord* UserSlotAt(int32_t k);
