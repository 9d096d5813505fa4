// The two gauges of the navigation bridge. Everything runs on the simulator's thread.
//   "GPS_Test"   — six text fields showing the bridge's current values (bitmap 4096, 120 x 120).
//   "GPS_In_Out" — the bridge itself, in its gauge callback (bitmap 4352, 20 x 20; see
//                  bridge_link.h).
#pragma once

#include "gauge_interface.h"

extern GAUGEHDR g_gps_test_gauge;
extern GAUGEHDR g_gps_in_out_gauge;
