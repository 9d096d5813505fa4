// The SET pages driven through their event function: page turning with the capture of the
// controls, the SET 0 rebuild only on the ground and stopped, and the SET 3 minimum runway
// length with its effect on the nearest airports.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/build_folder.h"
#include "core/device_state.h"
#include "core/key_event.h"
#include "display/screen_buffer.h"
#include "guidance/nav_math.h"
#include "navdb/database.h"
#include "navdb/database_loader.h"
#include "navdb/nearest.h"
#include "pages/setup/self_test_page.h"
#include "pages/setup/set_pages.h"
#include "runtime/control_capture.h"
#include "runtime/event_loop.h"
#include "runtime/step_aircraft.h"
#include "runtime/page_groups.h"
#include "runtime/runtime_reset.h"
#include "runtime/status_line.h"

namespace {

std::string Row(int r) {
  char text[kScreenColumns + 2];
  ReadText(r, 0, kScreenColumns - 1, text);
  return text;
}

// Publishes the aircraft as the simulator link would and lets the worker take it for its step.
void Place(double lat, double lon, double gs_kt, int on_ground) {
  AircraftSnapshot a = LatestAircraftSnapshot();
  a.latitude_raw = lat / kSimLatToDeg;
  a.longitude_raw = lon / kSimLonToDeg;
  a.velocity_north = gs_kt * 1.852 / 3.6 / 0.3048;  // feet per second
  a.velocity_east = 0;
  a.on_ground = on_ground;
  PublishAircraftSnapshot(a);
  TakeStepAircraft();
}

class SetPagesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { CreateScreenLock(); }
  void SetUp() override {
    ResetRuntimeState();
    SetLayoutMode(kLayoutSplit);
    ClearScreen();
    Place(55.9, 37.4, 0, 1);
    SetPageHandler(kEventInitialise);
  }
  void TearDown() override {
    UnloadDatabase();
    ReleaseControls();
  }
  int Send(int code) { return SetPageHandler(code); }
  BuildFolder sim;
};

TEST_F(SetPagesTest, InnerKnobTurnsPagesWithCaptureOnSet0) {
  EXPECT_EQ(SetPageNumber(), 1);
  Send(kKeyLeftInnerBack);
  EXPECT_EQ(SetPageNumber(), 0);
  EXPECT_TRUE(ControlsCaptured());
  EXPECT_EQ(CapturingPage(), kLeftSet);
  EXPECT_EQ(LayoutMode(), kLayoutFull);
  EXPECT_TRUE(SetPageWantsClearCentre());
  Send(kEventTick);
  EXPECT_EQ(Row(3), "   O N   G R O U N D   ");
  Send(kKeyLeftInnerBack);
  EXPECT_EQ(SetPageNumber(), 3);
  EXPECT_FALSE(ControlsCaptured());
  EXPECT_EQ(LayoutMode(), kLayoutSplit);
  // The screen cleared on release; the right window's page is drawn again at once.
  EXPECT_EQ(Row(3).substr(0, 12), std::string(12, ' '));
  Send(kKeyLeftInnerForward);
  EXPECT_EQ(SetPageNumber(), 0);
  EXPECT_TRUE(ControlsCaptured());
  Send(kKeyLeftInnerForward);
  EXPECT_EQ(SetPageNumber(), 1);
  EXPECT_FALSE(ControlsCaptured());
  EXPECT_EQ(LayoutMode(), kLayoutSplit);
}

TEST_F(SetPagesTest, Set0CursorOnlyOnTheGroundAndStopped) {
  Send(kKeyLeftInnerBack);
  struct Case {
    const char* name;
    double gs;
    int on_ground;
  } refused[] = {{"airborne", 0, 0}, {"rolling 1 kt", 1, 1}, {"fast", 120, 0}};
  for (const Case& c : refused) {
    Place(55.9, 37.4, c.gs, c.on_ground);
    Send(kKeyLeftCursor);
    Send(kEventTick);
    EXPECT_EQ(Row(3), "   O N   G R O U N D   ") << c.name;
    EXPECT_FALSE(EntPromptOn()) << c.name;
  }
  Place(55.9, 37.4, 0.4, 1);  // rounds to 0 kt
  Send(kKeyLeftCursor);
  Send(kEventTick);
  EXPECT_EQ(Row(3), "  UPDATE PUBLISHED DB  ");
  EXPECT_EQ(GetAttr(3, 2), kAttrBlinkInverse);
  EXPECT_EQ(Row(6).substr(0, 5), " CRSR");
  EXPECT_EQ(GetAttr(6, 0), 0u);
  EXPECT_EQ(GetAttr(6, 1), kAttrInverse);
  EXPECT_TRUE(EntPromptOn());
  Send(kKeyLeftCursor);  // off again before ENT: disarmed
  EXPECT_FALSE(EntPromptOn());
  Send(kEventTick);
  EXPECT_EQ(Row(3), "   O N   G R O U N D   ");
}

TEST_F(SetPagesTest, GroundSpeedRoundsAsOnEveryOtherPage) {
  // Whole knots are km/h divided by 1.852 held in single precision (1.8519999980926514), then
  // rounded half up: a speed of exactly n.5 kt shows n + 1, as the guidance and NAV pages show it.
  struct Case {
    double kt;
    const char* shown;
  } cases[] = {{2.5, "  3 KT"}, {13.5, " 14 KT"}, {14.5, " 15 KT"}, {120.5, "121 KT"},
               {13.4, " 13 KT"}, {0.4999999999, "  1 KT"}};
  for (const Case& c : cases) {
    Place(55.9, 37.4, c.kt, 1);
    Send(kEventTick);
    EXPECT_EQ(Row(4).substr(0, 6), c.shown) << c.kt;
  }
  // SET 0 takes "stopped" from the same whole knots: what SET 1 shows as 1 kt is rolling.
  Send(kKeyLeftInnerBack);
  Send(kKeyLeftCursor);
  Send(kEventTick);
  EXPECT_FALSE(EntPromptOn());
  EXPECT_EQ(Row(3), "   O N   G R O U N D   ");
}

TEST_F(SetPagesTest, Set0EntRebuildsAndAcknowledges) {
  sim.Describe(R"(
bgl A/Scenery/N.BGL
ndb ident=MO lat=55.25 lon=37.125 freq=368000
scenerycfg scenery.cfg
area n=1 local=A
area n=2 local=A
)");
  Send(kKeyLeftInnerBack);
  Send(kKeyLeftCursor);
  std::vector<std::string> progress;
  sim.RunAsWorker([] { SetPageHandler(kKeyEnt); }, &progress);
  ASSERT_GE(progress.size(), 2u);
  EXPECT_EQ(progress[0], "   0 PERCENT COMPLETE  ");
  EXPECT_EQ(progress[1], "  50 PERCENT COMPLETE  ");
  EXPECT_EQ(Row(3), "  UPDATE PUBLISHED DB  ");
  EXPECT_EQ(Row(4), "       COMPLITED       ");
  EXPECT_EQ(Row(5), "      ACKNOWLEDGE?     ");
  EXPECT_EQ(GetAttr(5, 6), kAttrBlinkInverse);
  EXPECT_EQ(GetAttr(5, 18), 0u);
  EXPECT_TRUE(EntPromptOn());
  EXPECT_NE(sim.Database("QXD_NDB.DAT").find("00000002\r\n"), std::string::npos);
  Send(kKeyEnt);
  EXPECT_FALSE(EntPromptOn());
  Send(kEventTick);
  EXPECT_EQ(Row(3), "   O N   G R O U N D   ");
  EXPECT_TRUE(ControlsCaptured());  // still on SET 0
}

TEST_F(SetPagesTest, Set0RebuildNamesADiscAreaItCouldNotRead) {
  sim.Describe(R"(
bgl A/Scenery/N.BGL
ndb ident=MO lat=55.25 lon=37.125 freq=368000
scenerycfg scenery.cfg
area n=1 local=A
area n=2 remote=[FS_DISC4]\MISSING.CAB
)");
  sim.Write("qx_orlex.cnf", "[ORLEX]\r\nCDPATH=" + sim.host() + "/CD\r\n");
  Send(kKeyLeftInnerBack);
  Send(kKeyLeftCursor);
  sim.RunAsWorker([] { SetPageHandler(kKeyEnt); });
  EXPECT_EQ(Row(2), " DISC AREA 002 NOT READ");
  EXPECT_EQ(Row(4), "       COMPLITED       ");  // what was read is published all the same
  EXPECT_NE(sim.Database("QXD_NDB.DAT").find("ICAO_ID=[MO]"), std::string::npos);
  Send(kEventTick);
  EXPECT_EQ(Row(2), " DISC AREA 002 NOT READ");  // until acknowledged
  Send(kKeyEnt);
  Send(kEventTick);
  EXPECT_EQ(Row(2), std::string(23, ' '));
}

// With a navigation data folder set, the armed rebuild offers the choice of source on row 4
// (the inner knob turns it, the settings file keeps it); the database's source and cycle then
// stand on row 2 of SET 0 and on the warm-up screen, until a scenery build replaces the files.
TEST_F(SetPagesTest, Set0ChoosesTheSourceAndShowsTheDatabaseCycle) {
  sim.Describe(R"(
bgl A/Scenery/N.BGL
ndb ident=MO lat=55.25 lon=37.125 freq=368000
scenerycfg scenery.cfg
area n=1 local=A
)");
  sim.Write("navdata/nav.dat", "I\n810 Version - data cycle 2013.10\n"
            "2 50.0 14.0 1000 396 50 0.0 PR PRAHA NDB\n99\n");
  sim.Write("qx_orlex.cnf", "[ORVANT]\r\nNAVDATA=" + sim.host() + "/navdata\r\n");
  Send(kKeyLeftInnerBack);
  Send(kKeyLeftCursor);
  Send(kEventTick);
  EXPECT_EQ(Row(4), "    FROM: NAVDATA      ");
  EXPECT_EQ(GetAttr(4, 10), kAttrInverse);
  sim.RunAsWorker([] { SetPageHandler(kKeyEnt); });
  EXPECT_NE(sim.Database("QXD_NDB.DAT").find("ICAO_ID=[PR]"), std::string::npos);
  Send(kKeyEnt);
  Send(kEventTick);
  EXPECT_EQ(Row(2), " NAVDATA CYCLE 2013.10 ");
  ShowWarmUpScreen();
  EXPECT_EQ(Row(3), " NAVDATA CYCLE 2013.10 ");

  // The scenery chosen instead: kept in the settings, read by the next rebuild.
  Send(kKeyLeftCursor);
  Send(kKeyLeftInnerForward);
  Send(kEventTick);
  EXPECT_EQ(Row(4), "    FROM: SCENERY      ");
  EXPECT_NE(sim.Read("qx_orlex.cnf").find("NAVDATAUSE=0"), std::string::npos);
  sim.RunAsWorker([] { SetPageHandler(kKeyEnt); });
  EXPECT_NE(sim.Database("QXD_NDB.DAT").find("ICAO_ID=[MO]"), std::string::npos);
  Send(kKeyEnt);
  Send(kEventTick);
  EXPECT_EQ(Row(2), std::string(23, ' '));
  ShowWarmUpScreen();
  EXPECT_EQ(Row(3), std::string(23, ' '));
}

TEST_F(SetPagesTest, Set3MinimumLengthLimitsAndSurface) {
  Send(kKeyLeftInnerForward);
  Send(kKeyLeftInnerForward);
  ASSERT_EQ(SetPageNumber(), 3);
  EXPECT_EQ(g_set_page_mask, 0x18380u);
  Send(kKeyLeftCursor);
  EXPECT_EQ(g_set_page_mask, 0x1B380u);
  Send(kKeyLeftInnerForward);  // above 5000: stays
  EXPECT_EQ(NearestMinRunwayFeet(), 5000);
  for (int i = 0; i < 5; ++i) Send(kKeyLeftInnerBack);
  EXPECT_EQ(NearestMinRunwayFeet(), 4500);
  Send(kEventTick);
  EXPECT_EQ(Row(3).substr(0, 11), "      4500'");
  EXPECT_EQ(GetAttr(3, 5), 0u);
  EXPECT_EQ(GetAttr(3, 6), kAttrInverse);
  EXPECT_EQ(GetAttr(3, 9), kAttrInverse);
  EXPECT_EQ(GetAttr(3, 10), 0u);
  for (int i = 0; i < 60; ++i) Send(kKeyLeftInnerBack);
  EXPECT_EQ(NearestMinRunwayFeet(), 1000);
  Send(kKeyLeftOuterForward);  // to the surface field: the inner knob changes nothing there
  Send(kKeyLeftInnerForward);
  EXPECT_EQ(NearestMinRunwayFeet(), 1000);
  Send(kEventTick);
  EXPECT_EQ(Row(5).substr(0, 11), "        HRD");
  EXPECT_EQ(GetAttr(5, 0), kAttrInverse);
  EXPECT_EQ(GetAttr(3, 6), 0u);
  Send(kKeyLeftCursor);
  EXPECT_EQ(g_set_page_mask, 0x18380u);
  Send(kEventTick);
  EXPECT_EQ(Row(6).substr(0, 5), "SET 3");
  SetPageHandler(kEventInitialise);  // every power-up starts at 5000 ft again
  EXPECT_EQ(NearestMinRunwayFeet(), 5000);
}

// An airport whose longest runway is 914 m (2998.8 ft) is near at 2900 ft and not at 3000 ft.
TEST_F(SetPagesTest, Set3LengthDecidesTheNearestAirports) {
  sim.Describe(R"(
bgl A/Scenery/A.BGL
airport ident=UUEE lat=55.5 lon=37.25
runway surface=4 pn=7 sn=25 len=914 wid=30 hdg=70
airport ident=UUDD lat=55.4 lon=37.9
runway surface=4 pn=14 sn=32 len=3794 wid=60 hdg=137
scenerycfg scenery.cfg
area n=1 local=A
)");
  ASSERT_TRUE(sim.Build());
  ASSERT_TRUE(LoadDatabase(sim.root().c_str()));
  Place(55.45, 37.5, 0, 1);
  auto nearest = [] {
    ResetNearestThrottle();
    double lat = 0, lon = 0;
    PresentPosition(StepAircraft(), &lat, &lon);
    RefreshNearest(lat, lon, AircraftVariation(StepAircraft()));
    std::string idents;
    for (int i = 0; i < g_nav_db.nearest_airport.count; ++i) {
      const AirportRecord& w = g_nav_db.airports[g_nav_db.nearest_airport.entries[i].local];
      idents += std::string(w.ident, strnlen(w.ident, sizeof w.ident)) + " ";
    }
    return idents;
  };
  Send(kKeyLeftInnerForward);
  Send(kKeyLeftInnerForward);
  Send(kKeyLeftCursor);
  for (int i = 0; i < 21; ++i) Send(kKeyLeftInnerBack);
  EXPECT_EQ(NearestMinRunwayFeet(), 2900);
  EXPECT_EQ(nearest(), "UUEE UUDD ");
  Send(kKeyLeftInnerForward);
  EXPECT_EQ(NearestMinRunwayFeet(), 3000);
  EXPECT_EQ(nearest(), "UUDD ");
}

}  // namespace
