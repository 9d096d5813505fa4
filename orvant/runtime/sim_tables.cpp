#include "runtime/sim_tables.h"

namespace {
PANELS* g_panels = nullptr;
HOST_MENU_TABLE* g_host_menu = nullptr;
}  // namespace

void SetSimulatorTables(PANELS* panels, HOST_MENU_TABLE* host_menu) {
  g_panels = panels;
  g_host_menu = host_menu;
}

PANELS* PanelTable() { return g_panels; }
HOST_MENU_TABLE* HostMenuTable() { return g_host_menu; }
