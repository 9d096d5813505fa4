// The simulator link: token variables read every simulator update, the named panel variables
// carrying the guidance outputs, the autopilot heading command and the simulator menu commands.
//
// Token variables (read as 64-bit floats): 554/555 ground velocity north/east (ft/s), 86 true
// heading, 81 magnetic heading, 82 magnetic variation (degrees), 72 longitude, 71 latitude
// (raw), 6/7/8/9/5 UTC hour, minute, day of year, year, seconds, 60 on ground, 829 altitude (m).
// Named variables registered: "GPS_N1_LBU" (float64, metres), "GPS_N1_LBU_DIF" (float64, knots),
// "GPS_N1_GOT" (bool as int32), "GPS_N1_PU_DELTA" (float64, degrees).
#pragma once

#include "gauge_interface.h"

// Module initialisation step 1 (simulator's thread).
void RegisterTokenVariables();
// Gauge callback service 2, pre-install (simulator's thread).
void RegisterNamedVariables();
// Gauge callback service 6, pre-update (simulator's thread): refresh the tokens, copy the
// guidance outputs, send the autopilot heading when enabled and ready.
void SimUpdate();
// Gauge callback service 12, pre-kill (simulator's thread).
void UnregisterNamedVariables();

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
