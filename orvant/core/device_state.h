// Module-level device state of the navigator.
//
// Owned by the worker thread unless said otherwise. Values marked "shared" are read by the
// simulator's thread (draw service, inspection) without a lock: each is one word, stored and
// loaded atomically. Everything here keeps its value across module shutdown and a later
// re-initialisation in the same process, except what module initialisation resets (the
// autopilot-heading output flag, the stop flag).
#pragma once

#include <atomic>
#include <cstdint>

enum DeviceState : int32_t {
  kDeviceOff = 0,
  kDeviceWarmUp = 1,
  kDeviceSelfTest = 2,
  kDeviceDatabaseUpdate = 3,
  kDeviceOperating = 4
};

// Screen layout mode drawn by the renderer: 0 no frame, 1 split, 2 full width.
enum ScreenLayout : int32_t { kLayoutNone = 0, kLayoutSplit = 1, kLayoutFull = 2 };

struct DeviceStatus {
  std::atomic<int32_t> state{kDeviceOff};         // shared: DeviceState
  std::atomic<int32_t> layout{kLayoutNone};       // shared: ScreenLayout
  std::atomic<int32_t> self_test_graphic{0};      // shared: renderer draws the test indicator
  std::atomic<int32_t> power_switch{0};           // knob position, 1 on
  uint32_t warm_up_start = 0;                     // tick of the first WarmUp step, 0 unstamped
  std::atomic<int32_t> stop{0};                   // set by module shutdown, read by the worker
  std::atomic<int32_t> ap_heading_output{0};      // simulator's thread: menu "AP Toggle"
};

DeviceStatus& Device();

// The device status as at module load: Off, no layout, switch off, no warm-up, no flags (tests;
// the worker must not be running).
void ResetDeviceStatus();

// Convenience accessors (any thread).
inline DeviceState CurrentDeviceState() {
  return static_cast<DeviceState>(Device().state.load(std::memory_order_relaxed));
}
inline void SetDeviceState(DeviceState s) { Device().state.store(s, std::memory_order_relaxed); }
inline int32_t LayoutMode() { return Device().layout.load(std::memory_order_relaxed); }
inline void SetLayoutMode(int32_t mode) { Device().layout.store(mode, std::memory_order_relaxed); }
