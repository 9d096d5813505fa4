// The aircraft state as the simulator gives it, filled by the simulator link at every simulator
// update and read by the navigation math on the worker thread.
//
// Threads: written on the simulator's thread, read on the worker without a lock. Every field is
// a SharedValue (one relaxed atomic access), so a reader sees each value whole; values of one
// update may be read mixed with those of the next, which moves nothing by more than one update.
#pragma once

#include <cstdint>

#include "runtime/shared_value.h"

struct AircraftState {
  SharedValue<double> latitude_raw;    // simulator latitude units: degrees = value * 90 / 10001750
  SharedValue<double> longitude_raw;   // simulator longitude units: degrees = value * 360 / 2^48
  SharedValue<double> velocity_north;  // ground velocity, ft/s, north positive
  SharedValue<double> velocity_east;   // ground velocity, ft/s, east positive
  SharedValue<double> heading_true;    // degrees
  SharedValue<double> heading_mag;     // degrees
  SharedValue<double> variation;       // magnetic variation at the aircraft, degrees, east positive
  SharedValue<double> altitude_m;      // metres above mean sea level
  SharedValue<int32_t> on_ground;      // 1 on the ground
};
extern AircraftState g_aircraft;  // shared: simulator thread writes, worker reads

// Unit helpers for whoever fills or tests the state: the simulator's raw units of a position.
constexpr double kSimLatToDeg = 8.998425275576774e-6;    // 90 / 10001750
constexpr double kSimLonToDeg = 1.2789769243681803e-12;  // 360 / 2^48
