// Runway geometry worked out while the airports are loaded: the two thresholds from the
// runway's centre, length and heading, their east/north offsets from the airport reference
// point (the frame of the runway diagram), the centre line, the labels, the diagram extent and
// the longest-first order.
//
// Pure functions; worker thread (the SUP page also uses DestinationPoint there).
#pragma once

#include <cstdint>

#include "navdb/records.h"

// Centre-line slope stored for a runway whose two ends have exactly equal east offsets.
inline constexpr double kVerticalRunwaySlope = 129639999.8664856;

// The point reached from (lat, lon) after distance_km along the initial true bearing, on the
// sphere of the navigation math (radius 6370.1448204 km). A negative distance counts as 0. The
// longitude comes back in -180..+180. Inputs that are not numbers give the start point back.
void DestinationPoint(double lat, double lon, double distance_km, double bearing_deg,
                      double* out_lat, double* out_lon);

// "L" for designator 1, "R" for 2, "" for anything else.
const char* DesignatorLetter(uint8_t designator);

// "%02d" of the number and the designator letter, cut to three characters ("09L", "27").
void RunwayLabel(uint8_t number, uint8_t designator, char out[4]);

// Fills a runway's thresholds, offsets, centre line and labels from its centre (degrees) and
// its length, heading, numbers and designators (already stored in *rwy), for an airport whose
// reference point is (airport_lat, airport_lon). The primary threshold lies half the length
// behind the centre (heading + 180), the far threshold half the length ahead of it.
void ComputeRunwayGeometry(double airport_lat, double airport_lon, double centre_lat,
                           double centre_lon, RunwayRecord* rwy);

// The centre line through the two ends (X east, Y north, NM) as Y = slope·X + intercept; when
// x1 equals x2 exactly the slope is kVerticalRunwaySlope.
void CentreLine(double x1, double y1, double x2, double y2, double* slope, double* intercept);

// The largest of |x1|, |x2|, |y1|, |y2| of a runway, in NM.
double RunwayMaxOffset(const RunwayRecord& rwy);

// Orders runways by length, longest first (equal lengths keep their file order).
void SortRunwaysLongestFirst(RunwayRecord* runways, int32_t count);

// An airport whose runways were read with their geometry left for later
// (runway_geometry_pending): each runway's end_lat / end_lon hold its centre. Works out every
// runway's geometry from it as ComputeRunwayGeometry does, then the diagram extent (twice the
// largest RunwayMaxOffset), and clears the flag. Does nothing for an airport without the flag.
void CompleteRunwayGeometry(AirportRecord* airport);

// What every reader of an airport's runway ends, offsets, centre lines, labels or diagram extent
// calls first. The airports live in the database's arrays, which the worker thread owns: the
// geometry is filled in there, once, the first time it is asked for.
inline void EnsureRunwayGeometry(const AirportRecord* airport) {
  if (airport != nullptr && airport->runway_geometry_pending != 0) {
    CompleteRunwayGeometry(const_cast<AirportRecord*>(airport));
  }
}
