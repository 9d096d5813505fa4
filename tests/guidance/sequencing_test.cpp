// Legs of FPL 0 in plan order: the leg is chosen by position when the route starts, then
// advances one leg at a time, when turn anticipation hands over or when the aircraft passes the
// TO; circling before the TO, flying back or being far off the leg never changes it.
#include <cmath>
#include <string>
#include <vector>

#include "guidance/guidance_fixture.h"

namespace guidance_test {
namespace {

// A point nm nautical miles from (lat, lon) on a true course, on a sphere (the direct formula).
void Offset(double lat, double lon, double course, double nm, double* out_lat, double* out_lon) {
  const double r = kPi / 180, d = nm * 1.852 / 6370.1448204;
  double p1 = lat * r, c = course * r;
  double p2 = std::asin(std::sin(p1) * std::cos(d) + std::cos(p1) * std::sin(d) * std::cos(c));
  double l2 = lon * r + std::atan2(std::sin(c) * std::sin(d) * std::cos(p1), std::cos(d) - std::sin(p1) * std::sin(p2));
  *out_lat = p2 / r;
  *out_lon = l2 / r;
}

// East along 55 N to BBB, north-east to CCC, north to DDD.
class SequencingTest : public GuidanceTest {
 protected:
  void SetUp() override {
    GuidanceTest::SetUp();
    LoadPoints({{"AAA", 55.0, 37.0}, {"BBB", 55.0, 38.0}, {"CCC", 55.5, 38.5}, {"DDD", 56.0, 38.5}});
  }
  static std::string Leg() {
    const ActiveLeg* leg = ActiveLegRecord();
    if (leg == nullptr) return "none";
    return std::string(leg->from_waypoint ? leg->from_waypoint->ident : "(pos)") + ">" + leg->to_waypoint->ident;
  }
  struct Fix {
    double lat, lon, track;
    const char* leg;  // the active leg after the step
    int index;        // ActiveIndex after the step
  };

  static void Fly(const std::vector<Fix>& fixes, const char* what) {
    int n = 0;
    for (const Fix& f : fixes) {
      Step(Aircraft(f.lat, f.lon, f.track, 250));
      EXPECT_EQ(Leg(), f.leg) << what << " fix " << n;
      EXPECT_EQ(ActiveIndex(), f.index) << what << " fix " << n;
      ++n;
    }
  }

};

TEST_F(SequencingTest, PlanLegsAdvanceOnlyInOrder) {
  SetPlan(0, {"AAA", "BBB", "CCC", "DDD"});
  const double off = 55.0 + 2.0 / 60;  // 2 NM north of the first leg: too far to anticipate
  Fly({{55.0, 37.5, 90, "AAA>BBB", 1},   // activation: chosen by position
       {off, 37.97, 90, "AAA>BBB", 1},   // abeam-ish, before BBB
       {off, 38.02, 90, "BBB>CCC", 2},   // past the line across the leg at BBB
       {off, 38.05, 90, "BBB>CCC", 2},   // one leg at a time
       {55.0, 37.95, 90, "BBB>CCC", 2},  // back on the first leg: never goes back
       {55.04, 38.05, 200, "BBB>CCC", 2}}, // turned round before CCC
      "far off");
}

TEST_F(SequencingTest, CirclingBeforeTheToNeverSequences) {
  SetPlan(0, {"AAA", "BBB", "CCC", "DDD"});
  Step(Aircraft(55.0, 37.5, 90, 250));
  ASSERT_EQ(Leg(), "AAA>BBB");
  // Two turns of a 1 NM circle 5 NM before BBB, the aircraft flying along it.
  for (int k = 0; k < 72; ++k) {
    double lat, lon, around = k * 10.0;
    Offset(55.0, 37.0 + 0.855, around, 1.0, &lat, &lon);
    Step(Aircraft(lat, lon, std::fmod(around + 90, 360), 250));
    EXPECT_EQ(Leg(), "AAA>BBB") << k;
    EXPECT_EQ(ActiveIndex(), 1) << k;
  }
}

TEST_F(SequencingTest, AnticipationHandsOverOnTheLegAtTheTurn) {
  SetPlan(0, {"AAA", "BBB", "CCC", "DDD"});
  // The 60 degree turn at BBB is anticipated 1.73 NM before it at 250 knots (typed from the
  // turn-anticipation formula: (tan 30 x 463 x 0.0222189 + 0.975) x 463 x 0.00053996).
  Step(Aircraft(55.0, 37.9, 90, 250));  // 3.4 NM before BBB
  EXPECT_EQ(Route().anticipating, 0);
  Step(Aircraft(55.0, 37.98, 90, 250));  // 0.7 NM before
  EXPECT_EQ(Route().anticipating, 1);
  EXPECT_EQ(Leg(), "AAA>BBB");
  // Steered onto the next leg, the aircraft crosses the turn's bisector short of BBB: the next
  // leg takes over there.
  double lat, lon;
  // 0.25 NM from BBB on 345: inside the turn, still short of the line across the first leg at
  // BBB (75 degrees from the way back to AAA) but past the bisector (which lies along 150/330).
  Offset(55.0, 38.0, 345, 0.25, &lat, &lon);
  Step(Aircraft(lat, lon, 60, 250));
  EXPECT_EQ(Leg(), "BBB>CCC");
  EXPECT_EQ(ActiveIndex(), 2);
}

TEST_F(SequencingTest, ReturnFromObsChoosesOnceThenKeepsTheLeg) {
  SetPlan(0, {"AAA", "BBB", "CCC", "DDD"});
  Step(Aircraft(55.0, 37.5, 90, 250));
  AircraftFix abeam = Aircraft(55.0 - 10.0 / 60, 38.0, 100, 250);  // 10 NM south of BBB
  ASSERT_EQ(SwitchToObs(abeam), kObsSwitched);
  SwitchToLeg(abeam);
  Step(abeam);
  Step(abeam);
  ASSERT_EQ(NavigationType(), kNavPlan);
  std::string chosen = Leg();
  int index = ActiveIndex();
  EXPECT_EQ(chosen, "BBB>CCC");  // BBB behind, CCC ahead
  // Weaving about there for a while: the leg stays.
  for (int k = 0; k < 40; ++k) {
    Step(Aircraft(abeam.lat + k * 0.0005, abeam.lon, k % 2 ? 60 : 140, 250));
    EXPECT_EQ(Leg(), chosen) << k;
    EXPECT_EQ(ActiveIndex(), index) << k;
  }
}

TEST_F(SequencingTest, DirectToAPlanWaypointPassedFarOffHandsOverToTheNextLeg) {
  SetPlan(0, {"AAA", "BBB", "CCC", "DDD"});
  AircraftFix start = Aircraft(55.0, 37.5, 90, 250);
  Step(start);
  ActivateDirectTo(Entry(Int("BBB")), 1, start);
  Step(start);
  ASSERT_EQ(NavigationType(), kNavDirectPlan);
  const double off = 55.0 + 1.06 / 60;  // the direct line passed 1.06 NM north of BBB
  Fly({{off, 37.98, 90, "(pos)>BBB", 1}, {off, 38.02, 90, "BBB>CCC", 2}}, "direct");
  EXPECT_EQ(NavigationType(), kNavPlan);
}

TEST_F(SequencingTest, ALegOfNoLengthIsPassedOver) {
  SetPlan(0, {"AAA", "BBB", "BBB", "CCC", "DDD"});
  const double off = 55.0 + 2.0 / 60;
  Fly({{55.0, 37.5, 90, "AAA>BBB", 1}, {off, 38.02, 90, "BBB>CCC", 3}}, "repeated");
  // Its desired track is the leg's, about 030 (BBB to CCC, typed: the initial course on the sphere).
  const double r = kPi / 180;
  double y = std::sin(0.5 * r) * std::cos(55.5 * r);
  double x = std::cos(55.0 * r) * std::sin(55.5 * r) - std::sin(55.0 * r) * std::cos(55.5 * r) * std::cos(0.5 * r);
  double course = std::atan2(y, x) / r;
  EXPECT_NEAR(ActiveLegRecord()->leg_course, course, 0.01);
  EXPECT_LT(std::fabs(g_guidance_outputs.heading_to_steer_deg.load() - course), 46.0);
  // Activation by position just past BBB never picks the leg of no length.
  ChooseLegOnNextEvaluation();
  Step(Aircraft(55.02, 38.03, 30, 250));
  EXPECT_EQ(Leg(), "BBB>CCC");
  EXPECT_EQ(ActiveIndex(), 3);
  // A plan whose only leg has no length has no leg at all.
  SetPlan(0, {"AAA", "AAA"});
  ChooseLegOnNextEvaluation();
  Step(Aircraft(55.0, 36.5, 90, 250));
  EXPECT_EQ(Leg(), "none");
  EXPECT_EQ(g_guidance_outputs.readiness.load(), 0);
}


// A shortcut flown by hand inside the corner at BBB, from the first leg to the middle of the
// second, 3 NM and more from BBB: BBB sequences once, when it falls behind, on the line across
// the first leg at BBB (there the meridian of BBB to within a step: the leg's course at BBB is
// 90.4 degrees), and never before.
TEST_F(SequencingTest, AShortcutByHandSequencesTheWaypointWhenItFallsBehind) {
  SetPlan(0, {"AAA", "BBB", "CCC", "DDD"});
  const double r = kPi / 180;
  double lat = 55.0, lon = 37.7, to_lat = 55.25, to_lon = 38.25;
  // The straight line's course (the initial course on the sphere, typed).
  double course = std::atan2(std::sin((to_lon - lon) * r) * std::cos(to_lat * r),
                             std::cos(lat * r) * std::sin(to_lat * r) -
                                 std::sin(lat * r) * std::cos(to_lat * r) * std::cos((to_lon - lon) * r)) / r;
  int changes = 0;
  std::string last = "";
  double changed_at_lon = 0, previous_lon = lon;
  for (int k = 0; k < 400; ++k) {
    Step(Aircraft(lat, lon, course, 250));
    if (k == 0) ASSERT_EQ(Leg(), "AAA>BBB");
    if (!last.empty() && Leg() != last) {
      ++changes;
      changed_at_lon = lon;
      EXPECT_EQ(Leg(), "BBB>CCC");
      EXPECT_GT(lon, 38.0);           // beyond BBB's line
      EXPECT_LE(previous_lon, 38.0);  // and not a step late
    }
    last = Leg();
    previous_lon = lon;
    Offset(lat, lon, course, 0.1, &lat, &lon);
    if (lat > to_lat) break;
  }
  EXPECT_EQ(changes, 1) << changed_at_lon;
  EXPECT_EQ(ActiveIndex(), 2);
}

}  // namespace
}  // namespace guidance_test
