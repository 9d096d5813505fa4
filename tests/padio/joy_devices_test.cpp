// The device layer over SDL2 virtual joysticks (headless): which devices are listed, sliders,
// out-of-range queries and a joystick unplugged while running.
#include <gtest/gtest.h>

#include <string>

#include "joy_devices.h"
#include "screen_view.h"
#include "platform/platform.h"

namespace padio {
namespace {

class JoyDevices : public ::testing::Test {
 protected:
  // Shuts the layer down before detaching the virtual joysticks, so each test starts with no
  // devices and must call JoyInitialise itself.
  void TearDown() override {
    JoyShutdown();
    plat::DetachAllVirtualJoysticks();
  }
};

TEST_F(JoyDevices, GamepadsAreNotListedAndSlidersTakeTheirSlots) {
  // The last argument marks this one as a gamepad; the layer skips it, so the throttle quadrant
  // becomes device 0.
  const int pad = plat::AttachVirtualJoystick("Game Pad", 6, 10, 1, true);
  const int stick = plat::AttachVirtualJoystick("Throttle Quadrant", 8, 12, 1, false);
  ASSERT_GE(pad, 0);
  ASSERT_GE(stick, 0);
  ASSERT_EQ(JoyInitialise(), kJoyInitOk);
  EXPECT_EQ(JoyInitialise(), kJoyInitOk);  // a second call does nothing
  ASSERT_EQ(JoyDeviceCount(), 1);
  EXPECT_STREQ(JoyDeviceName(0), "Throttle Quadrant");
  EXPECT_EQ(JoyAxisCount(0), 8);
  EXPECT_EQ(JoyButtonCount(0), 12);
  EXPECT_EQ(JoyHatCount(0), 1);
  const plat::JoyDeviceInfo* info = plat::JoystickInfo(0);
  ASSERT_NE(info, nullptr);
  // The last two of the eight axes are reported as sliders, numbered in consecutive slots.
  EXPECT_EQ(info->axes[6].kind, plat::AxisKind::Slider);
  EXPECT_EQ(info->axes[6].slider_slot, 0x10000);
  EXPECT_EQ(info->axes[7].slider_slot, 0x10001);

  // The values cover both ends of the range, zero and plus or minus one, so polling must pass each
  // through unchanged.
  const int32_t values[8] = {-16383, -8000, -1, 0, 1, 8000, 12345, 16383};
  for (int a = 0; a < 8; ++a) ASSERT_TRUE(plat::SetVirtualAxis(stick, a, values[a]));
  ASSERT_TRUE(plat::SetVirtualButton(stick, 11, true));
  ASSERT_TRUE(plat::SetVirtualHat(stick, 0, 9000));
  JoyPollAll();
  for (int a = 0; a < 8; ++a) EXPECT_EQ(JoyAxisValue(0, a), values[a]) << "axis " << a;
  EXPECT_EQ(JoyButtonState(0, 11), 1);
  EXPECT_EQ(JoyButtonState(0, 10), 0);
  EXPECT_EQ(JoyHatValue(0, 0), 9000);

  // Out of range.
  EXPECT_EQ(JoyAxisValue(0, 8), 0);  // index equal to the count
  // Device 1 equals the device count and -1 is negative: both give 0 for axes and kHatOutOfRange
  // for hats.
  EXPECT_EQ(JoyAxisValue(1, 0), 0);
  EXPECT_EQ(JoyAxisValue(-1, 0), 0);
  EXPECT_EQ(JoyButtonState(0, 12), 0);
  EXPECT_EQ(JoyHatValue(0, 1), kHatOutOfRange);
  EXPECT_EQ(JoyHatValue(2, 0), kHatOutOfRange);
  EXPECT_EQ(JoyDeviceName(1), nullptr);
  EXPECT_EQ(JoyObjectName(0, kObjectAxis, 8), nullptr);
  // 7 is not an object kind, so no name comes back.
  EXPECT_EQ(JoyObjectName(0, 7, 0), nullptr);
  EXPECT_NE(JoyObjectName(0, kObjectHat, 0), nullptr);

  // Unplugged: the last state stays.
  ASSERT_TRUE(plat::UnplugVirtualJoystick(stick));
  // After the unplug, polling keeps the last axis and button values and the device stays counted.
  JoyPollAll();
  EXPECT_EQ(JoyAxisValue(0, 6), 12345);
  EXPECT_EQ(JoyButtonState(0, 11), 1);
  EXPECT_EQ(JoyDeviceCount(), 1);
}

TEST_F(JoyDevices, LongNamesKeepToTheScreensRooms) {
  const std::string name(300, 'N');
  ASSERT_GE(plat::AttachVirtualJoystick(name.c_str(), 2, 2, 0, false), 0);
  ASSERT_EQ(JoyInitialise(), kJoyInitOk);
  ASSERT_EQ(JoyDeviceCount(), 1);
  // A 300-character name comes back under 260 characters.
  EXPECT_LT(std::string(JoyDeviceName(0)).size(), 260u);
  ScreenState s;
  PadTables t;
  t.channels[1].device = 0;
  t.channels[1].assigned = 1;
  t.keys[1].device = 0;
  ScreenView v;
  BuildScreenView(s, t, &v);
  // The row is " 0___" followed by the name cut to kDeviceRoom less those 5 characters.
  EXPECT_EQ(std::string(v.channel_device), " 0___" + std::string(kDeviceRoom - 5, 'N'));
  EXPECT_EQ(std::string(v.key_device), " 0___" + std::string(kDeviceRoom - 5, 'N'));
  EXPECT_EQ(std::string(v.channel_axis), " 0___X Axis");
}

// With no joysticks attached, initialising still succeeds.
TEST_F(JoyDevices, NoJoysticksLeaveEveryQueryAtItsEmptyAnswer) {
  ASSERT_EQ(JoyInitialise(), kJoyInitOk);
  JoyPollAll();
  EXPECT_EQ(JoyDeviceCount(), 0);
  EXPECT_EQ(JoyAxisValue(0, 0), 0);
  EXPECT_EQ(JoyHatValue(0, 0), kHatOutOfRange);
  // TearDown shuts down again after this, so a second shutdown must be harmless.
  JoyShutdown();
  EXPECT_EQ(JoyDeviceCount(), 0);
}

}  // namespace
}  // namespace padio
