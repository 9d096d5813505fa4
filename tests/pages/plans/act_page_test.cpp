// The ACT page through the dispatcher: blank without a leg, the route's places on row 0 with
// PULL SCAN wrapping both ways, the unnumbered Direct-To entry, and an airport's pages turned
// with the scan off (APT 1 back to APT 4 at its last frequency group).
#include <string>

#include "pages/page_fixture.h"
#include "pages/plans/act_page.h"

namespace guidance_test {
namespace {


class ActPageTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    // The points of the page fixture plus two airports: one with 3 runways and 7 frequencies,
    // one with neither.
    small_db::Fill({}, {}, {{"UUEE", 55.97, 37.41, {3700, 3550, 2500}, 7, "SHEREMETYEVO"},
                            {"ZZZZ", 54.5, 37.0, {}, 0, "BARE"}},
                   {{"AAA", 55.0, 37.0}, {"BBB", 55.0, 38.0}, {"CCC", 55.5, 38.5}, {"XXX", 54.0, 36.0}},
                   {});
    BuildIndexes();
    ActPageHandler(kEventInitialise);
  }
  static const Waypoint* Airport(int i) {
    return &g_nav_db.airports[i];
  }
  static void Fpl0WithAirport(int airport) {
    SetPlan(0, {"AAA", "BBB"});
    InsertEntry(0, 2, kEntryAirport, Airport(airport));
    RecomputeLegFigures(PlanAt(0));
  }
  // Brought into view as the pilot does it: the right outer knob back from D/T.
  static void ShowAct() {
    SelectRightGroup(kRightDt, 0);
    Dispatch(kKeyRightOuterBack);
    ASSERT_EQ(RightGroupType(), kRightAct);
    Dispatch(kEventTick);
  }
  static void PullScan(bool on) {
    if ((PullScanState() != 0) != on) Dispatch(kKeyPullScan);
  }
};

TEST_F(ActPageTest, WithoutALegOnlyTheLabelShows) {
  ShowAct();
  for (int row = 0; row < 6; ++row) EXPECT_EQ(RightRow(row), "           ");
  EXPECT_EQ(RightRow(6).substr(6), "ACT  ");
  Dispatch(kKeyRightInnerForward);
  EXPECT_EQ(RightRow(0), "           ");
}

TEST_F(ActPageTest, ScanStepsAlongTheRouteAndWrapsBothWays) {
  Fpl0WithAirport(0);
  Fly(55.0, 37.5, 90);
  ASSERT_EQ(NavigationType(), kNavPlan);
  ShowAct();
  EXPECT_EQ(RightRow(0), "> 2 BBB   I");
  EXPECT_EQ(RightRow(6).substr(6, 3), "ACT");
  PullScan(true);
  const char* forward[] = {"  3 UUEE  A", "  1 AAA   I", "> 2 BBB   I"};
  for (const char* row : forward) {
    Dispatch(kKeyRightInnerForward);
    EXPECT_EQ(RightRow(0), row);
  }
  Dispatch(kKeyRightInnerBack);
  EXPECT_EQ(RightRow(0), "  1 AAA   I");
  Dispatch(kKeyRightInnerBack);
  EXPECT_EQ(RightRow(0), "  3 UUEE  A");
}

TEST_F(ActPageTest, PlainDirectToEntryComesFirstWithoutANumber) {
  Fpl0WithAirport(0);
  ActivateDirectTo(Entry(Int("XXX")), -1, Aircraft(55.0, 37.5, 90, 250));
  ASSERT_EQ(NavigationType(), kNavDirect);
  ShowAct();
  EXPECT_EQ(RightRow(0), ">   XXX   I");
  PullScan(true);
  Dispatch(kKeyRightInnerForward);
  EXPECT_EQ(RightRow(0), "  1 AAA   I");
  Dispatch(kKeyRightInnerBack);
  Dispatch(kKeyRightInnerBack);  // wraps to the airport, the last
  EXPECT_EQ(RightRow(0), "  3 UUEE  A");
}

TEST_F(ActPageTest, AirportPagesTurnWithinApt1To4) {
  struct Case {
    int airport;
    int32_t key;
    int page, sub;
  } steps[] = {
      // 3 runways: sub-pages 2..3 (1 is the diagram, skipped); 7 frequencies: groups 1..2.
      {0, kKeyRightInnerBack, 4, 2},    // APT 1 back: APT 4, last frequency group
      {0, kKeyRightInnerBack, 4, 1},
      {0, kKeyRightInnerBack, 3, 3},    // APT 3 at its last runway sub-page
      {0, kKeyRightInnerBack, 3, 2},
      {0, kKeyRightInnerBack, 2, 1},    // from sub-page 2 straight to APT 2
      {0, kKeyRightInnerForward, 3, 2},
      {0, kKeyRightInnerForward, 3, 3},
      {0, kKeyRightInnerForward, 4, 1},
      {0, kKeyRightInnerForward, 4, 2},
      {0, kKeyRightInnerForward, 1, 1},
      // Neither runways nor frequencies: sub-page 0 on APT 3 and 4.
      {1, kKeyRightInnerBack, 4, 0},
      {1, kKeyRightInnerBack, 3, 0},
      {1, kKeyRightInnerForward, 4, 0},
      {1, kKeyRightInnerForward, 1, 1},
  };
  int shown = -1;
  for (const Case& c : steps) {
    if (c.airport != shown) {
      shown = c.airport;
      PullScan(false);
      SetPlan(0, {"AAA"});
      InsertEntry(0, 1, kEntryAirport, Airport(c.airport));
      RecomputeLegFigures(PlanAt(0));
      Fly(55.0, 37.0, 0);
      ASSERT_TRUE(LegActive());
      ShowAct();  // brought into view: the active airport on APT 1
      int32_t kind = -1;
      ASSERT_EQ(ActPageChosen(&kind), Airport(c.airport));
      ASSERT_EQ(kind, kAirport);
    }
    Dispatch(c.key);
    int32_t page = 0, sub = 0;
    ActAirportPage(&page, &sub);
    EXPECT_EQ(page, c.page) << c.airport << " " << c.key;
    EXPECT_EQ(sub, c.sub) << c.airport << " " << c.key;
  }
}

}  // namespace
}  // namespace guidance_test
