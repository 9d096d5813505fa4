// The aircraft as the simulator gives it: one consistent snapshot per simulator update.
//
// The simulator link publishes a snapshot at every simulator update (simulator's thread); the
// worker takes the latest one once per periodic step and hands that copy to guidance, the nearest
// search and the pages. Nothing else reads the aircraft. The snapshot is plain data: tests build
// one and pass it where the worker would.
//
// Shared between threads: PublishAircraftSnapshot and LatestAircraftSnapshot hand the values
// over through a sequence counter, so a reader always gets all fields of one update, never a mix
// of two.
#pragma once

#include <cstdint>

struct AircraftSnapshot {
  double latitude_raw = 0;    // simulator latitude units: degrees = value * 90 / 10001750
  double longitude_raw = 0;   // simulator longitude units: degrees = value * 360 / 2^48
  double velocity_north = 0;  // ground velocity, ft/s, north positive
  double velocity_east = 0;   // ground velocity, ft/s, east positive
  double heading_true = 0;    // degrees
  double heading_mag = 0;     // degrees
  double variation = 0;       // magnetic variation at the aircraft, degrees, east positive
  double altitude_m = 0;      // metres above mean sea level
  int32_t on_ground = 0;      // 1 on the ground
};

// Unit helpers for whoever fills or tests the snapshot: the simulator's raw units of a position.
constexpr double kSimLatToDeg = 8.998425275576774e-6;    // 90 / 10001750
constexpr double kSimLonToDeg = 1.2789769243681803e-12;  // 360 / 2^48

// Simulator's thread (one writer): the snapshot of this simulator update.
void PublishAircraftSnapshot(const AircraftSnapshot& a);

// Any thread: the last published snapshot, whole (all zero before the first update).
AircraftSnapshot LatestAircraftSnapshot();
