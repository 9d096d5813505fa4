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
// name lists are zero-filled module-heap blocks from DbAllocZero (the loader zeroes each row of
// its arrays as it writes it); UnloadDatabase frees them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "navdb/database_tables.h"
#include "navdb/records.h"

// ---------------------------------------------------------------- record arrays

// How a new record array is handed over.
enum RecordFill {
  kRecordsZeroed,    // count zero-filled records
  kRecordsUnfilled,  // room for count records, none yet: the count is 0 and the rows are left
                     // as they are; the caller zeroes each row before it writes it, and sets
                     // the count and zeroes the rows it leaves unused once it is done
};

// Allocates the array of one kind for count records, as fill says; a previous array of that
// kind is freed first (its airports' runways, COMs and name lists too). count 0 leaves the kind
// empty. false (kind empty) when count is negative or memory runs out.
bool AllocateRecords(WaypointKind kind, int32_t count, RecordFill fill = kRecordsZeroed);
// Allocates the 250 zero-filled user slots (all free); a previous table is freed first.
bool AllocateUserTable();

// Name lists of an airport (procedures): appends a copy of text (nullptr list: creates it).
// false when memory runs out. FreeNameList releases the list, its items and its texts.
bool NameListAppend(NameList** list, const char* text);
void FreeNameList(NameList* list);

// ---------------------------------------------------------------- release and news

// What the database announces to whoever holds its records (worker thread).
enum DatabaseNews : int32_t {
  kDatabaseLoaded,    // LoadDatabase has filled the tables (the last thing it does)
  kDatabaseReleased,  // UnloadDatabase has emptied them (the last thing it does)
};
using DatabaseNewsFn = void (*)(DatabaseNews news);
constexpr int kDatabaseSubscriberSlots = 4;
// Subscribers hear every announcement in the order they subscribed. Subscribing again does
// nothing; false when fn is nullptr or every slot is taken.
bool SubscribeDatabaseNews(DatabaseNewsFn fn);
void UnsubscribeDatabaseNews(DatabaseNewsFn fn);
// Tells every subscriber (LoadDatabase and UnloadDatabase do).
void AnnounceDatabaseNews(DatabaseNews news);

// Frees the five arrays, every airport's runways, COMs and procedure-name lists, the user table,
// the cell grid and the ident map, empties the nearest lists and sets every count to 0; then
// announces kDatabaseReleased. Safe to call when nothing is loaded. Worker thread.
void UnloadDatabase();

// The lock guarding the indexes against the simulator-thread reader (see the top of this file).
// Recursive on the owning thread.
void EnterDatabaseLock();
void LeaveDatabaseLock();
