// The simulator link: token variables read every simulator update, the named panel variables
// carrying the guidance outputs, the autopilot heading command and the simulator menu commands.
//
// Token variables, read as 64-bit floats, in this order: 554/555 ground velocity north/east
// (ft/s), 86 true heading, 81 magnetic heading, 82 magnetic variation (degrees), 72 longitude,
// 71 latitude (simulator units), 6/7/8/9/5 UTC hour, minute, day of year, year, seconds, 60 on
// ground (non-zero on the ground), 829 altitude (m). Each update publishes one aircraft
// snapshot (core/aircraft_snapshot.h) and stores the clock (core/sim_clock.h) from them.
//
// Named variables, registered by address from pre-install to pre-kill:
//   "GPS_N1_LBU"      float64  cross-track deviation, metres, positive right of course
//   "GPS_N1_LBU_DIF"  float64  cross-track rate, knots
//   "GPS_N1_GOT"      bool     readiness, a 32-bit 0 or 1
//   "GPS_N1_PU_DELTA" float64  track angle error, degrees
// Their storage is written on the simulator's thread only; the worker's interface refresh reads
// it through ReadNamedGuidance.
#pragma once

#include <cstdint>

#include "gauge_interface.h"

// Module initialisation, first of all (simulator's thread): initialize_var on the fourteen
// tokens.
void RegisterTokenVariables();
// Gauge callback service 2, pre-install (simulator's thread).
void RegisterNamedVariables();
// Gauge callback service 6, pre-update (simulator's thread): refresh the tokens, copy the
// guidance outputs into the named variables and the autopilot heading, then, while the
// autopilot-heading output is on and "GPS_N1_GOT" is non-zero, send KEY_AP_HEADING_SET with the
// heading to steer in whole degrees 0..360. Sent at every update, changed or not.
void SimUpdate();
// Gauge callback service 12, pre-kill (simulator's thread).
void UnregisterNamedVariables();

// The four named variables as last written (any thread; each value one atomic load).
struct NamedGuidance {
  double cross_track_m;
  double cross_track_rate_kt;
  double track_angle_error_deg;
  int32_t readiness;
};
NamedGuidance ReadNamedGuidance();

// The autopilot heading value as last copied (degrees; simulator's thread).
double AutopilotHeading();

// Menu items under "RI Dodu".
enum : UINT32 {
  kMenuTop = 0xF000,
  kMenuHideShow = 0xF001,
  kMenuImportPlan = 0xF002,
  kMenuApToggle = 0xF003
};
constexpr UINT32 kNavigatorWindow = 18000;  // the navigator's panel window

// The menu-command callback (simulator's thread): 0xF001 shows or hides the navigator's window,
// 0xF002 imports the simulator's flight plan, 0xF003 flips the autopilot-heading output flag.
void FSAPI MenuCommand(UINT32 menu_id, PVOID context, UINT32 extra);
