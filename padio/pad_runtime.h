// The joystick module's state and its cycle, without the simulator's records: the tables, the
// run state and the screen state live here; the gauge callbacks (joy_gauges.cpp) call these.
// Simulator's thread only.
#pragma once

#include "config_screen.h"
#include "pad_tables.h"
#include "pad_update.h"

namespace padio {

PadTables& Tables();
PadRunState& RunState();
ScreenState& Screen();

// Module load and unload: the device layer and fresh tables.
void PadModuleInit();
void PadModuleShutdown();

// "JoySYS" connect to window: every key function unbound, the file path built for this
// aircraft, a load requested.
void PadConnect(const char* program_path, const char* atc_id);

// "JoySYS" pre-update: poll, run the mapping, then a pending save, then a pending load.
void PadSysUpdate(const SimInputs& in, EventSink sink, void* context);

// The devices as read by the last poll (DeviceInputs of the mapping).
void CollectDeviceInputs(DeviceInputs* out);
// The devices' shapes for the screen's arrows.
void CollectDeviceShape(DeviceShape* out);

// A click on the configuration screen.
void PadScreenAction(ScreenAction a, Click click);

}  // namespace padio
