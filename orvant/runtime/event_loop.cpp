#include "runtime/event_loop.h"

#include "builder/database_screens.h"
#include "builder/set_pages.h"
#include "display/renderer.h"
#include "display/screen_buffer.h"
#include "guidance/active_route.h"
#include "guidance/direct_to_page.h"
#include "guidance/dt_pages.h"
#include "guidance/mod_pages.h"
#include "guidance/nav_pages.h"
#include "guidance/vertical_nav.h"
#include "navdb/database.h"
#include "navdb/nearest.h"
#include "pages/navaid_pages.h"
#include "pages/sup_page.h"
#include "platform/platform.h"
#include "runtime/device_state.h"
#include "runtime/key_event.h"
#include "runtime/key_queue.h"
#include "runtime/nav_interface.h"
#include "runtime/page_dispatcher.h"
#include "runtime/self_test_page.h"
#include "runtime/status_line.h"

namespace {

plat::Thread* g_worker = nullptr;  // simulator's thread: start and join

void HandControlCode(int32_t code) {
  switch (CurrentDeviceState()) {
    case kDeviceSelfTest:
      SelfTestHandler(code);
      break;
    case kDeviceDatabaseUpdate:
      DatabaseStateHandler(code);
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
  ShowSelfTestScreen();
  SetLayoutMode(kLayoutSplit);
  Publish();
}

void OperatingStep() {
  Dispatch(kEventTick);
  StatusLine(kEventTick, nullptr);
  RefreshNearest();
  GuidanceStep();
  ReevaluateRoute();
  FlightTimerStep();
  RefreshScanList();
  VerticalNavStep();
  RefreshInterface();
}

void PowerOn() {
  ShowWarmUpScreen();
  SetDeviceState(kDeviceWarmUp);
  NavPageLeft(kEventInitialise);
  NdbPageHandler(kEventInitialise);
  VorPageHandler(kEventInitialise);
  IntPageHandler(kEventInitialise);
  SupPageHandler(kEventInitialise);
  StatusLine(kEventInitialise, nullptr);
  ResetScanList();
  SetPageHandler(kEventInitialise);
  ModPageHandler(kEventInitialise);
  DtPageHandler(kEventInitialise);
  ResetGuidance();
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
  DeactivateLeg(0);
  DeactivateLeg(1);
  DirectToPageHandler(kEventPowerOff);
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
  switch (CurrentDeviceState()) {
    case kDeviceWarmUp:
      WarmUpStep();  // no power check while warming up
      return;
    case kDeviceOperating:
      OperatingStep();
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
    HandControlCode(code);
    PeriodicStep();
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
