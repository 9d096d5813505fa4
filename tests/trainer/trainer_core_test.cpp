// The trainer's pure pieces: window-to-gauge mapping, keyboard flying, the command line and the
// status strip's coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "flight_controls.h"
#include "ident_typing.h"
#include "pln_file.h"
#include "panel_layout.h"
#include "status_text.h"
#include "trainer_options.h"

namespace trainer {
namespace {

// The navigator's face is 441 x 142 and the bridge display 120 x 120 design pixels.
constexpr int kNavW = 441, kNavH = 142, kBridgeW = 120, kBridgeH = 120;

// The window holds the navigator's face and the bridge display side by side, both scaled, above
// the status strip. Its width is (441 + 120) x scale, giving 561, 1683 and 2244, and its height is
// the taller 142 x scale plus the strip. An asked scale of 0 becomes 1 and 9 becomes 4, and in
// every case the bridge starts right after the scaled face.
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
  // At scale 3 each gauge pixel covers 3 x 3 window pixels. A window point maps to its gauge pixel
  // by subtracting the gauge's origin and dividing by 3, so 387 x 3 + 2 gives 387.
  PanelLayout l = MakeLayout(3, kNavW, kNavH, kBridgeW, kBridgeH);
  struct Case { int wx, wy; bool on_nav, on_bridge; int gx, gy; };
  // The bridge begins at window x 1323 and is 360 pixels tall against the face's 426. A point at y
  // = 360 under it therefore hits neither gauge, y = 426 is the status strip, and x = -1 lies off
  // the window.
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
    // The outputs start at -7 and are checked only on a hit.
    int gx = -7, gy = -7;
    bool nav = WindowToGauge(l, l.navigator, c.wx, c.wy, &gx, &gy);
    EXPECT_EQ(nav, c.on_nav) << c.wx << "," << c.wy;
    if (nav) {
      // Packing the point as x x 1000 + y checks both coordinates in one expectation; gauge
      // coordinates here stay below 1000.
      EXPECT_EQ(gx * 1000 + gy, c.gx * 1000 + c.gy) << c.wx << "," << c.wy;
    }
    // The same point is also tried against the bridge, so none of these points may land on both
    // gauges.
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
  // Right with the flag clear turns 1 degree and wraps past 360, taking 359.5 to 0.5. Left with
  // the flag set turns 10 degrees and wraps below 0, taking 0.5 to 350.5. The track follows the
  // heading after each turn.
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
  // Speed starts at 0 and Down cannot take it negative; 70 Up presses are enough to reach the
  // maximum and stop there.
  ApplyKey(TrainerKey::Down, false, &a, &run);
  EXPECT_EQ(a.ground_speed_kt, 0);
  for (int i = 0; i < 70; ++i) ApplyKey(TrainerKey::Up, false, &a, &run);
  EXPECT_EQ(a.ground_speed_kt, kMaxGroundSpeedKt);
  // One PageUp without the flag climbs 100 ft and leaves the ground; PageDown with the flag
  // returns to 0 ft, which counts as on the ground.
  ApplyKey(TrainerKey::PageUp, false, &a, &run);
  EXPECT_EQ(a.altitude_ft, 100);
  EXPECT_FALSE(a.on_ground);
  ApplyKey(TrainerKey::PageDown, true, &a, &run);
  EXPECT_EQ(a.altitude_ft, 0);
  EXPECT_TRUE(a.on_ground);
  // 50 flagged climbs are enough to reach the altitude ceiling and be held there.
  for (int i = 0; i < 50; ++i) ApplyKey(TrainerKey::PageUp, true, &a, &run);
  EXPECT_EQ(a.altitude_ft, kMaxAltitudeFt);
}

TEST(FlightControls, AutopilotCouplingFollowsTheMenuEntry) {
  host::Aircraft a;
  RunState run;
  // The key returns the menu action and sets both the run's coupling and the aircraft's follow
  // flag.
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
  // After a 1000 ms step at 100 kt the track is still 0, which shows the stale heading of 90 kept
  // from before the uncoupling was not steered to.
  host::FlyStep(&a, 1000);
  EXPECT_EQ(a.track_deg, 0);
}

TEST(FlightControls, TimeFactorsPauseAndActions) {
  host::Aircraft a;
  RunState run;
  struct Case { TrainerKey key; uint64_t ms; };
  // The virtual time per frame is the 50 ms frame times the factor: 200, then 800, then back to
  // 50.
  for (const Case& c : std::vector<Case>{{TrainerKey::TimeX4, 200},
                                         {TrainerKey::TimeX16, 800},
                                         {TrainerKey::TimeX1, 50}}) {
    ApplyKey(c.key, false, &a, &run);
    EXPECT_EQ(VirtualMsPerFrame(run, 50), c.ms);
  }
  // Pause toggles, so two presses leave the run unpaused.
  ApplyKey(TrainerKey::Pause, false, &a, &run);
  EXPECT_TRUE(run.paused);
  ApplyKey(TrainerKey::Pause, false, &a, &run);
  EXPECT_FALSE(run.paused);
  // Power, hide/show, import and quit return actions for the caller to carry out; Power also
  // leaves the panel unpowered.
  EXPECT_EQ(ApplyKey(TrainerKey::Power, false, &a, &run), KeyAction::TogglePower);
  EXPECT_FALSE(run.panel_power);
  EXPECT_EQ(ApplyKey(TrainerKey::HideShow, false, &a, &run), KeyAction::MenuHideShow);
  EXPECT_EQ(ApplyKey(TrainerKey::ImportPlan, false, &a, &run), KeyAction::MenuImportPlan);
  EXPECT_EQ(ApplyKey(TrainerKey::Quit, false, &a, &run), KeyAction::Quit);
}

TEST(TrainerOptions, Parsing) {
  struct Case { std::vector<const char*> args; bool ok; std::string sim; int scale; };
  // Scales 1 and 4 are accepted while 0, 5 and "2x" are refused, so trailing characters count as
  // an error. An option missing its value, an empty --sim and an unknown option are refused too.
  // Without --scale the default applies.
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
      {{"t", "--plan"}, false, "", 0},
  };
  for (const Case& c : cases) {
    Options o;
    std::string error;
    bool ok = ParseOptions(static_cast<int>(c.args.size()), c.args.data(), &o, &error);
    // The last argument labels a failing case.
    EXPECT_EQ(ok, c.ok) << c.args.back();
    if (ok) {
      EXPECT_EQ(o.sim, c.sim);
      EXPECT_EQ(o.scale, c.scale);
    } else {
      // Every refusal must come with a message.
      EXPECT_FALSE(error.empty());
    }
  }
}

TEST(TrainerOptions, PlanAndHelp) {
  // -h is taken as help alongside --plan and its file.
  const char* args[] = {"t", "--plan", "route.pln", "-h"};
  Options o;
  std::string error;
  ASSERT_TRUE(ParseOptions(4, args, &o, &error)) << error;
  EXPECT_EQ(o.plan, "route.pln");
  EXPECT_TRUE(o.help);
  // The help names every option and lives within 78 columns of plain ASCII.
  std::string help = HelpText();
  for (const char* word : {"--sim", "--scale", "--plan", "--modules", "--shots", "--help", "F1",
                           "Ctrl+Q", "ENT", "CLR"})
    EXPECT_NE(help.find(word), std::string::npos) << word;
  // Splits the help at newlines and holds each line, the last one included, to 78 characters.
  size_t start = 0;
  while (start < help.size()) {
    size_t end = help.find('\n', start);
    if (end == std::string::npos) end = help.size();
    EXPECT_LE(end - start, 78u) << help.substr(start, end - start);
    start = end + 1;
  }
  // Only characters 32 to 126 and newlines are allowed, so no tabs, carriage returns or degree
  // signs.
  for (char c : help) EXPECT_TRUE(c == '\n' || (c >= 32 && c < 127));
}

// Screens as the navigator publishes them: the FPL page typing into line 4 (column 4 in
// blinking inverse), and the APT page with its cursor on the ident's first cell (inverse).
ScreenCells Screen(std::vector<std::string> chars, std::vector<std::string> attrs) {
  // Each line of the screen has a string of characters and a string of attributes, cell for cell.
  return ScreenCells{std::move(chars), std::move(attrs)};
}

TEST(IdentTyping, StepsTheShorterWayRoundTheRing) {
  // Seven rows of 23 cells each; '.' is a plain attribute.
  const std::string blank(23, ' '), plain(23, '.');
  // The FPL screen types at column 4 of the fourth row, marked 'X'; its last row also holds four
  // inverse cells.
  auto fpl = [&](char typed) {
    std::string row = "  4:" + std::string(1, typed) + "       UUEE      ";
    row.resize(23, ' ');
    return Screen({blank, blank, blank, row, blank, blank, blank},
                  {plain, plain, plain, "....X" + std::string(18, '.'), plain, plain, "......IIII" + std::string(13, '.')});
  };
  // The APT screen has its inverse cursor at column 12 of the first row, where the ident's first
  // letter shows.
  auto apt = [&](char shown) {
    std::string row = "            " + std::string(1, shown) + "UEE       ";
    row.resize(23, ' ');
    return Screen({row, blank, blank, blank, blank, blank, blank},
                  {"............I" + std::string(10, '.'), plain, plain, plain, plain, plain,
                   "..................IIII."});
  };
  // inner is the expected step round the ring: 1 forward, -1 back, and 0 when no step is needed or
  // the window is None.
  struct Case { const char* name; ScreenCells screen; char wanted; TypingWindow window; int inner; };
  const std::vector<Case> cases = {
      {"blank, A: one step forward", fpl(' '), 'A', TypingWindow::Left, 1},
      {"blank, 9: one step back", fpl(' '), '9', TypingWindow::Left, -1},
      {"dash, 8: back (9, 8)", fpl('-'), '8', TypingWindow::Left, -1},
      {"A to C forward", fpl('A'), 'c', TypingWindow::Left, 1},
      {"A to 9 back (one step round)", fpl('A'), '9', TypingWindow::Left, -1},
      {"Z to 0 forward (letters then digits)", fpl('Z'), '0', TypingWindow::Left, 1},
      {"there already", fpl('Q'), 'Q', TypingWindow::Left, 0},
      {"right window", apt('U'), 'W', TypingWindow::Right, 1},
      {"a proposal blinking whole: one step starts the typing, even on the wanted letter",
       Screen({blank, blank, "  UUEE" + std::string(17, ' '), blank, blank, blank, blank},
              {plain, plain, "..XXXXX" + std::string(16, '.'), plain, plain, plain, plain}),
       'U', TypingWindow::Left, 1},
      {"typing under way: the blinking cell before the rest of the inverse line",
       Screen({blank, blank, "  AC" + std::string(19, ' '), blank, blank, blank, blank},
              {plain, plain, "..XIIII" + std::string(16, '.'), plain, plain, plain, plain}),
       'A', TypingWindow::Left, 0},
      {"not an ident character", fpl('A'), '*', TypingWindow::None, 0},
      {"no cursor on the page rows", Screen({blank}, {plain}), 'A', TypingWindow::None, 0},
  };
  // The cases include a lower-case wanted letter, 'c', matching its upper-case form, and show that
  // a character outside the ring or a screen with no cursor gives no window.
  for (const Case& c : cases) {
    TypingStep s = NextTypingStep(c.screen, c.wanted);
    EXPECT_EQ(s.window, c.window) << c.name;
    EXPECT_EQ(s.inner, c.inner) << c.name;
  }
}

TEST(PlanFile, ReadsTheSimulatorsWaypointLines) {
  // Lines end in CR LF. Each waypoint line has the ident as its second field and the latitude and
  // longitude as its sixth and seventh, written as hemisphere, degrees, '*', minutes and a quote.
  const std::string pln =
      "[flightplan]\r\n"
      "title=UUEE to UUWW\r\n"
      "departure_id=UUEE, N55* 58.36', E37* 24.88', +000630.00\r\n"
      "waypoint.0=, UUEE, , UUEE, A, N55* 58.36', E37* 24.88', +000630.00,\r\n"
      "waypoint.1=UU, BW, , BW, V, N56* 17.75', E37* 6.13', +000000.00,\r\n"
      "waypoint.2=, SOUTH, , SOUTH, U, S12* 30.00', W045* 15.00', +000000.00,\r\n"
      "waypoint.4=, SKIPPED, , X, I, N1* 0', E1* 0', +0,\r\n";
  std::vector<host::GpsWaypoint> w;
  std::string error;
  ASSERT_TRUE(ParsePlanFile(pln, &w, &error)) << error;
  ASSERT_EQ(w.size(), 3u);  // waypoint.3 is missing: the route ends there
  EXPECT_EQ(w[0].ident, "UUEE");
  // Degrees and minutes combine as degrees + minutes / 60, and S or W makes the value negative.
  EXPECT_NEAR(w[0].lat, 55 + 58.36 / 60, 1e-9);
  EXPECT_NEAR(w[0].lon, 37 + 24.88 / 60, 1e-9);
  EXPECT_EQ(w[1].ident, "BW");
  EXPECT_NEAR(w[1].lon, 37 + 6.13 / 60, 1e-9);
  EXPECT_NEAR(w[2].lat, -(12 + 30.0 / 60), 1e-9);
  EXPECT_NEAR(w[2].lon, -(45 + 15.0 / 60), 1e-9);

  struct Bad { const char* name; std::string text; };
  // Each bad text must be refused with a message: a latitude above 90, minutes of 60, an east/west
  // letter on a latitude, too few fields, an empty ident, a non-number, and texts with no
  // [flightplan] section.
  const std::vector<Bad> bad = {
      {"empty", ""},
      {"other section only", "[other]\nwaypoint.0=, A, , A, A, N1* 0', E1* 0', +0,\n"},
      {"latitude beyond 90", "[flightplan]\nwaypoint.0=, A, , A, A, N91* 0', E1* 0', +0,\n"},
      {"minutes of 60", "[flightplan]\nwaypoint.0=, A, , A, A, N1* 60', E1* 0', +0,\n"},
      {"east for a latitude", "[flightplan]\nwaypoint.0=, A, , A, A, E1* 0', E1* 0', +0,\n"},
      {"too few fields", "[flightplan]\nwaypoint.0=, A, , A\n"},
      {"no ident", "[flightplan]\nwaypoint.0=, , , A, A, N1* 0', E1* 0', +0,\n"},
      {"not a number", "[flightplan]\nwaypoint.0=, A, , A, A, Nx* 0', E1* 0', +0,\n"},
  };
  for (const Bad& b : bad) {
    std::vector<host::GpsWaypoint> none;
    std::string message;
    EXPECT_FALSE(ParsePlanFile(b.text, &none, &message)) << b.name;
    EXPECT_FALSE(message.empty()) << b.name;
  }
}

TEST(StatusText, Coordinates) {
  struct Case { double deg; bool lat; const char* text; };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Latitudes take N/S and two degree digits, longitudes E/W and three, with minutes to two
  // decimals; 59.99999999 rounds to 60.00 minutes, which carries into the degrees. Latitude 91 and
  // a NaN longitude print dashes as wide as the hemisphere letter and degree digits they replace,
  // while 180 is still a valid longitude.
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
  // Track 359.7 rounds to 360 and shows as 000; the run adds x4, AP while coupled and PAUSED while
  // paused, with two spaces between fields.
  run.time_factor = 4;
  run.ap_coupled = true;
  run.paused = true;
  EXPECT_EQ(StatusText(a, run),
            "N55°58.36' E037°24.88'  GS 120 kt  TRK 000°  ALT 3000 ft  x4  AP  PAUSED");
}

}  // namespace
}  // namespace trainer
