// Degenerate geometry and broken aircraft values: the guidance never produces a value that is
// not a number, never divides by zero, and still gives sensible outputs.
#include <limits>
#include <string>
#include <vector>

#include "guidance/guidance_fixture.h"

namespace guidance_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class DegenerateGeometryTest : public GuidanceTest {
 protected:
  void SetUp() override {
    GuidanceTest::SetUp();
    // ANT1 and ANT2 are antipodal on the equator; DAT1 and DAT2 lie one degree apart across the
    // 180 meridian; GS2 and GS3 share a position; the POL points are near the pole or at it.
    LoadPoints({{"ANT1", 0.0, 0.0}, {"ANT2", 0.0, 180.0}, {"DAT1", 60.0, 179.5},
                {"DAT2", 60.0, -179.5}, {"GS1", 55.0, 37.0}, {"GS2", 55.0, 38.0},
                {"GS3", 55.0, 38.0}, {"GS4", 55.5, 38.5}, {"POL1", 89.0, 0.0},
                {"POL2", 89.0, 180.0}, {"POL3", 90.0, 0.0}});
  }
};

// Checks every published guidance output, the active leg's figures and VNAV's time to start for
// finiteness; what labels any failure.
void ExpectAllFinite(const std::string& what) {
  const GuidanceOutputs& o = g_guidance_outputs;
  for (double v : {o.cross_track_m.load(), o.cross_track_rate_kt.load(), o.track_angle_error_deg.load(),
                   o.heading_to_steer_deg.load(), o.distance_nm.load(), o.bearing_deg.load()})
    EXPECT_TRUE(std::isfinite(v)) << what;
  const ActiveLeg& l = Route().leg;
  for (double v : {l.distance_nm, l.ete_h, l.bearing, l.cross_track_nm, l.desired_track, l.leg_course,
                   l.leg_length_km})
    EXPECT_TRUE(std::isfinite(v)) << what;
  EXPECT_TRUE(std::isfinite(Vnav().time_to_start_s)) << what;
}

TEST_F(DegenerateGeometryTest, TableOfGeometry) {
  struct Case {
    const char* what;
    std::vector<const char*> plan;
    AircraftFix aircraft;
    // The ground speed 0 case expects 89.6, just under east, for the leg GS1 to GS2 along latitude
    // 55.
    double expected_dtk;  // negative: not checked
  } cases[] = {
      {"ground speed 0", {"GS1", "GS2"}, Aircraft(55.0, 37.5, 90, 0), 89.6},
      {"on a waypoint", {"GS1", "GS2", "GS4"}, Aircraft(55.0, 38.0, 90, 250), -1},
      {"identical consecutive waypoints", {"GS1", "GS2", "GS3", "GS4"}, Aircraft(55.0, 37.99, 90, 250), -1},
      {"antipodal leg", {"ANT1", "ANT2"}, Aircraft(0.0, 10.0, 90, 250), -1},
      {"across the 180 meridian", {"DAT1", "DAT2"}, Aircraft(60.0, 179.9, 90, 250), 90.0},
      {"over the pole", {"POL1", "POL2"}, Aircraft(89.5, 0.0, 0, 250), -1},
      {"to the pole itself", {"GS1", "POL3"}, Aircraft(89.999, 0.0, 0, 250), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Guidance, VNAV and plan 0 are all reset, so that no state carries over from the previous
    // case.
    ResetGuidance();
    ResetVnav();
    FlightPlan* p = PlanAt(0);
    std::memset(p, 0, sizeof *p);
    for (const char* id : c.plan) p->entries[p->count++] = Entry(Int(id));
    RecomputeLegFigures(p);
    // Runs three frames of lateral guidance, VNAV arming and the vertical step with the same fix.
    for (int i = 0; i < 3; ++i) {
      Step(c.aircraft);
      ArmVnav(c.aircraft);
      VerticalNavStepFor(c.aircraft);
    }
    EXPECT_TRUE(LegActive());
    EXPECT_EQ(g_guidance_outputs.readiness.load(), 1);
    ExpectAllFinite(c.what);
    if (c.expected_dtk >= 0) {
      // The short way across the meridian: east, not back west round the world.
      EXPECT_NEAR(Route().leg.desired_track, c.expected_dtk, 1.0);
      // One degree of longitude at 60 degrees is about 30 NM, so a distance under 60 NM means the
      // short way was taken.
      EXPECT_LT(Route().leg.distance_nm, 60.0);
    }
  }
}

TEST_F(DegenerateGeometryTest, BrokenAircraftValuesPublishNothingThatIsNotANumber) {
  SetPlan(0, {"GS1", "GS2", "GS4"});
  Step(Aircraft(55.0, 37.5, 90, 250));
  ASSERT_EQ(g_guidance_outputs.readiness.load(), 1);
  struct Case {
    const char* what;
    double lat, lon, vn, ve, heading;
    int ready;
  } cases[] = {
      {"latitude NaN", kNaN, 37.5, 100, 0, 90, 0},
      {"longitude infinite", 55.0, kInf, 100, 0, 90, 0},
      {"latitude beyond the pole", 95.0, 37.5, 100, 0, 90, 0},
      {"velocities NaN", 55.0, 37.5, kNaN, kNaN, 90, 1},
      {"velocity infinite", 55.0, 37.5, kInf, 10, 90, 1},
      {"heading NaN", 55.0, 37.5, 0, 400, kNaN, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AircraftFix raw{};
    raw.lat = c.lat;
    raw.lon = c.lon;
    raw.velocity_north = c.vn;
    raw.velocity_east = c.ve;
    raw.heading_true = raw.heading_mag = c.heading;
    // The altitude is NaN in every case, so VNAV is also stepped with a broken altitude.
    raw.altitude_m = kNaN;
    AircraftFix a = SanitizeFix(raw);
    Step(a);
    VerticalNavStepFor(a);
    EXPECT_EQ(g_guidance_outputs.readiness.load(), c.ready);
    ExpectAllFinite(c.what);
    // A good position again: guidance resumes.
    Step(Aircraft(55.0, 37.5, 90, 250));
    EXPECT_EQ(g_guidance_outputs.readiness.load(), 1);
  }
}

}  // namespace
}  // namespace guidance_test
