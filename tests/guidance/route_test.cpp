// The active route's rules: which leg is active, the three navigation types and their
// hand-overs, OBS mode, the course-change message and the waypoint alert.
#include <string>
#include <type_traits>

#include "guidance/guidance_fixture.h"

namespace guidance_test {
namespace {

// Navigation types and modes are named: a bare number does not compile where one is asked for.
static_assert(!std::is_invocable_v<decltype(&DeactivateLeg), int>);
static_assert(std::is_invocable_v<decltype(&DeactivateLeg), NavType>);
static_assert(!std::is_invocable_v<decltype(&ActivateLeg), const FlightPlanEntry&,
                                   const FlightPlanEntry&, int, const AircraftFix&>);
static_assert(!std::is_invocable_v<decltype(&SetNavigationMode), int>);
static_assert(std::is_same_v<decltype(NavigationMode()), NavMode>);
static_assert(std::is_same_v<decltype(NavigationType()), NavType>);

// A route east along 55 N, then north-east, north and west; X lies off the route.
class RouteTest : public GuidanceTest {
 protected:
  void SetUp() override {
    GuidanceTest::SetUp();
    LoadPoints({{"AAA", 55.0, 37.0}, {"BBB", 55.0, 38.0}, {"CCC", 55.5, 38.5},
                {"DDD", 56.0, 38.5}, {"EEE", 56.0, 37.5}, {"XXX", 54.0, 36.0}});
  }
  static std::string To() {
    const ActiveLeg* leg = ActiveLegRecord();
    return leg && leg->to_waypoint ? leg->to_waypoint->ident : "";
  }
  static std::string From() {
    const ActiveLeg* leg = ActiveLegRecord();
    return leg && leg->from_waypoint ? leg->from_waypoint->ident : "";
  }
  static std::string NewestMessage() {
    char text[64] = {};
    return TakeNewestMessage(text) ? text : "";
  }
};

TEST_F(RouteTest, TwoWaypointsBetweenThenPastTheSecond) {
  SetPlan(0, {"AAA", "BBB"});
  Step(Aircraft(55.0, 37.5, 90, 250));
  EXPECT_EQ(NavigationType(), kNavPlan);
  EXPECT_EQ(From() + ">" + To(), "AAA>BBB");
  EXPECT_EQ(ToFromFlag(), 1);
  // Past BBB, still eastbound: nothing is ahead, the nearest one stays the TO and shows FROM.
  Step(Aircraft(55.0, 38.2, 90, 250));
  EXPECT_EQ(To(), "BBB");
  EXPECT_EQ(ToFromFlag(), 0);
  EXPECT_EQ(g_guidance_outputs.readiness.load(), 1);
}

TEST_F(RouteTest, BeforeTheFirstWaypointTheFirstLegIsActive) {
  SetPlan(0, {"AAA", "BBB", "CCC"});
  Step(Aircraft(55.0, 36.5, 90, 250));
  EXPECT_EQ(From() + ">" + To(), "AAA>BBB");
  EXPECT_EQ(ActiveIndex(), 1);
}

TEST_F(RouteTest, AProcedureHeaderIsNeverTakenAsFrom) {
  // A SID loaded into an empty FPL 0: entry 0 without a waypoint, then the header and points.
  SetPlan(0, {});
  InsertEntry(0, 1, kEntrySidHeader, nullptr);
  InsertEntry(0, 2, kEntryProcedurePoint, Int("AAA"));
  InsertEntry(0, 3, kEntryProcedurePoint, Int("BBB"));
  InsertEntry(0, 4, kEntryProcedurePoint, Int("CCC"));
  RecomputeLegFigures(PlanAt(0));
  // Before the first procedure point, heading for it: it cannot be the TO (nothing with a
  // waypoint precedes it), so the leg is its first leg.
  Step(Aircraft(55.0, 36.5, 90, 250));
  EXPECT_EQ(From() + ">" + To(), "AAA>BBB");
  Step(Aircraft(55.0, 37.5, 90, 250));
  EXPECT_EQ(From() + ">" + To(), "AAA>BBB");
  // A STAR after a one-entry FPL 0: the FROM of its first point is the entry before the header.
  SetPlan(0, {"AAA"});
  InsertEntry(0, 1, kEntryStarHeader, nullptr);
  InsertEntry(0, 2, kEntryProcedurePoint, Int("BBB"));
  InsertEntry(0, 3, kEntryProcedurePoint, Int("CCC"));
  Step(Aircraft(55.0, 37.5, 90, 250));
  EXPECT_EQ(From() + ">" + To(), "AAA>BBB");
}

TEST_F(RouteTest, DesiredTrackAcrossTheZeroMeridianUsesTheAbeamPointOnTheLeg) {
  LoadPoints({{"WEST", 51.0, -0.5}, {"EAST", 51.5, 0.5}});
  SetPlan(0, {"WEST", "EAST"});
  Step(Aircraft(51.25, 0.0, 51, 250));
  ASSERT_EQ(To(), "EAST");
  // The abeam point lies mid-leg near 0.0 E; from there to EAST the course is about 51.4
  // degrees (an abeam point put west of WEST would give 74.5).
  EXPECT_NEAR(Route().leg.desired_track, 51.4, 0.3);
}

TEST_F(RouteTest, DirectToOutsideThePlanKeepsGuidingAfterPassageWithFrom) {
  SetPlan(0, {"AAA", "BBB"});
  AircraftFix a = Aircraft(54.5, 36.5, 225, 250);
  ActivateDirectTo(Entry(Int("XXX")), -1, a);
  Step(a);
  EXPECT_EQ(NavigationType(), kNavDirect);
  EXPECT_EQ(From(), "");  // from the present position
  EXPECT_EQ(ToFromFlag(), 1);
  Step(Aircraft(53.9, 35.9, 225, 250));
  EXPECT_EQ(NavigationType(), kNavDirect);
  EXPECT_EQ(To(), "XXX");
  EXPECT_EQ(ToFromFlag(), 0);
}

TEST_F(RouteTest, DirectToAPlanWaypointBecomesType2ThenHandsOverAfterIt) {
  SetPlan(0, {"AAA", "BBB", "CCC", "DDD"});
  AircraftFix a = Aircraft(55.2, 37.0, 90, 250);
  ActivateDirectTo(Entry(Int("CCC")), -1, a);
  EXPECT_EQ(NavigationType(), kNavDirect);
  Step(a);
  EXPECT_EQ(NavigationType(), kNavDirectPlan);
  EXPECT_EQ(ActiveIndex(), 2);
  // Fly the direct leg and on past CCC northwards: FPL 0 takes over on CCC -> DDD.
  for (int i = 0; i <= 40 && NavigationType() != kNavPlan; ++i) {
    double lat = 55.2 + 0.3 * i / 30.0, lon = 37.0 + 1.5 * i / 30.0;
    Step(Aircraft(lat, lon, i < 30 ? 70 : 0, 250));
  }
  EXPECT_EQ(NavigationType(), kNavPlan);
  EXPECT_EQ(From() + ">" + To(), "CCC>DDD");
}

TEST_F(RouteTest, DirectToTheLastWaypointEndsWithinTenMilesAfterPassage) {
  SetPlan(0, {"AAA", "BBB", "CCC"});
  AircraftFix a = Aircraft(55.5, 38.0, 90, 250);
  ActivateDirectTo(Entry(Int("CCC")), -1, a);
  Step(a);
  ASSERT_EQ(NavigationType(), kNavDirectPlan);
  Step(Aircraft(55.5, 38.45, 90, 250));
  EXPECT_EQ(NavigationType(), kNavDirectPlan);  // not passed yet
  Step(Aircraft(55.5, 38.6, 90, 250));          // passed, 3.4 NM beyond
  EXPECT_EQ(NavigationType(), kNavPlan);
}

TEST_F(RouteTest, ARoundTripDirectToTheDestinationIsNotTakenForTheDeparture) {
  // AAA is both departure and destination: the Direct-To keeps the destination's index.
  SetPlan(0, {"AAA", "BBB", "CCC", "AAA"});
  AircraftFix a = Aircraft(55.4, 38.0, 250, 250);
  Step(a);
  ActivateDirectTo(Entry(Int("AAA")), 3, a);
  Step(a);
  EXPECT_EQ(NavigationType(), kNavDirectPlan);
  EXPECT_EQ(ActiveIndex(), 3);
  // An entry inserted before it (any FPL 0 change) keeps the index on the record.
  InsertEntry(0, 1, kEntryIntersection, Int("EEE"));
  EXPECT_EQ(ActiveIndex(), 4);
  DeleteEntry(0, 2);
  EXPECT_EQ(ActiveIndex(), 3);
  EXPECT_STREQ(g_flight_plans[0].entries[ActiveIndex()].waypoint->ident, "AAA");
  // Deleting the Direct-To entry itself leaves a plain Direct-To.
  DeleteEntry(0, 3);
  EXPECT_EQ(NavigationType(), kNavDirect);
}

// A round trip activated at points along it (each case a fresh choice by position): leaving,
// the departure leads the first leg; coming home, the departure ahead again is the destination,
// never the start of the route.
TEST_F(RouteTest, ARoundTripLeavesAndComesHomeOnTheRightLegs) {
  SetPlan(0, {"AAA", "BBB", "CCC", "DDD", "EEE", "AAA"});
  struct Case {
    double lat, lon, track;
    const char* leg;
    int active;
  } cases[] = {
      {55.0, 36.5, 90, "AAA>BBB", 1},   // before the departure, heading for it
      {56.0, 38.0, 270, "DDD>EEE", 4},  // on the way round: the first waypoint ahead, farther
      {55.5, 37.25, 197, "EEE>AAA", 5}, // the last leg: both AAA entries ahead, as near
      {55.1, 37.05, 197, "EEE>AAA", 5},
  };
  for (const Case& c : cases) {
    ChooseLegOnNextEvaluation();
    Step(Aircraft(c.lat, c.lon, c.track, 250));
    EXPECT_EQ(From() + ">" + To(), c.leg) << c.lat << " " << c.lon;
    EXPECT_EQ(ActiveIndex(), c.active) << c.lat << " " << c.lon;
  }
}

TEST_F(RouteTest, ObsModeWithoutALegIsRefused) {
  EXPECT_EQ(SwitchToObs(Aircraft(55, 37, 90, 250)), kObsNoActiveWaypoint);
  EXPECT_EQ(NavigationMode(), kModeLeg);
}

TEST_F(RouteTest, ObsCourseIsOneWholeNumberForEveryReader) {
  // DTK 123.6 chosen as OBS course: the status line (rounding) and the guidance (truncating)
  // must not show 124 and 123 side by side.
  SetObsCourse(123.6);
  EXPECT_EQ(ObsCourse(), 124.0);
  EXPECT_EQ(RoundDegreesDisplay(ObsCourse()), static_cast<int>(std::trunc(ObsCourse())));
  SetObsCourse(360.0);
  StepObsCourse(+1);
  EXPECT_EQ(ObsCourse(), 1.0);
  StepObsCourse(-1);
  EXPECT_EQ(ObsCourse(), 0.0);
  StepObsCourse(-1);
  EXPECT_EQ(ObsCourse(), 359.0);
}

TEST_F(RouteTest, ObsModeMeasuresFromTheSelectedCourseAndNeverAnticipates) {
  SetPlan(0, {"AAA", "BBB", "CCC"});
  AircraftFix a = Aircraft(55.0, 37.9, 90, 250);
  Step(a);
  ASSERT_EQ(To(), "BBB");
  ASSERT_EQ(SwitchToObs(a), kObsSwitched);
  SetObsCourse(90);
  // 0.1 degree south of the eastbound course line through BBB: 6.0 NM right of course.
  AircraftFix south = Aircraft(54.9, 37.5, 90, 250);
  Step(south);
  // Distance to BBB times the sine of the angle at BBB between the aircraft and the reciprocal
  // of the course (spherical law of cosines and the atan2 bearing).
  double r = kPi / 180, la = 54.9 * r, lb = 55.0 * r, dl = (37.5 - 38.0) * r;
  double d = std::acos(std::sin(la) * std::sin(lb) + std::cos(la) * std::cos(lb) * std::cos(dl)) *
             6370.1448204 * 0.5399568040118174;
  double brg = std::atan2(std::sin(dl) * std::cos(la), std::cos(lb) * std::sin(la) - std::sin(lb) * std::cos(la) * std::cos(dl)) / r;
  double expected = -d * std::sin((brg - 270.0) * r);
  EXPECT_NEAR(expected, 6.0, 0.1);  // about 0.1 degree of latitude south: right of course
  EXPECT_NEAR(Route().leg.cross_track_nm, expected, 0.01);
  EXPECT_EQ(Route().leg.desired_track, 90.0);
  // On the line just before BBB: in LEG mode the turn would be anticipated; in OBS it is not.
  Step(Aircraft(55.0, 37.99, 90, 250));
  EXPECT_EQ(Route().anticipating, 0);
  EXPECT_EQ(Route().leg.desired_track, 90.0);
}

TEST_F(RouteTest, ObsSwitchFarFromTheWaypointPostsTheMessage) {
  SetPlan(0, {"AAA", "XXX"});
  AircraftFix a = Aircraft(58.5, 40.0, 180, 250);  // some 290 NM from XXX
  Step(a);
  ASSERT_TRUE(LegActive());
  ClearMessages();
  EXPECT_EQ(SwitchToObs(a), kObsSwitched);
  EXPECT_EQ(NewestMessage(), "OBS WPT \a 200NM");
  EXPECT_EQ(NavigationMode(), kModeObs);
}

TEST_F(RouteTest, CourseChangeMessageThresholds) {
  struct Case {
    double last, dtk;
    double knots;
    bool posted;
  } cases[] = {
      {100.0, 105.0, 31, false},  // exactly 5 degrees
      {100.0, 105.1, 31, true},
      {100.0, 105.1, 30, false},  // not above 30 knots
      {358.0, 2.0, 31, true},     // 4 degrees in reality, 356 as a plain difference
  };
  for (const Case& c : cases) {
    ResetGuidance();
    ClearMessages();
    AircraftFix a = Aircraft(55, 37, 90, c.knots);
    NoteDesiredTrack(c.last, a);
    EXPECT_EQ(MessageCount(), 0);  // the first track only sets the last one
    NoteDesiredTrack(c.dtk, a);
    EXPECT_EQ(MessageCount(), c.posted ? 1 : 0) << c.last << " -> " << c.dtk << " at " << c.knots;
  }
  EXPECT_EQ(NewestMessage(), std::string("ADJ NAV IND CRS TO 002") + static_cast<char>(176));
}

TEST_F(RouteTest, WaypointAlertWindows) {
  SetPlan(0, {"AAA", "BBB"});
  // 250 kt: 20 s is 1.389 NM. BBB at 55N 38E; 0.02 degrees of longitude there is 0.688 NM.
  struct Case {
    double lon;
    double knots;
    int on_ground;
    bool blink;
  } cases[] = {
      {38.0 - 1.30 / 34.41, 250, 0, true},   // about 18.7 s
      {38.0 - 1.50 / 34.41, 250, 0, false},  // about 21.6 s
      {38.0 - 1.30 / 34.41, 250, 1, false},  // on the ground
      {38.0 - 0.10 / 34.41, 29, 0, false},   // below 30 knots
  };
  for (const Case& c : cases) {
    AircraftFix a = Aircraft(55.0, c.lon, 90, c.knots);
    a.on_ground = c.on_ground;
    Step(a);
    EXPECT_EQ(WaypointAlert(a), c.blink) << c.lon << " " << c.knots;
  }
  // A Direct-To blinks from 36 s.
  AircraftFix a = Aircraft(55.0, 38.0 - 2.3 / 34.41, 90, 250);  // about 33 s
  ActivateDirectTo(Entry(Int("BBB")), -1, a);
  EXPECT_TRUE(WaypointAlert(a));
}

}  // namespace
}  // namespace guidance_test
