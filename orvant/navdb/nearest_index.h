// The stations of each one-degree cell, laid out for the nearest search: the NDBs, VORs and
// airports of the cell's list, in the same order, each with its position as a unit vector (so
// that most distances are settled by a few multiplications) and, for airports, the length of the
// longest runway. Intersections, supplementals and user waypoints are left out: the nearest
// search never takes them.
//
// Built from the cell grid at the end of the index build (BuildIndexes) and released with the
// database. Any later change of the cell grid that concerns a station (entering or removing an
// NDB, VOR or airport, or exchanging two airports) makes it out of date: it is then rebuilt by
// the next search. A change that only enters or removes other records (a user waypoint) keeps it
// current. The index mirrors the records as they were when it was built; records are changed only
// through the index build and IndexRecord / UnindexRecord.
//
// Worker thread.
#pragma once

#include <cstdint>

#include "navdb/records.h"

struct NearestStation {
  float x, y, z;         // unit vector of the position (x towards 0 E on the equator, z north)
  float longest_runway;  // airports: length in metres of the first (longest) runway
  int32_t local;         // local index in its kind's array
  int16_t kind;          // kNdb, kVor or kAirport
  int16_t has_runway;    // airports: 1 when it has a runway array with at least one runway
};

struct NearestCellStations {
  const NearestStation* items;  // nullptr when count is 0
  int32_t count;
};

// The unit vector of a position, with the degree conversions of GreatCircleDistanceKm (latitude
// and longitude each with its own factor), so that the chord between two vectors and that
// formula measure the same angle.
void UnitVectorOf(double lat, double lon, double* x, double* y, double* z);

// The station behind a global index (unit vector, kind, local index, runway); false for any
// index that is not an NDB, VOR or airport.
bool StationOf(GlobalIndex global, NearestStation* out);

// Makes sure the index matches the cell grid, building it when needed; false when memory ran out
// (the search then reads the cell grid itself).
bool EnsureNearestIndex();
// Builds the index from the cell grid now; false when memory ran out (no index then).
bool BuildNearestIndex();
// Frees the index.
void ReleaseNearestIndex();

// A change of the cell grid that entered or removed no station: when the index matched the grid
// as it was at revision `before`, it matches it now.
void NearestIndexKeepsUp(uint32_t before);

// The stations of a cell by number (row * 360 + column); empty without an index.
NearestCellStations NearestStationsAt(int cell);
// True when every station of the cell lies within the cell's one-degree square, as a position
// inside -90..+90 and -180..+180 does; only then may the search pass the cell over by its
// distance.
bool NearestCellBounded(int cell);
