// The records through which the simulator finds the navigator module: ImportTable (filled by the
// simulator before initialisation) and Linkage (initialisation, shutdown, the "Orvant" gauge).
#include <cstdio>
#include <cstring>

#include "display/screen_buffer.h"
#include "gauge_interface.h"
#include "module/module_export.h"
#include "module/orvant_gauge.h"
#include "platform/host_hooks.h"
#include "core/device_state.h"
#include "runtime/cursor_check.h"
#include "runtime/module_lifecycle.h"
#include "runtime/sim_tables.h"

extern "C" {

// Ids 0x0F (panel functions) and 0x01 (host menu table) are used; the simulator also fills the
// other four, which the navigator does not call.
ORV_EXPORT IMPORT_ENTRY ImportTable[] = {
    {IMPORT_ID_PANELS, nullptr}, {IMPORT_ID_HOST_MENU, nullptr}, {0x19, nullptr},
    {0x2C, nullptr},             {0x1C, nullptr},                {0x0A, nullptr},
    {0, nullptr},
};

static void FSAPI ModuleInit() {
  SetSimulatorTables(static_cast<PANELS*>(ImportTable[0].fn_ptr),
                     static_cast<HOST_MENU_TABLE*>(ImportTable[1].fn_ptr));
  ModuleInitialise();
}

static void FSAPI ModuleDeinit() { ModuleShutdown(); }

ORV_EXPORT GAUGESLINKAGE Linkage = {
    MODULE_ID_GAUGES, ModuleInit, ModuleDeinit, 0, 0, MODULE_VERSION_FS9,
    {&g_orvant_gauge, nullptr, nullptr, nullptr},
};

// Inspection (the host's state, screen and attrs commands; the simulator never calls these).

ORV_EXPORT int GaugeProbeState(char* out, int cap) {
  if (out == nullptr || cap <= 0) return 0;
  int n = std::snprintf(out, static_cast<size_t>(cap), "DeviceState %d layout %d",
                        static_cast<int>(CurrentDeviceState()), static_cast<int>(LayoutMode()));
  if (n < 0) n = 0;
  // Faults the pages would otherwise hide, named only once one has happened.
  const unsigned off_screen = OffScreenWrites();
  const unsigned desyncs = CursorDesyncs();
  if (off_screen != 0 && n < cap) {
    const int m = std::snprintf(out + n, static_cast<size_t>(cap - n), " off-screen writes %u",
                                off_screen);
    if (m > 0) n += m;
  }
  if (desyncs != 0 && n < cap) {
    const int m = std::snprintf(out + n, static_cast<size_t>(cap - n), " cursor out of step %u",
                                desyncs);
    if (m > 0) n += m;
  }
  if (n >= cap) n = cap - 1;
  return n;
}

ORV_EXPORT int GaugeProbeScreen(unsigned char* chars, uint32_t* attrs, int max_cells, int* rows,
                                int* columns) {
  if (rows != nullptr) *rows = kScreenRows;
  if (columns != nullptr) *columns = kScreenColumns;
  if (max_cells <= 0) return 0;
  ScreenBuffer copy;
  CopyPublished(&copy);
  int n = max_cells < kScreenCells ? max_cells : kScreenCells;
  for (int i = 0; i < n; ++i) {
    if (chars != nullptr) chars[i] = copy.cells[i].character;
    if (attrs != nullptr) attrs[i] = copy.cells[i].attributes;
  }
  return n;
}

}  // extern "C"
