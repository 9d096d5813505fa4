// The simulator's function tables as the navigator received them through its ImportTable.
//
// The module's initialisation stores them before anything else runs; tests and the host's
// inspection may store fakes. Either may be null (a host without a menu table, a test without a
// simulator): every caller checks before calling through them.
//
// The menu table (id 0x01) is not part of the published gauge interface and its layout is
// assumed (docs/gauge_interface.md): it is reached only through the Menu* adapter below, which
// does nothing and answers 0 when the simulator did not fill that import or the entry.
#pragma once

#include "gauge_interface.h"

// Simulator's thread, before module initialisation (or a test before it drives the module).
void SetSimulatorTables(PANELS* panels, HOST_MENU_TABLE* host_menu);

PANELS* PanelTable();  // id 0x0F

// The menu table's calls (simulator's thread). The callback is registered and withdrawn with
// the navigator's kind and flags.
BOOL32 MenuAddItem(UINT32 parent_id, UINT32 item_id, const char* caption);
BOOL32 MenuRemoveItem(UINT32 item_id);
BOOL32 MenuRegisterCallback(MENU_CALLBACK callback, PVOID context);
BOOL32 MenuUnregisterCallback(MENU_CALLBACK callback, PVOID context);
