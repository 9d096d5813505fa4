// Vertical navigation: the worked example (5000 ft selected from 10000 ft, 5 NM offset, 30 NM to
// go, -3.0 degrees at 250 kt), activation on the path, and the times that must not go wrong.
#include <cmath>

#include "guidance/guidance_fixture.h"

namespace guidance_test {
namespace {

constexpr double kNmPerDegree = 6370.1448204 * kPi / 180.0 * 0.5399568040118174;

class VnavTest : public GuidanceTest {
 protected:
  void SetUp() override {
    GuidanceTest::SetUp();
    LoadPoints({{"AAA", 54.0, 37.0}, {"BBB", 55.5, 37.0}});
    SetPlan(0, {"AAA", "BBB"});
  }
  // The aircraft northbound on the leg, nm NM before BBB.
  static AircraftFix At(double nm, double knots = 250, double feet = 10000) {
    return Aircraft(55.5 - nm / kNmPerDegree, 37.0, 0, knots, feet);
  }
};

TEST_F(VnavTest, TheWorkedExampleCountsDownThenActivatesOnThePath) {
  AircraftFix a = At(30);
  Step(a);
  ASSERT_TRUE(LegActive());
  EXPECT_EQ(IndicatedAltitudeFt(a), 10000);
  SetVnavSelectedAltitude(5000, a);
  SetVnavOffset(5, a);
  SetVnavAngle(3.0, a);
  EXPECT_EQ(Vnav().angle_deg, -3.0);  // below the aircraft: a descent
  // Required angle over the 25 NM to the offset point: atan(-1524 m / 46300 m).
  EXPECT_NEAR(VnavRequiredAngle(a), std::atan(-1524.0 / 46300.0) * 180.0 / kPi, 0.01);
  VerticalNavStepFor(a);
  ASSERT_EQ(Vnav().status, kVnavArmed);
  double s = 25 * 1852.0 - 1524.0 / std::tan(3.0 * kPi / 180.0);
  double expected = s / (250 * 1.852 / 3.6);
  EXPECT_NEAR(Vnav().time_to_start_s, expected, 0.5);
  int t = static_cast<int>(Vnav().time_to_start_s);
  EXPECT_EQ(t / 60, 2);
  EXPECT_EQ(t % 60, 13);  // "VNV IN 2:13"

  // Fly on at 10000 ft: active once the required angle is -3.0 to the tenth.
  double nm = 30;
  while (Vnav().status == kVnavArmed && nm > 6) {
    nm -= 0.05;
    a = At(nm);
    Step(a);
    VerticalNavStepFor(a);
  }
  EXPECT_EQ(Vnav().status, kVnavActive);
  EXPECT_EQ(std::floor(VnavRequiredAngle(a) * 10), -30);
  // Between the points where the path is 2.9 and 3.0 degrees steep.
  EXPECT_GT(nm - 5, 1524.0 / std::tan(3.0 * kPi / 180.0) / 1852.0 - 0.1);
  EXPECT_LT(nm - 5, 1524.0 / std::tan(2.9 * kPi / 180.0) / 1852.0 + 0.1);
  // The advisory altitude is the path's, near the present 10000 ft.
  EXPECT_NEAR(Vnav().target_alt_ft, 10000, 200);
}

TEST_F(VnavTest, NoTimeForAFlatOrWrongWayAngleAndNoneBelowZeroPastTheStart) {
  struct Case {
    const char* what;
    double angle;     // as entered; made negative for the descent
    double nm;        // to BBB
    bool has_time;
    double at_most;
  } cases[] = {
      {"angle 0", 0.0, 30, false, 0},
      {"past the top of descent", 1.0, 8, true, 0.0},  // required about -9.9, angle -1.0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetVnav();
    AircraftFix a = At(c.nm);
    Step(a);
    SetVnavSelectedAltitude(5000, a);
    SetVnavOffset(5, a);
    SetVnavAngle(c.angle, a);
    VerticalNavStepFor(a);
    EXPECT_EQ(Vnav().status, kVnavArmed);  // an edit arms on the active waypoint and stays armed
    if (c.has_time) {
      EXPECT_GE(Vnav().time_to_start_s, 0.0);
      EXPECT_LE(Vnav().time_to_start_s, c.at_most);
    } else {
      EXPECT_EQ(Vnav().time_to_start_s, kVnavNoTime);
    }
  }
}

TEST_F(VnavTest, ArmingNeedsALegAndAChangedWaypointDisarms) {
  ResetGuidance();
  EXPECT_FALSE(ArmVnav(At(30)));  // "INVALID VNV"
  AircraftFix a = At(30);
  Step(a);
  ASSERT_TRUE(ArmVnav(a));
  VerticalNavStepFor(a);
  EXPECT_EQ(Vnav().status, kVnavActive);  // arming takes the present path's angle
  DeactivateLeg(kNavPlan);
  VerticalNavStepFor(a);
  EXPECT_EQ(Vnav().status, kVnavInactive);
}

}  // namespace
}  // namespace guidance_test
