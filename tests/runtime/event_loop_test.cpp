// The module's life and the worker's device states on virtual time: initialisation and shutdown
// against fake simulator tables, power knob and power rule, warm-up, self-test, power-off, and
// the knob areas' codes. Nothing here sleeps: the host's virtual clock is moved instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/screen_buffer.h"
#include "platform/platform.h"
#include "platform/virtual_clock.h"
#include "core/device_state.h"
#include "runtime/event_loop.h"
#include "runtime/key_queue.h"
#include "runtime/knob_codes.h"
#include "runtime/module_lifecycle.h"
#include "runtime/nav_interface.h"
#include "runtime/sim_link.h"
#include "runtime/sim_tables.h"

namespace {

// ---------------------------------------------------------------- fake simulator tables

std::vector<std::string> g_calls;

// Each fake records its call as one line of text in g_calls and answers 1 (success), so a test can
// compare the whole sequence of simulator calls, order included, against an expected list.
BOOL32 FSAPI FakeAddMenu(UINT32 parent, UINT32 id, const char* caption) {
  g_calls.push_back("add " + std::to_string(parent) + " " + std::to_string(id) + " " + caption);
  return 1;
}
BOOL32 FSAPI FakeRemoveMenu(UINT32 id) {
  g_calls.push_back("remove " + std::to_string(id));
  return 1;
}
// Only whether the callback is MenuCommand and whether a context pointer was passed are logged,
// not the pointer values, so the expected lines are the same on every run.
BOOL32 FSAPI FakeRegisterMenu(UINT32 kind, MENU_CALLBACK cb, PVOID ctx, UINT32 flags) {
  g_calls.push_back("register " + std::to_string(kind) + " " + std::to_string(flags) +
                    (cb == MenuCommand ? " cb" : " ?") + (ctx ? " ctx" : " null"));
  return 1;
}
BOOL32 FSAPI FakeUnregisterMenu(UINT32 kind, MENU_CALLBACK cb, PVOID ctx, UINT32 flags) {
  g_calls.push_back("unregister " + std::to_string(kind) + " " + std::to_string(flags) +
                    (cb == MenuCommand ? " cb" : " ?") + (ctx ? " ctx" : " null"));
  return 1;
}
// The line ends in "object" only if the registered pointer is the one Interface() returns when the
// call is made.
void FSAPI FakeRegisterVar(PVOID var, UINT32 type, const char* name) {
  g_calls.push_back("var " + std::string(name) + " " + std::to_string(type) +
                    (var == Interface() ? " object" : " ?"));
}
void FSAPI FakeUnregisterVar(const char* name) { g_calls.push_back("unvar " + std::string(name)); }
BOOL32 FSAPI FakeWindowToggle(UINT32 id) {
  g_calls.push_back("toggle " + std::to_string(id));
  return 1;
}

// Only three panel entries are filled; PANELS p{} leaves every other entry null.
PANELS MakePanels() {
  PANELS p{};
  p.register_var_by_name = FakeRegisterVar;
  p.unregister_var_by_name = FakeUnregisterVar;
  p.panel_window_toggle = FakeWindowToggle;
  return p;
}
// Both tables live at namespace scope because SetUp hands their addresses to SetSimulatorTables
// and they must stay valid until TearDown clears them.
PANELS g_panels = MakePanels();
HOST_MENU_TABLE g_menu = {1, 0, FakeAddMenu, FakeRemoveMenu, FakeRegisterMenu, FakeUnregisterMenu};

// ---------------------------------------------------------------- fixture

class DeviceTest : public ::testing::Test {
 protected:
  // The host is attached to the virtual clock before ModuleInitialise, so whatever initialise
  // starts reads virtual time from 0. g_calls is cleared between the status reset and initialise,
  // so the log holds only initialise's calls. Settle lets the worker catch up, as Push does after
  // queuing codes.
  void SetUp() override {
    plat::DateTime start{2024, 3, 5, 2, 10, 0, 0, 0};
    clock_ = plat::CreateVirtualClock(start, start);
    ASSERT_NE(clock_, nullptr);
    plat::AttachHost(plat::VirtualClockHooks(clock_, "C:\\FS9\\FS9.EXE"));
    ResetDeviceStatus();
    g_calls.clear();
    SetSimulatorTables(&g_panels, &g_menu);
    ModuleInitialise();
    plat::Settle(clock_);
  }
  // ModuleShutdown runs only if the test has not already called it. The tables are cleared last,
  // so nothing after the fixture reaches these fakes.
  void TearDown() override {
    if (initialised_) ModuleShutdown();
    plat::AttachHost(nullptr);
    plat::DestroyVirtualClock(clock_);
    SetSimulatorTables(nullptr, nullptr);
  }

  // Queues codes as the mouse handlers do and lets the worker take them.
  void Push(std::initializer_list<int32_t> codes) {
    // An ASSERT here returns from Push only, not from the test. A refused code stops the rest of
    // the list from being queued.
    for (int32_t c : codes) ASSERT_TRUE(AppendKeyEvent(c));
    plat::Settle(clock_);
  }
  void Advance(uint64_t ms) { plat::AdvanceBy(clock_, ms); }
  uint64_t Now() { return plat::VirtualNow(clock_); }
  // The values go through the object's set rather than straight into the slots, so each slot's
  // valid flag stays as the object holds it.
  void SetPowerSlots(int32_t external, int32_t available) {
    Interface()->set(kNavExternalPower, &external);
    Interface()->set(kNavPowerAvailable, &available);
  }
  // Power push at time 0: the next periodic step (500 ms) enters WarmUp, the one after stamps
  // the warm-up start (1000 ms), SelfTest follows 5000 ms later.
  void PowerUpToSelfTest() {
    Push({0});
    Advance(500);
    ASSERT_EQ(CurrentDeviceState(), kDeviceWarmUp);
    Advance(5500);
    ASSERT_EQ(CurrentDeviceState(), kDeviceSelfTest);
  }
  // Cells are stored row by row with a stride of 23, so row 6, column 1 is cell 6 * 23 + 1 = 139.
  // The blank rows compared elsewhere are 23 spaces long for the same reason.
  std::string PublishedRow(int row) {
    ScreenBuffer b;
    CopyPublished(&b);
    std::string s;
    for (int c = 0; c < kScreenColumns; ++c) s += static_cast<char>(b.cells[row * 23 + c].character);
    return s;
  }
  uint32_t PublishedAttr(int row, int col) {
    ScreenBuffer b;
    CopyPublished(&b);
    return b.cells[row * 23 + col].attributes;
  }

  plat::VirtualClock* clock_ = nullptr;
  // Tests that shut the module down themselves clear this, so TearDown does not shut it down a
  // second time.
  bool initialised_ = true;
};

// Initialise registers the callback first, then adds the top item 61440 and its three children,
// and registers the variable last. Shutdown removes the children in reverse order, then the top
// item, then unregisters the callback and the variable, and leaves Interface() null.
TEST_F(DeviceTest, InitialisationAndShutdownTalkToTheSimulatorInOrder) {
  const std::vector<std::string> init = {
      "register 8 2147811328 cb ctx",
      "add 0 61440 RI Dodu",
      "add 61440 61441 ORVANT Hide/Show",
      "add 61440 61442 ORVANT AFP->FPL0",
      "add 61440 61443 ORVANT AP Toggle",
      "var ORVANTINTERFACE 38 object",
  };
  EXPECT_EQ(g_calls, init);
  g_calls.clear();
  ModuleShutdown();
  initialised_ = false;
  const std::vector<std::string> shutdown = {
      "remove 61443", "remove 61442", "remove 61441", "remove 61440",
      "unregister 8 2147811328 cb ctx", "unvar ORVANTINTERFACE",
  };
  EXPECT_EQ(g_calls, shutdown);
  EXPECT_EQ(Interface(), nullptr);
}

TEST_F(DeviceTest, MenuCommands) {
  // Hide/Show toggles window 18000, AP Toggle flips the autopilot-heading output, and an unknown
  // command id such as 0xF00F changes nothing.
  MenuCommand(kMenuHideShow, nullptr, 0);
  EXPECT_EQ(g_calls.back(), "toggle 18000");
  EXPECT_EQ(Device().ap_heading_output.load(), 0);
  MenuCommand(kMenuApToggle, nullptr, 0);
  EXPECT_EQ(Device().ap_heading_output.load(), 1);
  MenuCommand(0xF00F, nullptr, 0);
  EXPECT_EQ(Device().ap_heading_output.load(), 1);
  // Shutdown and initialisation both clear the autopilot-heading output.
  ModuleShutdown();
  EXPECT_EQ(Device().ap_heading_output.load(), 0);
  MenuCommand(kMenuApToggle, nullptr, 0);
  ModuleInitialise();
  EXPECT_EQ(Device().ap_heading_output.load(), 0);
}

// Trace: the push at 0 sets the switch, the step at 500 enters WarmUp, the step at 1000 stamps the
// start, and at 1000 + 5000 = 6000 the device enters SelfTest. Leaving WarmUp sets the split
// layout and the self-test graphic, and zeroes warm_up_start.
TEST_F(DeviceTest, FirstPowerPushWarmsUpThenSelfTestAfterFiveSeconds) {
  Push({0});
  EXPECT_EQ(Device().power_switch.load(), 1);
  EXPECT_EQ(CurrentDeviceState(), kDeviceOff);  // the power code runs no periodic step
  Advance(500);
  EXPECT_EQ(CurrentDeviceState(), kDeviceWarmUp);
  EXPECT_EQ(PublishedRow(0), " GPS             RUZ 20");
  EXPECT_EQ(PublishedRow(6).substr(1, 21), "SELF TEST IN PROGRESS");
  EXPECT_EQ(PublishedAttr(6, 1), kAttrInverse);
  EXPECT_EQ(PublishedAttr(4, 0), 0u);
  // This checks that row 4 holds no character past the 23rd column.
  EXPECT_LE(PublishedRow(4).find_last_not_of(' '), 22u);
  EXPECT_EQ(LayoutMode(), kLayoutNone);
  // The first WarmUp step (1000 ms) stamps the start; SelfTest comes 5000 ms after it.
  Advance(5000);
  // At 5500 the 6000 ms mark has not been reached, so WarmUp still holds.
  EXPECT_EQ(Now(), 5500u);
  EXPECT_EQ(CurrentDeviceState(), kDeviceWarmUp);
  Advance(500);
  EXPECT_EQ(CurrentDeviceState(), kDeviceSelfTest);
  EXPECT_EQ(LayoutMode(), kLayoutSplit);
  EXPECT_EQ(Device().self_test_graphic.load(), 1);
  EXPECT_EQ(Device().warm_up_start, 0u);
}

// Two power codes toggle the switch on and off before any step sees it, so nothing changes. In
// SelfTest the pair toggles it off and back on, so the device stays in SelfTest.
TEST_F(DeviceTest, TwoPowerCodesWithoutAStepBetweenThemChangeNothing) {
  Push({0, 0});
  Advance(2000);
  EXPECT_EQ(CurrentDeviceState(), kDeviceOff);
  EXPECT_EQ(Device().power_switch.load(), 0);
  PowerUpToSelfTest();
  Push({0, 0});
  Advance(1000);
  EXPECT_EQ(CurrentDeviceState(), kDeviceSelfTest);
}

// With external power control on (1) and no power available (0), the pushed knob cannot start the
// device and row 0 stays blank. Trace: power returns at 1000, and the step at 1500 enters WarmUp.
// The start is stamped at 2000 and SelfTest comes at 7000. The step at 7500 sees no power, goes
// Off and drops the layout.
TEST_F(DeviceTest, ExternalPowerControlGatesTheKnob) {
  SetPowerSlots(1, 0);
  Push({0});
  Advance(1000);
  EXPECT_EQ(CurrentDeviceState(), kDeviceOff);
  EXPECT_EQ(PublishedRow(0), std::string(23, ' '));
  SetPowerSlots(1, 1);
  Advance(500);
  EXPECT_EQ(CurrentDeviceState(), kDeviceWarmUp);
  // Power taken away during WarmUp is noticed only from SelfTest on.
  SetPowerSlots(1, 0);
  Advance(5500);
  EXPECT_EQ(CurrentDeviceState(), kDeviceSelfTest);
  Advance(500);
  EXPECT_EQ(CurrentDeviceState(), kDeviceOff);
  EXPECT_EQ(LayoutMode(), kLayoutNone);
}

// The second push clears the switch during WarmUp, but warm-up still runs to SelfTest at 6000.
// Only the step at 6500 acts on the switch: the device goes Off and every published cell and
// attribute is cleared.
TEST_F(DeviceTest, PowerPushDuringWarmUpDoesNotInterruptIt) {
  Push({0});
  Advance(500);
  ASSERT_EQ(CurrentDeviceState(), kDeviceWarmUp);
  Push({0});
  EXPECT_EQ(Device().power_switch.load(), 0);
  Advance(5500);
  EXPECT_EQ(CurrentDeviceState(), kDeviceSelfTest);
  Advance(500);
  EXPECT_EQ(CurrentDeviceState(), kDeviceOff);
  for (int r = 0; r < kScreenRows; ++r) EXPECT_EQ(PublishedRow(r), std::string(23, ' ')) << r;
  EXPECT_EQ(PublishedAttr(6, 1), 0u);
}

// Codes 128 and 0x20000 are taken from the queue while the device is off and change nothing. In
// the second push, 0 sets the switch and 32 then runs the step at once, so WarmUp is entered with
// the clock still at 0.
TEST_F(DeviceTest, ControlCodeWhileOffIsConsumedAndThePowerCheckStillRuns) {
  Push({128, 0x20000});
  EXPECT_EQ(KeyQueueCount(), 0);
  EXPECT_EQ(CurrentDeviceState(), kDeviceOff);
  // A control code right after the power push runs the periodic step at once.
  Push({0, 32});
  EXPECT_EQ(Now(), 0u);
  EXPECT_EQ(CurrentDeviceState(), kDeviceWarmUp);
  // Codes outside the known set do nothing, not even a periodic step.
  Push({0, 3, 0x40000, -9});
  EXPECT_EQ(Device().power_switch.load(), 0);
  EXPECT_EQ(CurrentDeviceState(), kDeviceWarmUp);
}

// Shutdown clears the switch but not the state. After reinitialisation the step at 500 sees the
// switch off and goes Off, and only a new push starts warm-up again.
TEST_F(DeviceTest, ShutdownWhileOnLeavesTheSwitchOffAcrossReinitialisation) {
  PowerUpToSelfTest();
  ModuleShutdown();
  EXPECT_EQ(Device().power_switch.load(), 0);
  EXPECT_EQ(CurrentDeviceState(), kDeviceSelfTest);  // kept until the next power check
  ModuleInitialise();
  plat::Settle(clock_);
  Advance(500);
  EXPECT_EQ(CurrentDeviceState(), kDeviceOff);
  Advance(3000);
  EXPECT_EQ(CurrentDeviceState(), kDeviceOff);
  Push({0});
  Advance(500);
  EXPECT_EQ(CurrentDeviceState(), kDeviceWarmUp);
}

// A switch set between shutdown and initialise survives initialise: the first step at 500 finds it
// on and enters WarmUp.
TEST_F(DeviceTest, ShutdownWhileOffKeepsTheSwitch) {
  ModuleShutdown();
  EXPECT_EQ(Device().power_switch.load(), 0);
  Device().power_switch = 1;  // a switch left on while the device had no power
  ModuleInitialise();
  plat::Settle(clock_);
  Advance(500);
  EXPECT_EQ(CurrentDeviceState(), kDeviceWarmUp);
}

// Right knob: a right click gives 8 on the right half and 16 on the left half, and a left click
// gives 32 or 64. The wheel reuses click codes: up on the right knob's left half gives 32, the
// same as a left click on the right half. Left knob: a right click gives 8192 or 4096, a left
// click 256 or 512, wheel up 256 on either half, and wheel down 512. A mouse move gives -1.
TEST(KnobCodes, ClickKindsAndHalves) {
  struct Case {
    KnobHalf half;
    FLAGS32 flags;
    int32_t code;
  };
  const Case cases[] = {
      {kRightKnobRightHalf, MOUSE_RIGHTSINGLE, 8},   {kRightKnobLeftHalf, MOUSE_RIGHTSINGLE, 16},
      {kRightKnobRightHalf, MOUSE_LEFTSINGLE, 32},   {kRightKnobLeftHalf, MOUSE_LEFTSINGLE, 64},
      {kRightKnobLeftHalf, MOUSE_WHEEL_UP, 32},      {kRightKnobRightHalf, MOUSE_WHEEL_DOWN, 64},
      {kLeftKnobRightHalf, MOUSE_RIGHTSINGLE, 8192}, {kLeftKnobLeftHalf, MOUSE_RIGHTSINGLE, 4096},
      {kLeftKnobRightHalf, MOUSE_LEFTSINGLE, 256},   {kLeftKnobLeftHalf, MOUSE_LEFTSINGLE, 512},
      {kLeftKnobLeftHalf, MOUSE_WHEEL_UP, 256},      {kLeftKnobRightHalf, MOUSE_WHEEL_UP, 256},
      {kLeftKnobRightHalf, MOUSE_WHEEL_DOWN, 512},   {kLeftKnobLeftHalf, MOUSE_MOVE, -1},
  };
  // The half and the flags, in hex, name the failing row.
  for (const Case& c : cases)
    EXPECT_EQ(KnobCode(c.half, c.flags), c.code) << c.half << " " << std::hex << c.flags;
}

}  // namespace
