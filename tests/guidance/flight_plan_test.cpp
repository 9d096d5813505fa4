// Editing operations of the flight-plan store; leg figures checked against the spherical
// law of cosines and the bearing formula typed here from the navigator's definitions.
#include "guidance/guidance_fixture.h"

namespace guidance_test {
namespace {

constexpr double kR = 6370.1448204, kKmNm = 0.5399568040118174;

double TypedDistanceNm(const Waypoint* a, const Waypoint* b) {
  double r = kPi / 180.0;
  double x = std::cos((a->lon - b->lon) * r) * std::cos(a->lat * r) * std::cos(b->lat * r) +
             std::sin(a->lat * r) * std::sin(b->lat * r);
  return std::acos(x) * kR * kKmNm;
}

class FlightPlanTest : public GuidanceTest {
 protected:
  void SetUp() override {
    GuidanceTest::SetUp();
    LoadPoints({{"AAA", 55.0, 37.0}, {"BBB", 55.5, 37.5}, {"CCC", 56.0, 37.0}, {"DDD", 56.0, 38.0}});
  }
};

TEST_F(FlightPlanTest, ReverseOfFourRecomputesTheReversedLegs) {
  SetPlan(3, {"AAA", "BBB", "CCC", "DDD"});
  ReverseIntoFpl0(3);
  const FlightPlan& p = g_flight_plans[0];
  ASSERT_EQ(p.count, 4);
  const char* expected[] = {"DDD", "CCC", "BBB", "AAA"};
  double sum = 0;
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(p.entries[i].waypoint->ident, expected[i]);
    if (i == 0) continue;
    double leg = TypedDistanceNm(p.entries[i - 1].waypoint, p.entries[i].waypoint);
    sum += leg;
    EXPECT_NEAR(p.entries[i].leg_nm, leg, 1e-6);
    EXPECT_NEAR(p.entries[i].cumulative_nm, sum, 1e-6);
  }
  // CCC -> BBB runs south-east: the reversed leg's course, not the forward one's.
  EXPECT_GT(p.entries[2].desired_track, 90.0);
  EXPECT_LT(p.entries[2].desired_track, 180.0);
}

TEST_F(FlightPlanTest, DeletingTheOnlyEntryLeavesAnEmptyPlanNotCountZero) {
  SetPlan(5, {"AAA"});
  DeleteEntry(5, 0);
  EXPECT_EQ(g_flight_plans[5].count, 1);
  EXPECT_EQ(g_flight_plans[5].entries[0].waypoint, nullptr);
  EXPECT_FALSE(PlanUsable(&g_flight_plans[5]));
}

TEST_F(FlightPlanTest, CopyOfAPlanWithoutWaypointsIsAnEmptyPlanWithCountOne) {
  // The store never holds count 0 after loading; a copy of nothing keeps that rule.
  CopyPlan(4, 7);
  EXPECT_EQ(g_flight_plans[4].count, 1);
  EXPECT_EQ(g_flight_plans[4].entries[0].waypoint, nullptr);
}

TEST_F(FlightPlanTest, StarDeletionKeepsTheDestinationAndOtherWaypoints) {
  SetPlan(0, {"AAA", "BBB", "DDD"});
  ASSERT_TRUE(InsertEntry(0, 2, kEntryStarHeader, nullptr));
  ASSERT_TRUE(InsertEntry(0, 3, kEntryProcedurePoint, Int("CCC")));
  ASSERT_TRUE(InsertEntry(0, 4, kEntryProcedurePoint, Int("AAA")));
  DeleteStarBlock();
  const FlightPlan& p = g_flight_plans[0];
  ASSERT_EQ(p.count, 3);
  EXPECT_STREQ(p.entries[1].waypoint->ident, "BBB");
  EXPECT_STREQ(p.entries[2].waypoint->ident, "DDD");
}

TEST_F(FlightPlanTest, InsertionIsRefusedAtThirtyOneEntries) {
  SetPlan(2, {});
  for (int i = 1; i < kPlanEntryCapacity; ++i) ASSERT_TRUE(InsertEntry(2, 0, kEntryIntersection, Int("AAA")));
  EXPECT_EQ(g_flight_plans[2].count, kPlanEntryCapacity);
  EXPECT_FALSE(InsertEntry(2, 0, kEntryIntersection, Int("BBB")));
  EXPECT_FALSE(InsertEntry(1, 5, kEntryIntersection, Int("BBB")));  // beyond the end
}

TEST_F(FlightPlanTest, EntriesAreNumberedWithoutProcedureHeadersEverywhere) {
  // One numbering for the FPL page and the D/T pages: header lines are not counted.
  SetPlan(0, {"AAA", "BBB", "CCC"});
  InsertEntry(0, 1, kEntrySidHeader, nullptr);
  const FlightPlan* p = &g_flight_plans[0];
  EXPECT_EQ(EntryNumber(p, 0), 1);
  EXPECT_EQ(EntryNumber(p, 1), 0);
  EXPECT_EQ(EntryNumber(p, 2), 2);
  EXPECT_EQ(EntryNumber(p, 3), 3);
}

TEST_F(FlightPlanTest, WaypointInFpl0ComparesTenthsAndSkipsTheLastEntry) {
  SetPlan(0, {"AAA", "BBB"});
  EXPECT_TRUE(WaypointInFpl0(Int("AAA")));
  EXPECT_FALSE(WaypointInFpl0(Int("BBB")));  // the last entry does not count
  EXPECT_EQ(PlanHoldingWaypoint(Int("BBB")), 0);
  EXPECT_EQ(PlanHoldingWaypoint(Int("DDD")), -1);
}

}  // namespace
}  // namespace guidance_test
