// What the moving map and the CDI read from the route: FPL 0's points (an entry without a
// waypoint left out, the active index moved with it), the active leg, the next waypoint and the
// Direct-To line, and the deviation the guidance step publishes each step.
#include <cmath>
#include <cstring>

#include "display/map_model.h"
#include "display/overlay_inputs.h"
#include "guidance/guidance_fixture.h"
#include "guidance/route_internal.h"
#include "pages/nav/nav5_page.h"

namespace guidance_test {
namespace {

constexpr double kLegLat = 55.0;
constexpr double kOffsetDeg = 0.05;  // north of the eastbound leg: about 3 NM left of course

// Cross-track (NM, positive right) at longitude 37.5 of the eastbound great circle from 37 to
// 38 E along 55 N: the circle is farthest north there, at tan(lat) = tan(55) / cos(0.5), and a
// degree of latitude is 60 NM.
double ExpectedCrossTrack(double lat) {
  const double mid = std::atan(std::tan(kLegLat * kPi / 180.0) / std::cos(0.5 * kPi / 180.0));
  return (mid * 180.0 / kPi - lat) * 60.0;
}
constexpr double kTolNm = 0.01;

AircraftSnapshot Snapshot(double lat, double lon, double track_deg, double knots) {
  AircraftSnapshot s{};
  s.latitude_raw = lat / kSimLatToDeg;
  s.longitude_raw = lon / kSimLonToDeg;
  const double v = knots * kFtPerSecPerKnot;
  s.velocity_north = v * std::cos(track_deg * kPi / 180.0);
  s.velocity_east = v * std::sin(track_deg * kPi / 180.0);
  s.heading_true = s.heading_mag = track_deg;
  s.altitude_m = 3000;
  return s;
}

class MapWiringTest : public GuidanceTest {
 protected:
  void SetUp() override {
    GuidanceTest::SetUp();
    LoadPoints({{"AAA", kLegLat, 37.0}, {"BBB", kLegLat, 38.0}, {"CCC", 55.5, 38.5}});
    SetPlan(0, {"AAA", "BBB", "CCC"});
  }
};

TEST_F(MapWiringTest, TheMapReadsFpl0TheActiveLegAndTheNextWaypoint) {
  // An empty entry between AAA and BBB has no position: the map joins AAA to BBB.
  ASSERT_TRUE(InsertEntry(0, 1, kEntryEmpty, nullptr));
  const AircraftSnapshot s = Snapshot(kLegLat + kOffsetDeg, 37.5, 90, 250);
  Step(FixOf(s));
  ASSERT_EQ(ActiveIndex(), 2);  // BBB, third entry of FPL 0
  MapInputs in;
  GatherMapInputs(s, &in);
  ASSERT_EQ(in.point_count, 3);
  EXPECT_STREQ(in.points[0].ident, "AAA");
  EXPECT_STREQ(in.points[1].ident, "BBB");
  EXPECT_STREQ(in.points[2].ident, "CCC");
  EXPECT_EQ(in.points[1].record, Int("BBB"));
  EXPECT_EQ(in.leg_active, 1);
  EXPECT_EQ(in.navigation, kNavFlightPlan);
  EXPECT_EQ(in.active_index, 1);  // BBB's point
  EXPECT_EQ(in.leg_has_start, 1);
  EXPECT_STREQ(in.active.ident, "BBB");
  EXPECT_EQ(in.next_valid, 1);
  EXPECT_STREQ(in.next.ident, "CCC");
  EXPECT_NEAR(in.cross_track_nm, ExpectedCrossTrack(kLegLat + kOffsetDeg), kTolNm);
  EXPECT_NEAR(in.distance_nm, 0.5 * 60 * std::cos(kLegLat * kPi / 180.0), 0.3);
}

TEST_F(MapWiringTest, ADirectToGivesTheMapItsLineFromWhereItStarted) {
  const AircraftSnapshot s = Snapshot(55.2, 37.5, 90, 250);
  Step(FixOf(s));
  ActivateDirectTo(Entry(Int("CCC")), -1, FixOf(s));
  Step(FixOf(s));
  MapInputs in;
  GatherMapInputs(s, &in);
  EXPECT_EQ(in.leg_active, 1);
  EXPECT_EQ(in.leg_has_start, 0);
  EXPECT_EQ(in.navigation, kNavDirectToPlan);  // CCC is in FPL 0
  EXPECT_EQ(in.active_index, 2);
  EXPECT_STREQ(in.active.ident, "CCC");
  EXPECT_NEAR(in.leg_start_lat, 55.2, 1e-6);
  EXPECT_NEAR(in.leg_start_lon, 37.5, 1e-6);
  EXPECT_EQ(in.next_valid, 0);  // CCC is the last point
}

TEST_F(MapWiringTest, TheStepPublishesTheNeedleAndItsFlagWithoutALeg) {
  // North of the leg (left, needle to the right), south of it, and on the parallel.
  for (double lat : {kLegLat + kOffsetDeg, kLegLat - kOffsetDeg, kLegLat}) {
    Step(Aircraft(lat, 37.5, 90, 250));
    const DeviationReading d = CurrentDeviation();
    EXPECT_EQ(d.valid, 1);
    EXPECT_NEAR(d.deviation, ExpectedCrossTrack(lat), kTolNm) << lat;
    EXPECT_EQ(d.full_scale, 5.0);  // en route
    EXPECT_EQ(d.to_from, kDeviationTo);
  }
  // Without a leg the CDI shows its flag.
  SetPlan(0, {});
  ResetGuidance();
  GuidanceStepFor(Aircraft(kLegLat, 37.5, 90, 250));
  EXPECT_EQ(CurrentDeviation().valid, 0);
}


// Beyond 74 N the navigator's bearings are true; the simulator's heading is magnetic with its
// own variation there. The track-up and heading-up map turn by the true track and heading, so a
// station dead ahead is drawn on the nose (true bearing typed: due north along the meridian).
TEST_F(MapWiringTest, BeyondTheVariationModelTheMapTurnsInTheFrameOfItsBearings) {
  AircraftSnapshot s = Snapshot(80.0, 20.0, 0.0, 250);  // northbound along 20 E
  s.variation = 31.8;                                  // the simulator's, east
  s.heading_mag = 360.0 - 31.8;
  MapInputs in;
  GatherMapInputs(s, &in);
  EXPECT_EQ(in.track_display, 360);  // true north (0 shown as 360)
  EXPECT_NEAR(std::fmod(in.heading_mag, 360.0), 0.0, 1e-9);  // true north
  double x = 0, y = 0;
  ASSERT_TRUE(ProjectPoint(in, in.track_display, 81.0, 20.0, &x, &y));  // 60 NM ahead
  EXPECT_NEAR(x, 0.0, 0.01);
  EXPECT_GT(y, 59.0);
}

}  // namespace
}  // namespace guidance_test
