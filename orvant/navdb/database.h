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

#include "core/key_event.h"
#include "navdb/database_tables.h"
#include "navdb/records.h"

// ---------------------------------------------------------------- record arrays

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

// ---------------------------------------------------------------- release and listeners

// Pages that hold pointers into the database register here at their initialisation. UnloadDatabase
// sends each registered page kEventPowerOff in the slot order below (NDB, VOR, APT, INT, SUP,
// FPL, NAV); LoadDatabase sends kEventInitialise to the FPL and APT pages through
// NotifyDatabaseListener.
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
// Sends a pseudo-event to the page of one slot, if registered; returns its answer, else 0.
int NotifyDatabaseListener(DatabaseListenerSlot slot, KeyEvent event);

// Frees the five arrays, every airport's runways, COMs and procedure-name lists, the user table,
// the cell grid and the ident map, empties the nearest lists and sets every count to 0; then
// sends kEventPowerOff to the listeners. Safe to call when nothing is loaded. Worker thread.
void UnloadDatabase();

// The lock guarding the indexes against the simulator-thread reader (see the top of this file).
// Recursive on the owning thread.
void EnterDatabaseLock();
void LeaveDatabaseLock();
