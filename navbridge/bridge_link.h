// The bridge between the navigator's interface object and the aircraft panel's variables.
//
// Once per simulator update (service 6 of the "GPS_In_Out" gauge) the bridge publishes the six
// values it read at the previous update as named panel variables, reads the navigator's values
// anew through "ORVANTINTERFACE", and writes the panel's power signal back into the object:
//   "ORV_GOTOVN"   readiness (0 or 1)                        interface slot 4
//   "ORV_LBU"      cross-track deviation, metres             slot 2
//   "ORV_LBU_DIF"  cross-track rate, knots                   slot 3
//   "ORV_PU_DELTA" track angle error, degrees                slot 5
//   "ORV_UGOL"     bearing to the active waypoint, deg mag   slot 1
//   "ORV_DALN"     distance to the active waypoint, NM       slot 0
// Read: "XXXXX", the panel's power signal for the navigator (1 powered), truncated toward zero;
// written back as slot 7 with slot 6 (external power control) set to 1.
//
// Everything runs on the simulator's thread.
#pragma once

#include <cstdint>

#include "gauge_interface.h"

// The values the bridge read at the last update; zero until then and while the navigator is
// absent or not ready. "GPS_Test" shows them.
struct BridgeValues {
  int32_t readiness;
  double cross_track_m;
  double cross_track_rate_kt;
  double track_angle_error_deg;
  double bearing_deg;
  double distance_nm;
};
extern BridgeValues g_bridge_values;

// The power signal last read from "XXXXX" (1 at load), passed to the navigator as slot 7.
extern int32_t g_bridge_power_available;

// The panel function table the module received (set at module initialisation).
extern PANELS* g_bridge_panels;

// The gauge callback of "GPS_In_Out": names are looked up on every call, the rest is done for
// service 6 (pre-update) only.
void BridgeService(SINT32 service_id);
