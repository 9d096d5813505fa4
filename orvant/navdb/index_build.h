// Entering records into the two indexes (cell grid and ident map), with the duplicate rules that
// keep one copy of a station that several scenery areas carry.
//
// Duplicate rules, for NDB, VOR and airport records only, checked against each earlier record of
// the same kind in the new record's cell, in list order:
//   NDB, VOR: equal frequency and exactly equal latitude and longitude;
//   airport:  equal idents (case-sensitive) and then always a duplicate; when the new airport has
//             more runways, or as many runways and more COMs, the two records are exchanged whole
//             first, so the record already indexed carries the richer data.
// A duplicate stays in its array (scanning still reaches it) but is entered in neither index.
//
// Worker thread; each call takes the database lock while it changes the indexes.
#pragma once

#include <vector>

#include "navdb/packed_ident.h"
#include "navdb/records.h"
#include "navdb/unfilled_vector.h"

// Enters one record: kind 0..2 makes the duplicate check, any other kind (-1 for user slots,
// 3 and 4) enters it unchecked. header is the record's Waypoint header. Returns 1 when entered,
// 0 when dropped as a duplicate, -1 when memory ran out (the record may be in one index only).
int IndexRecord(GlobalIndex global, int32_t kind, int32_t local, const Waypoint* header);
// Removes one record from its cell (by header's position) and from the ident map (by header's
// ident); the map entry disappears with its last index. Returns 1 when it was found in both.
int UnindexRecord(GlobalIndex global, const Waypoint* header);

// Whether the arrays are known to be in ident order when the indexes are built.
enum ArrayOrder {
  kArraysUnchecked,  // looked at (NoteIdentOrder)
  kArraysSorted,     // sorted by the loader just before: taken as sorted (NoteSortedIdentOrder)
};

// The index build after the arrays and the user table are filled: clears both indexes and enters
// every NDB, VOR, airport, intersection and supplemental in global-index order, then every user
// slot whose ident is not empty (kind -1), with the same lists and the same exchanges of
// duplicate airports as IndexRecord one record at a time. Returns false when memory ran out.
//
// places, when given, holds each record's cell number (CellNumberOf) and packed ident in array
// order for the kinds whose arrays the caller has already walked (the loader, as it reads them),
// so the build need not read those records again; a kind whose lists do not have its count of
// entries is read from its array.
struct RecordPlaces {
  UnfilledVector<int32_t> cells[kWaypointKindCount];
  UnfilledVector<PackedKey> keys[kWaypointKindCount];
};
bool BuildIndexes(ArrayOrder order = kArraysUnchecked, const RecordPlaces* places = nullptr);
