// "LOAD IN FPL": a SID or STAR goes into FPL 0 whole or not at all, with FPL 0's own copies of
// the points, so that the next procedure selection (which refills the point arrays) leaves the
// loaded procedure as it was.
#include "guidance/procedure_load.h"

#include "guidance/guidance_fixture.h"

namespace guidance_test {
namespace {

class ProcedureLoadTest : public GuidanceTest {
 protected:
  void SetUp() override {
    GuidanceTest::SetUp();
    LoadPoints({{"AAA", 55.0, 37.0}, {"BBB", 55.5, 37.5}, {"CCC", 56.0, 37.0}});
    for (int i = 0; i < kPoints; ++i) {
      std::snprintf(source_[i].ident, sizeof source_[i].ident, "P%d", i);
      source_[i].lat = 56.0 + 0.1 * i;
      source_[i].lon = 38.0;
      points_[i] = &source_[i];
    }
  }
  // FPL 0 with n intersections (AAA, BBB, CCC repeated).
  void FillFpl0(int n) {
    FlightPlan* p = PlanAt(0);
    std::memset(p, 0, sizeof *p);
    const char* idents[] = {"AAA", "BBB", "CCC"};
    for (int i = 0; i < n; ++i) {
      p->entries[i].type = kEntryIntersection;
      p->entries[i].waypoint = Int(idents[i % 3]);
    }
    p->count = n;
  }
  static constexpr int kPoints = 6;
  Waypoint source_[kPoints] = {};
  const Waypoint* points_[kPoints] = {};
};

TEST_F(ProcedureLoadTest, Fpl0KeepsItsOwnPointsWhenTheNextSelectionRefillsTheArray) {
  SetPlan(0, {"AAA", "CCC"});
  ASSERT_EQ(LoadProcedureIntoFpl0(kProcedureSid, "BEKAS1A", points_, 3), kProcedureLoaded);
  // The next selection overwrites the point array the entries were made from.
  for (Waypoint& w : source_) w = Waypoint{"ZZZ", 0.0, 0.0};
  const FlightPlan& p = g_flight_plans[0];
  ASSERT_EQ(p.count, 6);
  EXPECT_STREQ(p.entries[1].label, "BEKAS1-SID");
  for (int i = 0; i < 3; ++i) {
    const Waypoint* w = p.entries[2 + i].waypoint;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(p.entries[2 + i].type, kEntryProcedurePoint);
    EXPECT_EQ(std::string(w->ident), "P" + std::to_string(i));
    EXPECT_DOUBLE_EQ(w->lat, 56.0 + 0.1 * i);
  }
  EXPECT_STREQ(p.entries[5].waypoint->ident, "CCC");
  // A second load takes fresh copies: the first procedure's points stay.
  for (int i = 0; i < kPoints; ++i) source_[i] = Waypoint{"Q", 50.0, 30.0 + i};  // ident, lon, lat
  ASSERT_EQ(LoadProcedureIntoFpl0(kProcedureStar, "SUPIN1B", points_, 2), kProcedureLoaded);
  ASSERT_EQ(p.count, 9);
  EXPECT_STREQ(p.entries[2].waypoint->ident, "P0");
  EXPECT_STREQ(p.entries[5].label, "SUPIN-STAR");
  EXPECT_STREQ(p.entries[6].waypoint->ident, "Q");
  EXPECT_DOUBLE_EQ(p.entries[7].waypoint->lat, 31.0);
  EXPECT_STREQ(p.entries[8].waypoint->ident, "CCC");  // the destination stays last
}

TEST_F(ProcedureLoadTest, AProcedureThatDoesNotFitInsertsNothing) {
  struct Case {
    int count, points;
    ProcedureLoadResult result;
    int count_after;
  } cases[] = {
      {24, 6, kProcedureLoaded, 31},   // header and six points fill the 31 entries
      {25, 6, kProcedurePlanFull, 25},
      {28, 6, kProcedurePlanFull, 28},  // not the header and two points
      {29, 1, kProcedureLoaded, 31},
      {30, 1, kProcedurePlanFull, 30},
      {5, 0, kProcedureNoPoints, 5},
  };
  for (const Case& c : cases) {
    for (ProcedureSide side : {kProcedureSid, kProcedureStar}) {
      SCOPED_TRACE(::testing::Message() << c.count << " entries, " << c.points << " points, side " << side);
      FillFpl0(c.count);
      const FlightPlan before = g_flight_plans[0];
      EXPECT_EQ(LoadProcedureIntoFpl0(side, "X", points_, c.points), c.result);
      EXPECT_EQ(g_flight_plans[0].count, c.count_after);
      if (c.result != kProcedureLoaded) {
        EXPECT_EQ(std::memcmp(&before, &g_flight_plans[0], sizeof before), 0);
      }
    }
  }
}

}  // namespace
}  // namespace guidance_test
