// The records through which the simulator finds the joystick module.
#include "gauge_interface.h"
#include "joy_gauges.h"
#include "module_export.h"

extern "C" {

ORV_EXPORT IMPORT_ENTRY ImportTable[] = {{IMPORT_ID_PANELS, nullptr}, {0, nullptr}};

static void FSAPI ModuleInit() {
  g_joy_panels = static_cast<PANELS*>(ImportTable[0].fn_ptr);
  JoyInitialise();
}
static void FSAPI ModuleDeinit() { JoyShutdown(); }

ORV_EXPORT GAUGESLINKAGE Linkage = {
    MODULE_ID_GAUGES, ModuleInit, ModuleDeinit, 0, 0, MODULE_VERSION_FS8,
    {&g_joy_sys_gauge, &g_joy_dig_test_gauge, &g_joy_service_gauge, nullptr},
};

}  // extern "C"
