// The aircraft as the guidance model reads it: the worker's snapshot of this step
// (core/aircraft_snapshot.h) in degrees, made safe to compute with. Values the simulator gave as no number (or
// infinite) are made harmless when the snapshot is taken: speeds 0, headings 0, variation 0,
// altitude 0; a position that is not a usable latitude and longitude marks the whole snapshot
// as without a fix, and the guidance then publishes nothing new and reports not ready.
//
// The functions are the aircraft-state formulas of the navigation math over a snapshot.
#pragma once

#include <cstdint>

#include "core/aircraft_snapshot.h"

struct AircraftFix {
  double lat;             // degrees, north positive
  double lon;             // degrees, east positive, -180..180
  double velocity_north;  // ground velocity, ft/s
  double velocity_east;   // ground velocity, ft/s
  double heading_true;    // degrees
  double heading_mag;     // degrees
  double variation;       // the simulator's variation at the aircraft, degrees, east positive
  double altitude_m;      // metres above mean sea level
  int32_t on_ground;      // 1 on the ground
  int32_t has_fix;        // 1 when lat and lon are usable (set by SanitizeFix)
};

// Makes every value usable (see the top of this file) and sets has_fix.
AircraftFix SanitizeFix(const AircraftFix& raw);
// The snapshot's position in degrees and its values, sanitized.
AircraftFix FixOf(const AircraftSnapshot& s);

double FixGroundSpeedKmh(const AircraftFix& a);
// Whole knots, halves up; divisor kKmhPerKnot or kKmhPerKnotSingle.
int32_t FixGroundSpeedKnots(const AircraftFix& a, double divisor);
// True track at ground speed gs (km/h); the true heading at 1 km/h or less.
double FixTrueTrack(const AircraftFix& a, double gs_kmh);
// Track minus true heading, -180..180; 0 at 10 km/h or less.
double FixDriftAngle(const AircraftFix& a);
// The simulator's variation minus the navigator's at the aircraft (0 inside latitudes -60..+74,
// the simulator's variation beyond them, where the navigator's bearings are true).
double FixFrameOffset(const AircraftFix& a);
// Drift + heading in the navigator's frame (the simulator's magnetic heading + FixFrameOffset),
// 0..360, not rounded: the same frame as the desired track and the bearings at every latitude.
double FixMagneticTrack(const AircraftFix& a);
// The simulator's variation inside latitudes -60..+74, else 0.
double FixAircraftVariation(const AircraftFix& a);
// Heading to steer (the navigator's frame) for a cross-track (NM, + right) and a desired track:
// the intercept correction (InterceptCorrection, nav_math.h) and the drift taken out, 0..360.
double FixHeadingToSteer(const AircraftFix& a, double xtk_nm, double dtk);
// A heading of the navigator's frame in the simulator's magnetic frame, 0..360: what the
// simulator's autopilot is given.
double FixSimulatorHeading(const AircraftFix& a, double heading);
