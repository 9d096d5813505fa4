// The nearest lists of NDBs, VORs and airports (g_nav_db.nearest_*), kept up to date around the
// present position.
//
// Reads: the present position and variation handed in by the worker (from its aircraft snapshot),
// the tick counter, the cell grid, the minimum runway length of the nearest-airport criteria.
// Writes the three lists.
// Worker thread.
#pragma once

#include <cstdint>

// Stations and airports farther than this are never listed (201.5 NM).
constexpr double kNearestMaxKm = 373.178;
// At least this much time passes between two refreshes.
constexpr uint32_t kNearestRefreshMs = 3000;

// Refreshes the three lists unless less than 3000 ms have passed since the last completed
// refresh. lat and lon are the present position (degrees), variation the aircraft's
// (AircraftVariation). Visits the cells of the nine one-degree rows from the present latitude - 4 to + 4
// that lie within 400 km east and west; takes at most 256 candidates per kind; keeps the nine
// nearest. Airports need at least one runway, the longest (first) one at least the minimum
// runway length (metres x 3.281 >= feet).
//
// Near the poles: rows beyond -90..+90 are skipped, and a row whose span would exceed the 360
// columns is visited once across all of them (no cell twice).
void RefreshNearest(double lat, double lon, double variation);
// Forgets the time of the last refresh, so that the next RefreshNearest runs at once. UnloadDatabase
// calls it.
void ResetNearestThrottle();

// Minimum length of the longest runway for the nearest-airport list, in feet (set on SET 3;
// 5000 at start).
void SetNearestMinRunwayFeet(int32_t feet);
int32_t NearestMinRunwayFeet();
