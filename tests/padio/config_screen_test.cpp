// The configuration screen's arrows, the save lock and arming cycle, the lamps and the texts.
#include <gtest/gtest.h>

#include <cstring>

#include "config_screen.h"
#include "screen_view.h"

namespace padio {
namespace {

// Holds screen state, tables and two device shapes: device 0 has 3 axes, 12 buttons and one hat,
// and device 1 has 8 axes, 32 buttons and no hat.
struct Screen {
  ScreenState s;
  PadTables t;
  DeviceShape dev{};
  Screen() {
    dev.count = 2;
    dev.axes[0] = 3;
    dev.buttons[0] = 12;
    dev.hats[0] = 1;
    dev.axes[1] = 8;
    dev.buttons[1] = 32;
  }
  // Applies one action to the screen state and tables, with a left click unless another click is
  // given.
  void Do(ScreenAction a, Click c = Click::kLeft) { ApplyScreenAction(&s, &t, dev, a, c); }
};

TEST(ConfigScreen, SaveLockArmsForTwoHundredUpdates) {
  Screen sc;
  sc.Do(ScreenAction::kSave);  // locked: a left click does nothing
  EXPECT_EQ(sc.s.save_pending, 0);
  // A right click flips the lock, so two right clicks leave it locked as before.
  sc.Do(ScreenAction::kSave, Click::kRight);
  sc.Do(ScreenAction::kSave, Click::kRight);  // twice: locked again at once
  EXPECT_EQ(sc.s.save_locked, 1);
  sc.Do(ScreenAction::kSave);
  EXPECT_EQ(sc.s.save_pending, 0);

  sc.Do(ScreenAction::kSave, Click::kRight);
  EXPECT_EQ(sc.s.save_locked, 0);
  // The arming lasts kSaveArmedUpdates ticks: one tick short it is still open, and by the next
  // tick it has locked again.
  for (int i = 0; i < kSaveArmedUpdates - 1; ++i) TickScreen(&sc.s);
  EXPECT_EQ(sc.s.save_locked, 0);
  sc.Do(ScreenAction::kSave);
  EXPECT_EQ(sc.s.save_pending, 1);
  TickScreen(&sc.s);
  EXPECT_EQ(sc.s.save_locked, 1);
}

TEST(ConfigScreen, LampsCountDown) {
  Screen sc;
  sc.s.save_lamp = kLampUpdates;
  sc.s.load_lamp = 1;
  TickScreen(&sc.s);
  EXPECT_EQ(sc.s.load_lamp, 0);
  // The save lamp counts down one per tick and has reached zero within these ticks.
  for (int i = 0; i < 40; ++i) TickScreen(&sc.s);
  EXPECT_EQ(sc.s.save_lamp, 0);
  // Loading has no lock, so a right click on load sets load_pending at once.
  sc.Do(ScreenAction::kLoad, Click::kRight);
  EXPECT_EQ(sc.s.load_pending, 1);
}

TEST(ConfigScreen, SelectionsWrap) {
  // Key functions run 1 to 31. A left click steps one and wraps, while a right click steps ten and
  // an overshoot lands on the far end: 25 plus 10 gives 1, and 5 minus 10 gives 31.
  struct Row { int from; ScreenAction a; Click c; int to; } keys[] = {
      {25, ScreenAction::kKeyUp, Click::kRight, 1},   {5, ScreenAction::kKeyDown, Click::kRight, 31},
      {21, ScreenAction::kKeyUp, Click::kRight, 31},  {11, ScreenAction::kKeyDown, Click::kRight, 1},
      {31, ScreenAction::kKeyUp, Click::kLeft, 1},    {1, ScreenAction::kKeyDown, Click::kLeft, 31},
  };
  for (const Row& r : keys) {
    Screen sc;
    sc.s.key = r.from;
    sc.Do(r.a, r.c);
    EXPECT_EQ(sc.s.key, r.to) << "from " << r.from;
  }
  Screen sc;
  sc.s.channel = 21;
  sc.Do(ScreenAction::kChannelUp);
  EXPECT_EQ(sc.s.channel, 1);
  sc.Do(ScreenAction::kChannelDown);
  EXPECT_EQ(sc.s.channel, 21);
}

TEST(ConfigScreen, DevicesAxesAndValues) {
  Screen sc;
  AxisChannel& ch = sc.t.channels[1];
  // Axis stepping needs an assigned device, because the axis count comes from the device shape.
  sc.Do(ScreenAction::kAxisUp);  // no device: stays 0
  EXPECT_EQ(ch.axis, 0);
  // Device stepping cycles through the two devices and -1, unassigned, and then back to 0.
  const int devices[] = {0, 1, -1, 0};
  for (int d : devices) {
    sc.Do(ScreenAction::kChannelDeviceUp);
    EXPECT_EQ(ch.device, d);
  }
  sc.Do(ScreenAction::kChannelDeviceDown);
  EXPECT_EQ(ch.device, -1);
  sc.Do(ScreenAction::kChannelDeviceUp);
  // Device 0 has three axes, so stepping up wraps from 2 to 0 and stepping down wraps from 0 to 2.
  for (int a : {1, 2, 0}) {
    sc.Do(ScreenAction::kAxisUp);
    EXPECT_EQ(ch.axis, a);
  }
  sc.Do(ScreenAction::kAxisDown);
  EXPECT_EQ(ch.axis, 2);
  sc.Do(ScreenAction::kToggleReverse);
  EXPECT_EQ(ch.reverse, -1);
  // Sensitivity is held between 0.1 and 2.0 in steps of 0.01, so 90 steps up from 0.1 land on 1.0.
  for (int i = 0; i < 150; ++i) sc.Do(ScreenAction::kSensitivityUp);
  EXPECT_DOUBLE_EQ(ch.sensitivity, 2.0);
  for (int i = 0; i < 250; ++i) sc.Do(ScreenAction::kSensitivityDown);
  EXPECT_DOUBLE_EQ(ch.sensitivity, 0.1);
  for (int i = 0; i < 90; ++i) sc.Do(ScreenAction::kSensitivityUp);
  EXPECT_NEAR(ch.sensitivity, 1.0, 1e-12);  // no drift after many steps
  for (int i = 0; i < 100; ++i) sc.Do(ScreenAction::kCentringDown);
  EXPECT_DOUBLE_EQ(ch.centring, -0.9);
  // Centring stops at -0.9 and the filter at 100, however many steps are taken.
  for (int i = 0; i < 120; ++i) sc.Do(ScreenAction::kFilterUp);
  EXPECT_DOUBLE_EQ(ch.filter, 100);
  sc.Do(ScreenAction::kNonlinearityDown);
  EXPECT_DOUBLE_EQ(ch.nonlinearity, 1.0);
  // Nonlinearity cannot go below 1.0 and moves in steps of 0.02.
  sc.Do(ScreenAction::kNonlinearityUp);
  EXPECT_DOUBLE_EQ(ch.nonlinearity, 1.02);
}

TEST(ConfigScreen, ButtonIdsFollowTheKeyFunctionsDevice) {
  Screen sc;
  sc.Do(ScreenAction::kKeyDeviceUp);  // device 0: 12 buttons, one hat
  KeyFunction& kf = sc.t.keys[1];
  kf.button = 11;
  sc.Do(ScreenAction::kButtonNext);
  // Device 0 has 12 buttons, so the step after button 11 is the first hat direction, 200; after
  // its last direction, 207, the id wraps to 0.
  EXPECT_EQ(kf.button, 200);
  kf.button = 207;
  sc.Do(ScreenAction::kButtonNext);
  EXPECT_EQ(kf.button, 0);
  sc.Do(ScreenAction::kButtonPrevious);
  EXPECT_EQ(kf.button, 207);
}

TEST(ConfigScreen, TextsKeepToTheirRooms) {
  Screen sc;
  ScreenView v;
  sc.s.channel = 21;
  sc.s.key = 29;
  sc.t.channels[21].sensitivity = 1.25;
  sc.t.channels[21].reverse = -1;
  sc.t.channels[21].raw = 16383;
  sc.t.channels[21].output = -16383;
  // Channel 21's device is unassigned, so it shows dashes; the filter is right-aligned in three
  // places.
  BuildScreenView(sc.s, sc.t, &v);
  EXPECT_STREQ(v.channel_title, "21___FLAPS HANDLE");
  EXPECT_STREQ(v.channel_device, "     ----");
  EXPECT_STREQ(v.reversed, "1");
  EXPECT_STREQ(v.sensitivity, "1.25");
  EXPECT_STREQ(v.filter, "  0");
  EXPECT_STREQ(v.key_title, " 29___LANDING_LIGHTS_TOGGLE");
  EXPECT_STREQ(v.key_button, "     ----");
  // The shifts take the opposite sign to their readings: an output of -16383 moves the bar by
  // +149.99.
  EXPECT_NEAR(v.output_shift, 16383 * 0.009155, 1e-9);
  EXPECT_NEAR(v.raw_shift, -16383 * 0.009155, 1e-9);
  EXPECT_TRUE(v.save_cover);
  // With the lock on by default the save cover shows, and no hat rose is lit while no hat id is
  // bound.
  for (int h = 0; h < 4; ++h) EXPECT_EQ(v.hat_rose[h], -1);
  // A key function bound to a device the layer does not have: its names show dashes, and a
  // hat id still lights its rose.
  sc.t.keys[29].device = 3;
  // Device 3 is beyond the two devices, so its name shows dashes, while id 213, in the second
  // hat's range 210 to 217, still lights rose 1 with 4.
  sc.t.keys[29].button = 213;
  BuildScreenView(sc.s, sc.t, &v);
  EXPECT_STREQ(v.key_device, " 3___----");
  EXPECT_STREQ(v.key_button, "213__----");
  EXPECT_EQ(v.hat_rose[1], 4);
  EXPECT_LE(std::strlen(v.key_device), size_t(kDeviceRoom));
}

}  // namespace
}  // namespace padio
