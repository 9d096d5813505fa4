// The records through which the simulator finds the navigation bridge module.
#include "bridge_gauges.h"
#include "bridge_link.h"
#include "gauge_interface.h"
#include "module_export.h"

extern "C" {

ORV_EXPORT IMPORT_ENTRY ImportTable[] = {{IMPORT_ID_PANELS, nullptr}, {0, nullptr}};

// Nothing to set up or tear down beyond taking the panel table the simulator filled in.
static void FSAPI ModuleInit() { g_bridge_panels = static_cast<PANELS*>(ImportTable[0].fn_ptr); }
static void FSAPI ModuleDeinit() {}

ORV_EXPORT GAUGESLINKAGE Linkage = {
    MODULE_ID_GAUGES, ModuleInit, ModuleDeinit, 0, 0, MODULE_VERSION_FS9,
    {&g_gps_test_gauge, &g_gps_in_out_gauge, nullptr, nullptr},
};

}  // extern "C"
