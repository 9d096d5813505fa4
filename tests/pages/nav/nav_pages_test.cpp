// NAV 1-4 rows as the pilot reads them: flag and dashes without a leg, distances either side of
// 100 NM, cross-track sides, the ETE cap, dashes below 3 knots, combined NAV 1, and VNAV's rows.
#include <string>

#include "display/screen_buffer.h"
#include "guidance/guidance_fixture.h"
#include "guidance/route_internal.h"
#include "pages/nav/nav_page_rows.h"

namespace guidance_test {
namespace {

// Reads columns first to last inclusive, so the default 0-10 gives the left window's eleven cells
// and 12-22 the right window's.
std::string Row(int row, int first = 0, int last = 10) {
  char text[32];
  ReadText(row, first, last, text);
  return text;
}
const std::string kDeg(1, static_cast<char>(176));

class NavPagesTest : public GuidanceTest {
 protected:
  void SetUp() override {
    GuidanceTest::SetUp();
    ClearScreen();
    // The screen is cleared first so that no cell drawn by an earlier test can satisfy an expected
    // row.
    LoadPoints({{"AAA", 55.0, 37.0}, {"BBB", 55.0, 38.0}});
  }
  // An active leg AAA > BBB whose figures the test sets.
  static ActiveLeg& Leg() {
    // Sets only the route's active flags and the AAA > BBB end points; distance, bearing and the
    // other figures keep whatever a previous loop pass or case left, so each case sets the ones it
    // checks.
    RouteState& r = MutableRoute();
    r.active = 1;
    r.plan_flag = 1;
    r.leg.from_waypoint = Int("AAA");
    r.leg.to_waypoint = Int("BBB");
    r.leg.to_lat = 55.0;
    r.leg.to_lon = 38.0;
    r.leg.to_flag = 1;
    return r.leg;
  }
  static void Draw(int page, const AircraftFix& a, PageWindow w = kWindowLeft) {
    // An empty cursor view, so no field is drawn under a cursor.
    DrawNavPage(w, page, a, NavCursorView{});
  }
};

// Without a leg, and with a leg but a present position that is no position (latitude 1e12):
// the FLAG and dashes, never the last leg's figures.
TEST_F(NavPagesTest, WithoutALegOrAPositionNav1FlagsAndNav3ShowsDashes) {
  for (bool with_leg : {false, true}) {
    SCOPED_TRACE(with_leg ? "leg, impossible position" : "no leg");
    AircraftFix a = Aircraft(55, 37, 90, 120);
    if (with_leg) {
      ActiveLeg& leg = Leg();
      leg.distance_nm = 12.3;
      leg.bearing = 90;
      AircraftFix raw = a;
      // The impossible latitude goes through SanitizeFix, and the page must then treat the fix as
      // no position even though the leg still holds 12.3 NM.
      raw.lat = 1e12;
      a = SanitizeFix(raw);
    }
    Draw(1, a);
    EXPECT_EQ(Row(0), "           ");
    EXPECT_EQ(Row(1), "++F L A G++");
    // Masked so that only the inverse bit of the FLAG row's attribute is checked.
    EXPECT_EQ(GetAttr(1, 2) & kAttrInverse, kAttrInverse);
    EXPECT_EQ(Row(2), "DIS  --.-NM");
    EXPECT_EQ(Row(3), "GS    120KT");
    EXPECT_EQ(Row(4), "ETE   --:--");
    EXPECT_EQ(Row(5), "BRG    ---" + kDeg);
    Draw(3, a);
    EXPECT_EQ(Row(1), "DTK    ---" + kDeg);
    EXPECT_EQ(Row(3), "FLY  --.-NM");
  }
}

TEST_F(NavPagesTest, DistanceCrossTrackAndTimeRows) {
  // Distance is cut, not rounded (99.96 shows 99.9), and from 100 NM it loses its decimal.
  // Cross-track -0.35 flies R, 120.7 flies L. ETE 1.5 h is 1:30, 123 h caps at 99:00, and 0.25 h
  // is 0:15 at 3 knots but dashes at 2.
  struct Case {
    double distance, xtk, ete_h, knots;
    const char *dis, *fly, *ete;
  } cases[] = {
      {99.96, -0.35, 1.5, 120, "DIS  99.9NM", "FLY R 0.3NM", "ETE    1:30"},
      {100.0, 120.7, 123.0, 120, "DIS   100NM", "FLY L 120NM", "ETE   99:00"},
      {5.0, 0.0, 1.0, 2, "DIS   5.0NM", "FLY L 0.0NM", "ETE   --:--"},  // below 3 knots
      {5.0, 0.0, 0.25, 3, "DIS   5.0NM", "FLY L 0.0NM", "ETE    0:15"},
  };
  for (const Case& c : cases) {
    ActiveLeg& leg = Leg();
    leg.distance_nm = c.distance;
    leg.cross_track_nm = c.xtk;
    leg.ete_h = c.ete_h;
    // Bearing is rounded, unlike distance: 123.6 shows as 124.
    leg.bearing = 123.6;
    AircraftFix a = Aircraft(55, 37.5, 90, c.knots);
    Draw(1, a);
    EXPECT_EQ(Row(0), "AAA  >BBB  ");
    EXPECT_EQ(Row(2), c.dis);
    EXPECT_EQ(Row(4), c.ete);
    EXPECT_EQ(Row(5), "BRG    124" + kDeg);
    Draw(3, a);
    EXPECT_EQ(Row(3), c.fly);
    EXPECT_EQ(Row(2), c.knots < 3 ? "TK     ---" + kDeg : "TK     090" + kDeg);
  }
}

TEST_F(NavPagesTest, ADirectToShowsItsSymbolAndCombinedNav1SpansTheScreen) {
  ActiveLeg& leg = Leg();
  // With no from waypoint and kind kLegFromLegMode, the \x01 symbol takes the from ident's place.
  leg.from_waypoint = nullptr;
  leg.kind = kLegFromLegMode;
  leg.distance_nm = 12.34;
  leg.ete_h = 0.1;
  leg.bearing = 90.0;
  AircraftFix a = Aircraft(55, 37.5, 90, 250);
  Draw(1, a);
  EXPECT_EQ(Row(0), std::string("    \x01>BBB  "));
  DrawCombinedNav1(a);
  EXPECT_EQ(Row(0, 0, 22), std::string("          \x01>BBB        "));
  // 12.34 NM shows as 12.3 and ETE 0.1 h as 0:06.
  EXPECT_EQ(Row(3, 0, 22), "DIS  12.3NM   ETE  0:06");
  EXPECT_EQ(Row(4, 0, 22), "GS    250KT   BRG  090" + kDeg);
  EXPECT_EQ(Row(6, 0, 4), "NAV 1");
  EXPECT_EQ(Row(6, 18, 22), "NAV 1");
}

TEST_F(NavPagesTest, ValuesBeyondTheirFieldsStayInsideTheWindow) {
  // 1500 knots and 120000 ft overflow their fields; the caps 999 and 99999 keep column 11 blank.
  AircraftFix a = Aircraft(55, 37, 90, 1500, 120000);
  Draw(1, a);
  EXPECT_EQ(Row(3, 0, 11), "GS    999KT ");
  Draw(4, a);
  EXPECT_EQ(Row(2, 0, 11), "IND 99999FT ");
}

TEST_F(NavPagesTest, Nav4ShowsTheCountdownOfTheWorkedExample) {
  SetPlan(0, {"AAA", "BBB"});
  // 30 NM before BBB (eastbound along 55 N), 10000 ft, 250 kt.
  double nm_per_deg_lon = 6370.1448204 * kPi / 180.0 * 0.5399568040118174 * std::cos(55.0 * kPi / 180.0);
  AircraftFix a = Aircraft(55.0, 38.0 - 30.0 / nm_per_deg_lon, 90, 250, 10000);
  // The order matters: Step builds the leg that the VNAV settings use, and VerticalNavStepFor
  // computes the countdown that Draw shows.
  Step(a);
  SetVnavSelectedAltitude(5000, a);
  SetVnavOffset(5, a);
  SetVnavAngle(3.0, a);
  VerticalNavStepFor(a);
  Draw(4, a, kWindowRight);
  // Consistent with a 5000 ft descent at 3 degrees needing about 15.7 NM, so it begins 5 + 15.7 NM
  // before BBB, about 9.3 NM ahead, which is roughly 134 s at 250 kt, shown as 2:13.
  EXPECT_EQ(Row(0, 12, 22), "VNV IN 2:13");
  EXPECT_EQ(Row(2, 12, 22), "IND 10000FT");
  EXPECT_EQ(Row(3, 12, 22), "SEL:05000FT");
  EXPECT_EQ(Row(4, 12, 22), "BBB  :-05NM");
  EXPECT_EQ(Row(5, 12, 22), "ANGLE:-3.0" + kDeg);
  EXPECT_EQ(Row(6, 18, 22), "NAV 4");
}

}  // namespace
}  // namespace guidance_test
