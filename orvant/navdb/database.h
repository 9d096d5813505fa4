// The in-memory navigation database: the five record arrays, the user table, the global index
// space, the nearest lists, and the release of it all.
//
// Threads: everything here runs on the worker thread (loading, unloading, user waypoint changes,
// pages, the periodic step), except the one reader on the simulator's thread — the import of the
// simulator's flight plan — which must hold the database lock (EnterDatabaseLock) while it looks
// idents up. The worker takes the same lock around every change of the indexes and around
// UnloadDatabase, so that reader never sees a list being rebuilt or freed.
//
// Memory: the arrays, the user table, every airport's runway and COM arrays and its procedure
// name lists are zero-filled module-heap blocks from DbAllocZero; UnloadDatabase frees them.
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
void DbFree(void* p);             // nullptr does nothing

// The runway and COM arrays of the airports read from the database file are carved out of a few
// large zero-filled blocks instead of one heap block each: no per-airport allocation, no
// per-block overhead. The blocks belong to the airport array: they are freed with it
// (AllocateRecords for airports, UnloadDatabase). DbFreeAirportArray releases an array of either
// origin (a block of its own from DbAllocZero is freed, one carved from the blocks is left to
// them). nullptr when memory runs out.
void* DbAirportArrayAllocZero(size_t bytes);
void DbFreeAirportArray(void* p);

// Allocates the array of one kind for count records (zero-filled) and sets its count; a previous
// array of that kind is freed first (its airports' runways, COMs and name lists too). count 0
// leaves the kind empty. false (kind empty) when count is negative or memory runs out.
bool AllocateRecords(WaypointKind kind, int32_t count);
// Allocates the 250 zero-filled user slots (all free); a previous table is freed first.
bool AllocateUserTable();

// Name lists of an airport (procedures): appends a copy of text (nullptr list: creates it).
// false when memory runs out. FreeNameList releases the list, its items and its texts.
bool NameListAppend(NameList** list, const char* text);
void FreeNameList(NameList* list);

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

// ---------------------------------------------------------------- release and listeners

// Pages that hold pointers into the database register here at their initialisation. UnloadDatabase
// sends each registered page -7 in the slot order below (NDB, VOR, APT, INT, SUP, FPL, NAV);
// LoadDatabase sends -10 to the FPL and APT pages through NotifyDatabaseListener.
enum DatabaseListenerSlot : int32_t {
  kListenNdbPage = 0,
  kListenVorPage,
  kListenAptPage,
  kListenIntPage,
  kListenSupPage,
  kListenFplPage,
  kListenNavPage,
  kDatabaseListenerSlots
};
using DatabaseListenerFn = int (*)(int event);
// Registers (or with nullptr removes) the page event function of one slot; a later call replaces
// the earlier one.
void AddDatabaseListener(DatabaseListenerSlot slot, DatabaseListenerFn fn);
// Sends event to the page of one slot, if registered; returns its answer, else 0.
int NotifyDatabaseListener(DatabaseListenerSlot slot, int event);

// Frees the five arrays, every airport's runways, COMs and procedure-name lists, the user table,
// the cell grid and the ident map, empties the nearest lists and sets every count to 0; then
// sends -7 to the listeners. Safe to call when nothing is loaded. Worker thread.
void UnloadDatabase();

// The lock guarding the indexes against the simulator-thread reader (see the top of this file).
// Recursive on the owning thread.
void EnterDatabaseLock();
void LeaveDatabaseLock();
