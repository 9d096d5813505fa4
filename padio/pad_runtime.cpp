/*
 * Holds the joystick module's one state record and drives it. PadSysUpdate polls the device layer,
 * copies the readings into the record's inputs, runs the mapping over the tables and run state,
 * and then serves any save or load that was requested. A screen click reads the devices' current
 * shape and passes it, with the screen state and tables, to ApplyScreenAction. PadModuleInit
 * resets every part and starts the device layer.
 */
#include "pad_runtime.h"

#include <cstring>

#include "config_file.h"
#include "joy_devices.h"

namespace padio {
namespace {

struct PadModule {
  PadTables tables;
  PadRunState run;
  ScreenState screen;
  DeviceInputs inputs;
};
PadModule g_pad;

void ServePending() {
  ScreenState& s = g_pad.screen;
  // Save runs before load, so when both are pending the file gets the current tables before they
  // are read back; each lamp is kLampUpdates on success and 0 on failure.
  if (s.save_pending) {
    s.save_lamp = SaveConfig(g_pad.tables, s.path) ? kLampUpdates : 0;
    s.save_pending = 0;
  }
  if (s.load_pending) {
    s.load_lamp = kLampUpdates;
    if (!LoadConfig(&g_pad.tables, s.path)) s.load_lamp = 0;
    s.load_pending = 0;
  }
}

}  // namespace

PadTables& Tables() { return g_pad.tables; }
PadRunState& RunState() { return g_pad.run; }
ScreenState& Screen() { return g_pad.screen; }

void PadModuleInit() {
  g_pad.tables = PadTables{};
  ResetRunState(&g_pad.run);
  g_pad.screen = ScreenState{};
  g_pad.inputs = DeviceInputs{};
  JoyInitialise();
}

void PadModuleShutdown() { JoyShutdown(); }

void PadConnect(const char* program_path, const char* atc_id) {
  // Only key bindings are cleared here; channels keep theirs until the requested load, which
  // PadSysUpdate serves after its next mapping run.
  for (int k = 1; k <= kKeyFunctionCount; ++k) g_pad.tables.keys[k].device = kNoDevice;
  g_pad.screen.load_pending = 1;
  BuildConfigPath(program_path, atc_id, g_pad.screen.path, sizeof g_pad.screen.path);
}

void CollectDeviceInputs(DeviceInputs* out) {
  const int n = JoyDeviceCount() < kMaxDevices ? JoyDeviceCount() : kMaxDevices;
  out->count = n;
  for (int d = 0; d < n; ++d) {
    DeviceReading& r = out->device[d];
    r.axis_count = JoyAxisCount(d) < kMaxAxesPerDevice ? JoyAxisCount(d) : kMaxAxesPerDevice;
    r.button_count = JoyButtonCount(d) < kMaxButtons ? JoyButtonCount(d) : kMaxButtons;
    r.hat_count = JoyHatCount(d) < kMaxHats ? JoyHatCount(d) : kMaxHats;
    for (int a = 0; a < r.axis_count; ++a) r.axis[a] = JoyAxisValue(d, a);
    for (int b = 0; b < r.button_count; ++b) r.button[b] = JoyButtonState(d, b);
    for (int h = 0; h < r.hat_count; ++h) r.hat[h] = JoyHatValue(d, h);
  }
}

void CollectDeviceShape(DeviceShape* out) {
  std::memset(out, 0, sizeof *out);
  out->count = JoyDeviceCount() < kMaxDevices ? JoyDeviceCount() : kMaxDevices;
  for (int d = 0; d < out->count; ++d) {
    out->axes[d] = JoyAxisCount(d) < kMaxAxesPerDevice ? JoyAxisCount(d) : kMaxAxesPerDevice;
    out->buttons[d] = JoyButtonCount(d);
    out->hats[d] = JoyHatCount(d) < kMaxHats ? JoyHatCount(d) : kMaxHats;
  }
}

void PadSysUpdate(const SimInputs& in, EventSink sink, void* context) {
  JoyPollAll();
  CollectDeviceInputs(&g_pad.inputs);
  RunPadUpdate(&g_pad.tables, &g_pad.run, in, g_pad.inputs, sink, context);
  ServePending();
}

void PadScreenAction(ScreenAction a, Click click) {
  DeviceShape shape;
  CollectDeviceShape(&shape);
  ApplyScreenAction(&g_pad.screen, &g_pad.tables, shape, a, click);
}

}  // namespace padio
