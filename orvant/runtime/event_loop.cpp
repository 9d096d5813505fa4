#include "runtime/event_loop.h"

#include "core/device_state.h"
#include "core/key_event.h"
#include "display/renderer.h"
#include "display/screen_buffer.h"
#include "guidance/active_route.h"
#include "guidance/flight_timer.h"
#include "guidance/guidance_step.h"
#include "guidance/nav_math.h"
#include "guidance/scan_list.h"
#include "guidance/vertical_nav.h"
#include "navdb/database.h"
#include "navdb/nearest.h"
#include "platform/platform.h"
#include "runtime/cursor_check.h"
#include "runtime/key_queue.h"
#include "runtime/nav_interface.h"
#include "runtime/page_dispatcher.h"
#include "runtime/page_groups.h"
#include "runtime/status_line.h"
#include "runtime/step_aircraft.h"

namespace {

plat::Thread* g_worker = nullptr;  // simulator's thread: start and join

void HandControlCode(int32_t code) {
  switch (CurrentDeviceState()) {
    case kDeviceSelfTest:
      NavigatorPages().self_test(code);
      break;
    case kDeviceDatabaseUpdate:
      NavigatorPages().database_update(code);
      break;
    case kDeviceOperating:
      Dispatch(code);
      break;
    default:  // Off and WarmUp: dropped
      break;
  }
}

void WarmUpStep() {
  DeviceStatus& d = Device();
  uint32_t now = plat::TickCount();
  if (d.warm_up_start == 0) {
    // 0 means "not stamped"; a clock that reads exactly 0 stamps 1 so that the warm-up still
    // ends 5 s later instead of being stamped again at the next step.
    d.warm_up_start = now != 0 ? now : 1;
    return;
  }
  if (static_cast<uint32_t>(now - d.warm_up_start) < kWarmUpMs) return;
  d.self_test_graphic.store(1, std::memory_order_relaxed);
  SetDeviceState(kDeviceSelfTest);
  d.warm_up_start = 0;
  NavigatorPages().show_self_test();
  SetLayoutMode(kLayoutSplit);
  Publish();
}

void OperatingStep() {
  const AircraftSnapshot& a = StepAircraft();
  Dispatch(kEventTick);
  StatusLine(kStatusTick, nullptr);
  double lat = 0, lon = 0;
  PresentPosition(a, &lat, &lon);
  RefreshNearest(lat, lon, AircraftVariation(a));
  GuidanceStep(a);
  ReevaluateRoute(a);
  FlightTimerStep(a);
  RefreshScanList();
  VerticalNavStep(a);
  RefreshInterface();
}

void PowerOn() {
  const PageTable& pages = NavigatorPages();
  pages.show_warm_up();
  SetDeviceState(kDeviceWarmUp);
  // The subsystems first, then the pages that take the power-on reset, in table order.
  StatusLine(kStatusReset, nullptr);
  ResetScanList();
  ResetGuidance();
  NotifyPages(kNoticePowerOn);
  pages.power_on();
  LoadDisplayColours();
}

uint32_t WorkerEntry(void* arg) { return WorkerMain(arg); }

}  // namespace

void PowerOff() {
  ClearScreen();
  Publish();
  SetDeviceState(kDeviceOff);
  SetLayoutMode(kLayoutNone);
  UnloadDatabase();
  DeactivateLeg(kNavDirect);
  DeactivateLeg(kNavPlan);
  NotifyPages(kNoticePowerOff);
}

void PowerCheck() {
  DeviceStatus& d = Device();
  bool on = PowerAvailable() && d.power_switch.load(std::memory_order_relaxed) != 0;
  if (on) {
    if (CurrentDeviceState() == kDeviceOff) PowerOn();
  } else if (CurrentDeviceState() != kDeviceOff) {
    PowerOff();
  }
}


void PeriodicStep() {
  TakeStepAircraft();
  RunPeriodicStep();
}

void RunPeriodicStep() {
  switch (CurrentDeviceState()) {
    case kDeviceWarmUp:
      WarmUpStep();  // no power check while warming up
      return;
    case kDeviceOperating:
      OperatingStep();
      CheckCursorMarks();
      break;
    default:
      break;
  }
  PowerCheck();
}

void HandleKeyEvent(int32_t code) {
  if (code == kKeyPower) {
    std::atomic<int32_t>& sw = Device().power_switch;
    sw.store(sw.load(std::memory_order_relaxed) ? 0 : 1, std::memory_order_relaxed);
  } else if (code == kKeyBrighter || code == kKeyDimmer) {
    BrightnessStep(code == kKeyBrighter ? 0 : 1);
  } else if (IsControlCode(code)) {
    // One snapshot serves the page that takes the code and the periodic step after it.
    TakeStepAircraft();
    HandControlCode(code);
    RunPeriodicStep();
  }
}

uint32_t WorkerMain(void*) {
  DeviceStatus& d = Device();
  InitBackBuffer();
  for (;;) {
    plat::WaitResult r = WaitKeyEvent(kWorkerWaitMs);
    if (d.stop.load(std::memory_order_acquire)) break;
    if (r == plat::WaitResult::TimedOut) {
      PeriodicStep();
    } else if (r == plat::WaitResult::Signalled) {
      int32_t code;
      if (TakeKeyEvent(&code)) HandleKeyEvent(code);
    } else {
      return 0;  // a failed wait ends the worker at once
    }
  }
  if (CurrentDeviceState() != kDeviceOff) {
    // The device was on: leave the switch off for the next initialisation (DeviceState keeps
    // its value; the first power check after re-initialisation switches the device off).
    // Release the database now: its records live in the module heap that shutdown is about to
    // destroy, and that later power-off must not free them a second time.
    std::atomic<int32_t>& sw = d.power_switch;
    sw.store(sw.load(std::memory_order_relaxed) ? 0 : 1, std::memory_order_relaxed);
    UnloadDatabase();
  }
  return 0;
}

bool StartWorker() {
  Device().stop.store(0, std::memory_order_release);
  if (g_worker == nullptr) g_worker = plat::StartThread(WorkerEntry, nullptr);
  return g_worker != nullptr;
}

void StopWorker() {
  Device().stop.store(1, std::memory_order_release);
  if (g_worker == nullptr) return;
  plat::JoinThread(g_worker);
  g_worker = nullptr;
}
