// The trainer's pure pieces: window-to-gauge mapping, keyboard flying, the command line and the
// status strip's coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "flight_controls.h"
#include "panel_layout.h"
#include "status_text.h"
#include "trainer_options.h"

namespace trainer {
namespace {

// The navigator's face is 441 x 142 and the bridge display 120 x 120 design pixels.
constexpr int kNavW = 441, kNavH = 142, kBridgeW = 120, kBridgeH = 120;

TEST(PanelLayout, SizesAndScaleClamp) {
  struct Case { int asked, scale, width, height; };
  for (const Case& c : std::vector<Case>{{1, 1, 561, 142 + kStatusStripHeight},
                                         {3, 3, 1683, 426 + kStatusStripHeight},
                                         {0, 1, 561, 142 + kStatusStripHeight},
                                         {9, 4, 2244, 568 + kStatusStripHeight}}) {
    PanelLayout l = MakeLayout(c.asked, kNavW, kNavH, kBridgeW, kBridgeH);
    EXPECT_EQ(l.scale, c.scale) << c.asked;
    EXPECT_EQ(l.width, c.width) << c.asked;
    EXPECT_EQ(l.height, c.height) << c.asked;
    EXPECT_EQ(l.bridge.x, kNavW * c.scale);
  }
}

TEST(PanelLayout, WindowPointsMapToTheGaugeUnderThem) {
  PanelLayout l = MakeLayout(3, kNavW, kNavH, kBridgeW, kBridgeH);
  struct Case { int wx, wy; bool on_nav, on_bridge; int gx, gy; };
  const std::vector<Case> cases = {
      {387 * 3 + 2, 26 * 3, true, false, 387, 26},   // the power button, any of its 3x3 pixels
      {0, 0, true, false, 0, 0},
      {kNavW * 3 - 1, kNavH * 3 - 1, true, false, 440, 141},  // the face's last pixel
      {kNavW * 3, 0, false, true, 0, 0},                      // the next one is the bridge's
      {kNavW * 3 + 59 * 3, 119 * 3 + 2, false, true, 59, 119},
      {kNavW * 3 + 10, 120 * 3, false, false, 0, 0},           // below the shorter bridge
      {10, kNavH * 3, false, false, 0, 0},                    // the status strip
      {-1, 10, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    int gx = -7, gy = -7;
    bool nav = WindowToGauge(l, l.navigator, c.wx, c.wy, &gx, &gy);
    EXPECT_EQ(nav, c.on_nav) << c.wx << "," << c.wy;
    if (nav) {
      EXPECT_EQ(gx * 1000 + gy, c.gx * 1000 + c.gy) << c.wx << "," << c.wy;
    }
    bool bridge = WindowToGauge(l, l.bridge, c.wx, c.wy, &gx, &gy);
    EXPECT_EQ(bridge, c.on_bridge) << c.wx << "," << c.wy;
    if (bridge) {
      EXPECT_EQ(gx * 1000 + gy, c.gx * 1000 + c.gy) << c.wx << "," << c.wy;
    }
  }
}

TEST(FlightControls, TurnsWrapAndTheTrackFollows) {
  host::Aircraft a;
  RunState run;
  a.heading_deg = a.track_deg = 359.5;
  ApplyKey(TrainerKey::Right, false, &a, &run);
  EXPECT_NEAR(a.heading_deg, 0.5, 1e-9);
  EXPECT_NEAR(a.track_deg, 0.5, 1e-9);
  ApplyKey(TrainerKey::Left, true, &a, &run);
  EXPECT_NEAR(a.heading_deg, 350.5, 1e-9);
  EXPECT_NEAR(a.track_deg, 350.5, 1e-9);
}

TEST(FlightControls, SpeedAndAltitudeStayInRangeAndZeroFeetIsOnTheGround) {
  host::Aircraft a;
  RunState run;
  ApplyKey(TrainerKey::Down, false, &a, &run);
  EXPECT_EQ(a.ground_speed_kt, 0);
  for (int i = 0; i < 70; ++i) ApplyKey(TrainerKey::Up, false, &a, &run);
  EXPECT_EQ(a.ground_speed_kt, kMaxGroundSpeedKt);
  ApplyKey(TrainerKey::PageUp, false, &a, &run);
  EXPECT_EQ(a.altitude_ft, 100);
  EXPECT_FALSE(a.on_ground);
  ApplyKey(TrainerKey::PageDown, true, &a, &run);
  EXPECT_EQ(a.altitude_ft, 0);
  EXPECT_TRUE(a.on_ground);
  for (int i = 0; i < 50; ++i) ApplyKey(TrainerKey::PageUp, true, &a, &run);
  EXPECT_EQ(a.altitude_ft, kMaxAltitudeFt);
}

TEST(FlightControls, AutopilotCouplingFollowsTheMenuEntry) {
  host::Aircraft a;
  RunState run;
  EXPECT_EQ(ApplyKey(TrainerKey::ApToggle, false, &a, &run), KeyAction::MenuApToggle);
  EXPECT_TRUE(run.ap_coupled);
  EXPECT_TRUE(a.follow_autopilot);
  a.have_autopilot_heading = true;  // the navigator sent a heading meanwhile
  a.autopilot_heading_mag = 90;
  EXPECT_EQ(ApplyKey(TrainerKey::ApToggle, false, &a, &run), KeyAction::MenuApToggle);
  EXPECT_FALSE(a.follow_autopilot);
  // Coupled again before the navigator sends a new heading: the old one must not turn the
  // aircraft.
  ApplyKey(TrainerKey::ApToggle, false, &a, &run);
  EXPECT_TRUE(a.follow_autopilot);
  a.ground_speed_kt = 100;
  a.heading_deg = a.track_deg = 0;
  host::FlyStep(&a, 1000);
  EXPECT_EQ(a.track_deg, 0);
}

TEST(FlightControls, TimeFactorsPauseAndActions) {
  host::Aircraft a;
  RunState run;
  struct Case { TrainerKey key; uint64_t ms; };
  for (const Case& c : std::vector<Case>{{TrainerKey::TimeX4, 200},
                                         {TrainerKey::TimeX16, 800},
                                         {TrainerKey::TimeX1, 50}}) {
    ApplyKey(c.key, false, &a, &run);
    EXPECT_EQ(VirtualMsPerFrame(run, 50), c.ms);
  }
  ApplyKey(TrainerKey::Pause, false, &a, &run);
  EXPECT_TRUE(run.paused);
  ApplyKey(TrainerKey::Pause, false, &a, &run);
  EXPECT_FALSE(run.paused);
  EXPECT_EQ(ApplyKey(TrainerKey::Power, false, &a, &run), KeyAction::TogglePower);
  EXPECT_FALSE(run.panel_power);
  EXPECT_EQ(ApplyKey(TrainerKey::HideShow, false, &a, &run), KeyAction::MenuHideShow);
  EXPECT_EQ(ApplyKey(TrainerKey::ImportPlan, false, &a, &run), KeyAction::MenuImportPlan);
  EXPECT_EQ(ApplyKey(TrainerKey::Quit, false, &a, &run), KeyAction::Quit);
}

TEST(TrainerOptions, Parsing) {
  struct Case { std::vector<const char*> args; bool ok; std::string sim; int scale; };
  const std::vector<Case> cases = {
      {{"t"}, true, "", kDefaultScale},
      {{"t", "--sim", "/x/fs9", "--scale", "4"}, true, "/x/fs9", 4},
      {{"t", "--scale", "1"}, true, "", 1},
      {{"t", "--scale", "5"}, false, "", 0},
      {{"t", "--scale", "0"}, false, "", 0},
      {{"t", "--scale", "2x"}, false, "", 0},
      {{"t", "--sim"}, false, "", 0},
      {{"t", "--sim", ""}, false, "", 0},
      {{"t", "--fly"}, false, "", 0},
  };
  for (const Case& c : cases) {
    Options o;
    std::string error;
    bool ok = ParseOptions(static_cast<int>(c.args.size()), c.args.data(), &o, &error);
    EXPECT_EQ(ok, c.ok) << c.args.back();
    if (ok) {
      EXPECT_EQ(o.sim, c.sim);
      EXPECT_EQ(o.scale, c.scale);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
}

TEST(StatusText, Coordinates) {
  struct Case { double deg; bool lat; const char* text; };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Case> cases = {
      {55.9726, true, "N55°58.36'"},       // 0.9726° = 58.356'
      {37.4146, false, "E037°24.88'"},     // 0.4146° = 24.876'
      {-0.5, false, "W000°30.00'"},
      {-33.25, true, "S33°15.00'"},
      {59.99999999, true, "N60°00.00'"},  // rounding carries into the degrees
      {180, false, "E180°00.00'"},
      {91, true, "---°--.--'"},
      {nan, false, "----°--.--'"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatCoordinate(c.deg, c.lat), c.text) << c.deg;
}

TEST(StatusText, ShowsSpeedTrackAltitudeAndTheRun) {
  host::Aircraft a;
  a.latitude_deg = 55.9726;
  a.longitude_deg = 37.4146;
  a.ground_speed_kt = 120;
  a.track_deg = 359.7;
  a.altitude_ft = 3000;
  RunState run;
  run.time_factor = 4;
  run.ap_coupled = true;
  run.paused = true;
  EXPECT_EQ(StatusText(a, run),
            "N55°58.36' E037°24.88'  GS 120 kt  TRK 000°  ALT 3000 ft  x4  AP  PAUSED");
}

}  // namespace
}  // namespace trainer
