// The simulator's function tables as the navigator received them through its ImportTable.
//
// The module's initialisation stores them before anything else runs; tests and the host's
// inspection may store fakes. Either may be null (a host without a menu table, a test without a
// simulator): every caller checks before calling through them.
#pragma once

#include "gauge_interface.h"

// Simulator's thread, before module initialisation (or a test before it drives the module).
void SetSimulatorTables(PANELS* panels, HOST_MENU_TABLE* host_menu);

PANELS* PanelTable();             // id 0x0F
HOST_MENU_TABLE* HostMenuTable(); // id 0x01
