// A five-waypoint route flown end to end, the aircraft steered by the published heading to steer
// and turning at a bank-limited rate; every step's distance, bearing and cross-track checked
// against GeographicLib on a sphere of the navigator's radius.
#include <GeographicLib/Geodesic.hpp>

#include <string>
#include <vector>

#include "guidance/guidance_fixture.h"

namespace guidance_test {
namespace {

constexpr double kRadiusM = 6370144.8204;
constexpr double kKmNm = 0.5399568040118174;
constexpr double kKnots = 250;
constexpr double kTurnRateDegPerS = 1.6;

double Wrap180(double a) {
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  return a;
}

class RouteFlightTest : public GuidanceTest {
 protected:
  void SetUp() override {
    GuidanceTest::SetUp();
    LoadPoints({{"AAA", 55.0, 37.0}, {"BBB", 55.3, 37.6}, {"CCC", 55.8, 37.7}, {"DDD", 56.0, 38.3},
                {"EEE", 55.7, 38.9}});
    SetPlan(0, {"AAA", "BBB", "CCC", "DDD", "EEE"});
  }
  const GeographicLib::Geodesic sphere_{kRadiusM, 0};
};

TEST_F(RouteFlightTest, FliesTheRouteSequencingEachTurnBeforeTheWaypoint) {
  // Start 5 NM before AAA on the first leg's line, heading along it.
  double s12, azi_ab, azi2;
  sphere_.Inverse(55.0, 37.0, 55.3, 37.6, s12, azi_ab, azi2);
  double lat, lon, az;
  sphere_.Direct(55.0, 37.0, azi_ab + 180, 5 * 1852.0, lat, lon, az);
  double heading = azi_ab;

  std::vector<std::string> sequence;
  std::vector<double> lead_nm;  // distance to the TO when the desired track jumped
  int steps_since_change = 1000;
  double worst_straight_xtk = 0;
  bool continue_check = true;
  for (int t = 0; t < 40 * 60; ++t) {
    AircraftFix a = Aircraft(lat, lon, heading < 0 ? heading + 360 : heading, kKnots);
    int was_anticipating = Route().anticipating;
    Step(a);
    ASSERT_TRUE(LegActive());
    ASSERT_EQ(NavigationType(), kNavPlan);
    const ActiveLeg& leg = Route().leg;
    std::string to = leg.to_waypoint->ident;
    if (sequence.empty() || sequence.back() != to) {
      sequence.push_back(to);
      steps_since_change = 0;
    }
    ++steps_since_change;
    if (!was_anticipating && Route().anticipating) lead_nm.push_back(leg.distance_nm);

    // Reference figures on the sphere, for the leg being steered (the next one while the turn
    // is anticipated); not on the one step where anticipation ends, whose outputs stay as they
    // were.
    if (was_anticipating && !Route().anticipating) continue_check = false;
    const ActiveLeg& steered = Route().anticipating ? Route().next : leg;
    double d_m, az_to, az_back;
    sphere_.Inverse(lat, lon, leg.to_lat, leg.to_lon, d_m, az_to, az_back);
    EXPECT_NEAR(leg.distance_nm, d_m / 1000 * kKmNm, 0.002) << t;
    if (d_m > 1000) EXPECT_NEAR(Wrap180(leg.bearing - az_to), 0, 0.01) << t;
    // The flat-earth cross-track: distance to TO times the sine of the angle at TO.
    double d_to, az_to_from, az_to_ac, unused;
    sphere_.Inverse(steered.to_lat, steered.to_lon, steered.from_lat, steered.from_lon, unused, az_to_from, unused);
    sphere_.Inverse(steered.to_lat, steered.to_lon, lat, lon, d_to, az_to_ac, unused);
    double o = Wrap180(az_to_ac - az_to_from) * kPi / 180;
    if (continue_check && d_to > 1000)
      EXPECT_NEAR(steered.cross_track_nm, -std::sin(o) * d_to / 1000 * kKmNm, 0.002) << t;
    continue_check = true;
    // Along straight legs (away from the turns) the aircraft stays on the line.
    if (!Route().anticipating && steps_since_change > 120 && to != "BBB")
      worst_straight_xtk = std::max(worst_straight_xtk, std::fabs(leg.cross_track_nm));
    // Published values agree with the steered leg.
    EXPECT_NEAR(g_guidance_outputs.cross_track_m.load(), steered.cross_track_nm * 1852, 0.01);

    // Steer: turn toward the heading to steer at a bank-limited rate, then move one second.
    double want = g_guidance_outputs.heading_to_steer_deg.load();
    double turn = Wrap180(want - heading);
    heading += std::max(-kTurnRateDegPerS, std::min(kTurnRateDegPerS, turn));
    sphere_.Direct(lat, lon, heading, kKnots * 1852.0 / 3600.0, lat, lon, az);
    if (to == "EEE" && leg.to_flag == 0 && leg.distance_nm > 3) break;
  }
  EXPECT_EQ(sequence, (std::vector<std::string>{"BBB", "CCC", "DDD", "EEE"}));
  ASSERT_EQ(lead_nm.size(), 3u);
  for (double d : lead_nm) {
    EXPECT_GT(d, 0.5);  // the desired track jumps before the waypoint
    EXPECT_LT(d, 4.0);
  }
  EXPECT_LT(worst_straight_xtk, 0.3);
  // After the last waypoint: the nearest one stays the TO, showing FROM.
  EXPECT_EQ(Route().leg.to_waypoint->ident, std::string("EEE"));
  EXPECT_EQ(ToFromFlag(), 0);
  EXPECT_EQ(g_guidance_outputs.readiness.load(), 1);
}

}  // namespace
}  // namespace guidance_test
