/*
 * Keeps the single process-wide DeviceStatus behind Device(); ResetDeviceStatus stores each
 * field's load-time value back with relaxed stores, and sets the plain, non-atomic warm-up stamp
 * directly.
 */
#include "core/device_state.h"

namespace {
DeviceStatus g_device;  // zero-initialised at load: Off, switch off
}  // namespace

DeviceStatus& Device() { return g_device; }

void ResetDeviceStatus() {
  DeviceStatus& d = g_device;
  d.state.store(kDeviceOff, std::memory_order_relaxed);
  d.layout.store(kLayoutNone, std::memory_order_relaxed);
  d.self_test_graphic.store(0, std::memory_order_relaxed);
  d.power_switch.store(0, std::memory_order_relaxed);
  d.warm_up_start = 0;
  d.stop.store(0, std::memory_order_relaxed);
  d.ap_heading_output.store(0, std::memory_order_relaxed);
}
