// One step's view of the aircraft, taken once and handed to the guidance model, which never
// reads the simulator's shared values itself. Values the simulator gave as no number (or
// infinite) are made harmless when the snapshot is taken: speeds 0, headings 0, variation 0,
// altitude 0; a position that is not a usable latitude and longitude marks the whole snapshot
// as without a fix, and the guidance then publishes nothing new and reports not ready.
//
// The functions are the aircraft-state formulas of the navigation math over a snapshot.
#pragma once

#include <cstdint>

struct AircraftSnapshot {
  double lat;             // degrees, north positive
  double lon;             // degrees, east positive, -180..180
  double velocity_north;  // ground velocity, ft/s
  double velocity_east;   // ground velocity, ft/s
  double heading_true;    // degrees
  double heading_mag;     // degrees
  double variation;       // the simulator's variation at the aircraft, degrees, east positive
  double altitude_m;      // metres above mean sea level
  int32_t on_ground;      // 1 on the ground
  int32_t has_fix;        // 1 when lat and lon are usable (set by SanitizeSnapshot)
};

// Makes every value usable (see the top of this file) and sets has_fix.
AircraftSnapshot SanitizeSnapshot(const AircraftSnapshot& raw);
// The simulator's values of this moment (g_aircraft), sanitized.
AircraftSnapshot SnapshotFromSimulator();

double SnapGroundSpeedKmh(const AircraftSnapshot& a);
// Whole knots, halves up; divisor kKmhPerKnot or kKmhPerKnotSingle.
int32_t SnapGroundSpeedKnots(const AircraftSnapshot& a, double divisor);
// True track at ground speed gs (km/h); the true heading at 1 km/h or less.
double SnapTrueTrack(const AircraftSnapshot& a, double gs_kmh);
// Track minus true heading, -180..180; 0 at 10 km/h or less.
double SnapDriftAngle(const AircraftSnapshot& a);
// Drift + magnetic heading, 0..360, not rounded.
double SnapMagneticTrack(const AircraftSnapshot& a);
// The simulator's variation inside latitudes -60..+74, else 0.
double SnapAircraftVariation(const AircraftSnapshot& a);
// Heading to steer for a cross-track (NM, + right), a distance to TO (NM) and a desired track:
// the intercept correction (at most 1.5708 degrees) and the drift taken out, 0..360.
double SnapHeadingToSteer(const AircraftSnapshot& a, double xtk_nm, double dis_nm, double dtk);
