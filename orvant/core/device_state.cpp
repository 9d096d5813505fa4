#include "core/device_state.h"

namespace {
DeviceStatus g_device;  // zero-initialised at load: Off, switch off
}  // namespace

DeviceStatus& Device() { return g_device; }
