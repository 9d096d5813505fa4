// The tables the host lends every module through ImportTable:
//   id 0x0F, the panel function table: element-list routines (elements.h), token variables from
//     the aircraft model, variables by name and named panel variables (variables.h), key events
//     (recorded for `events`; 66042 also commands the aircraft's autopilot heading), panel
//     window visibility (every window starts shown; panel_window_toggle flips it);
//     aircraft_varget answers 0, host services are absent;
//   id 0x01, the menu table: menu items and menu-command callbacks kept in SimState.
// Every entry is called by modules on the simulator's (host's) thread.
#pragma once

#include "gauge_interface.h"

namespace host {

PANELS* PanelTable();
HOST_MENU_TABLE* HostMenuTable();

}  // namespace host
