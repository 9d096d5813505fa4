// Joysticks: devices found once, their axes, sliders, buttons and hats, and out-of-range
// queries. On Linux the devices are SDL virtual joysticks; on Windows (run under wine, which has
// no joystick) everything must answer empty.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/platform.h"

#ifndef _WIN32
#include <SDL.h>
#endif

namespace {

// Out-of-range and closed-state answers, the same on every backend.
void ExpectEmptyBeyond(int count) {
  plat::JoyState s{};
  // The marker 1234 in x would be overwritten by any failing poll that still wrote the state.
  s.x = 1234;
  EXPECT_EQ(plat::JoystickInfo(-1), nullptr);
  EXPECT_EQ(plat::JoystickInfo(count), nullptr);
  // -1, the count and kMaxJoysticks are all past the valid range of 0 to count-1.
  EXPECT_EQ(plat::JoystickInfo(plat::kMaxJoysticks), nullptr);
  EXPECT_FALSE(plat::PollJoystick(-1, &s));
  EXPECT_FALSE(plat::PollJoystick(count, &s));
  // A null state pointer must fail even for index 0.
  EXPECT_FALSE(plat::PollJoystick(0, nullptr));
  EXPECT_EQ(s.x, 1234);  // left untouched
}

TEST(JoystickTest, ClosedLayerAnswersEmpty) {
  EXPECT_EQ(plat::JoystickCount(), 0);
  ExpectEmptyBeyond(0);
  plat::CloseJoysticks();  // closing what is not open does nothing
}

#ifdef _WIN32

TEST(JoystickTest, NoJoystickAttachedListsNothing) {
  // Under wine no joystick exists, so opening reports 0 and the loop below normally checks no
  // entries.
  ASSERT_EQ(plat::OpenJoysticks(), 0);
  EXPECT_EQ(plat::OpenJoysticks(), 0);  // a second call does nothing
  const int count = plat::JoystickCount();
  for (int d = 0; d < count; ++d) ASSERT_NE(plat::JoystickInfo(d), nullptr);
  ExpectEmptyBeyond(count);
  plat::CloseJoysticks();
  EXPECT_EQ(plat::JoystickCount(), 0);
}

#else

class SdlJoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The SDL joystick subsystem must be up before virtual devices can be attached.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc stick{};
    stick.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    stick.type = SDL_JOYSTICK_TYPE_FLIGHT_STICK;
    stick.naxes = 9;  // six named axes, two sliders, and one that has no place in the state
    stick.nbuttons = 12;
    stick.nhats = 2;
    stick.name = "Test Flight Stick";
    // The index is kept so one test can detach this stick by itself.
    stick_index_ = SDL_JoystickAttachVirtualEx(&stick);
    ASSERT_GE(stick_index_, 0) << SDL_GetError();
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    // A gamepad is attached too, so the test can check that plat leaves it out of its list.
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = 6;
    pad.nbuttons = 15;
    pad.nhats = 1;
    pad.name = "Test Gamepad";
    ASSERT_GE(SDL_JoystickAttachVirtualEx(&pad), 0) << SDL_GetError();
    // The test's own handle is how axis, button and hat values are set on the virtual stick.
    stick_ = SDL_JoystickOpen(stick_index_);
    ASSERT_NE(stick_, nullptr);
    // plat opens only after both virtual devices exist, so it sees them. The stick is then found
    // by name, since the test does not fix the listing order.
    ASSERT_EQ(plat::OpenJoysticks(), 0);
    for (int d = 0; d < plat::JoystickCount(); ++d) {
      const plat::JoyDeviceInfo* info = plat::JoystickInfo(d);
      ASSERT_NE(info, nullptr);
      if (std::strcmp(info->name, "Test Flight Stick") == 0) device_ = d;
      EXPECT_STRNE(info->name, "Test Gamepad") << "a gamepad is not a joystick";
    }
    ASSERT_GE(device_, 0);
  }
  void TearDown() override {
    // plat closes first, then the test's handle. The virtual devices are detached after both are
    // closed.
    plat::CloseJoysticks();
    if (stick_) SDL_JoystickClose(stick_);
    // Detaching by instance: the indices move as devices go.
    for (int i = SDL_NumJoysticks() - 1; i >= 0; --i) {
      // Walking down from the last index means detaching one device does not shift the indices
      // still to be visited.
      if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }

  int stick_index_ = -1;
  SDL_Joystick* stick_ = nullptr;
  int device_ = -1;
};

TEST_F(SdlJoystickTest, ListsAxesSlidersButtonsAndHatsOfTheJoystickOnly) {
  const plat::JoyDeviceInfo* info = plat::JoystickInfo(device_);
  // SDL has nine axes, but only eight are listed: six named axes and two sliders. The ninth has no
  // field in the state.
  ASSERT_EQ(info->axis_count, 8);
  const plat::AxisKind kinds[8] = {plat::AxisKind::X,  plat::AxisKind::Y,  plat::AxisKind::Z,
                                   plat::AxisKind::RX, plat::AxisKind::RY, plat::AxisKind::RZ,
                                   plat::AxisKind::Slider, plat::AxisKind::Slider};
  for (int a = 0; a < 8; ++a) EXPECT_EQ(info->axes[a].kind, kinds[a]) << "axis " << a;
  // Named axes have slider_slot 0; the two sliders carry 0x10000 and 0x10001.
  EXPECT_EQ(info->axes[0].slider_slot, 0);
  EXPECT_EQ(info->axes[6].slider_slot, 0x10000);
  EXPECT_EQ(info->axes[7].slider_slot, 0x10001);
  EXPECT_STREQ(info->axes[3].name, "X Rotation");
  EXPECT_EQ(info->button_count, 12);
  EXPECT_EQ(info->hat_count, 2);
  EXPECT_EQ(plat::OpenJoysticks(), 0);  // already open: nothing changes
  // A second open keeps the same info pointer, not just equal contents.
  EXPECT_EQ(plat::JoystickInfo(device_), info);
  ExpectEmptyBeyond(plat::JoystickCount());
}

TEST_F(SdlJoystickTest, PollScalesAxesAndReportsButtonsAndHats) {
  const Sint16 raw[8] = {-32768, 32767, 0, 16384, -16384, 100, 32767, -32768};
  // Each expected value is about half the raw value: -32768 gives -16383, 16384 gives 8192, -16384
  // gives -8191, 100 gives 50. Most axes are checked to within 1; x, y and z are also checked
  // exactly.
  const int32_t scaled[8] = {-16383, 16383, 0, 8192, -8191, 50, 16383, -16383};
  for (int a = 0; a < 8; ++a) ASSERT_EQ(SDL_JoystickSetVirtualAxis(stick_, a, raw[a]), 0);
  SDL_JoystickSetVirtualButton(stick_, 0, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(stick_, 11, SDL_PRESSED);
  SDL_JoystickSetVirtualHat(stick_, 0, SDL_HAT_RIGHTUP);
  SDL_JoystickSetVirtualHat(stick_, 1, SDL_HAT_CENTERED);

  plat::JoyState s{};
  ASSERT_TRUE(plat::PollJoystick(device_, &s));
  const int32_t got[8] = {s.x, s.y, s.z, s.rx, s.ry, s.rz, s.slider[0], s.slider[1]};
  for (int a = 0; a < 8; ++a) EXPECT_NEAR(got[a], scaled[a], 1) << "axis " << a;
  EXPECT_EQ(s.x, -16383);
  EXPECT_EQ(s.y, 16383);
  EXPECT_EQ(s.z, 0);
  // Pressed buttons read 0x80 and released ones read 0.
  EXPECT_EQ(s.buttons[0], 0x80);
  EXPECT_EQ(s.buttons[1], 0);
  EXPECT_EQ(s.buttons[11], 0x80);
  // Hat right-up reads 4500 and a centred hat reads -1. pov slots beyond the device's two hats
  // also read -1.
  EXPECT_EQ(s.pov[0], 4500);
  EXPECT_EQ(s.pov[1], -1);
  EXPECT_EQ(s.pov[2], -1);  // no such hat on the device
  EXPECT_EQ(s.pov[3], -1);
}

TEST_F(SdlJoystickTest, UnpluggedJoystickKeepsItsLastState) {
  SDL_JoystickSetVirtualAxis(stick_, 0, 32767);
  plat::JoyState s{};
  ASSERT_TRUE(plat::PollJoystick(device_, &s));
  ASSERT_EQ(s.x, 16383);
  // The test's handle is closed before the stick is detached by its index.
  SDL_JoystickClose(stick_);
  stick_ = nullptr;
  ASSERT_EQ(SDL_JoystickDetachVirtual(stick_index_), 0);
  // After unplugging, the poll fails but leaves s as it was (x stays 16383), and the device keeps
  // its number in plat's list.
  EXPECT_FALSE(plat::PollJoystick(device_, &s));
  EXPECT_EQ(s.x, 16383);
  EXPECT_NE(plat::JoystickInfo(device_), nullptr);  // the device keeps its number
}

#endif

}  // namespace
