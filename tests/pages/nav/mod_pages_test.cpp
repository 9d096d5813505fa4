// MOD 1 and MOD 2 through the dispatcher: OBS refused without a leg, the OBS course wrap, the
// CDI scale both ways, and the way back to LEG during a Direct-To to a plan waypoint.
#include "pages/nav/mod_pages.h"
#include "pages/page_fixture.h"
#include "runtime/status_line.h"

namespace guidance_test {
namespace {

using ModPagesTest = PageTest;

// The left outer knob steps back from NAV to FPL to MOD.
void ToMod() {
  while (LeftGroupType() != kLeftMod) Dispatch(kKeyLeftOuterBack);
}

TEST_F(ModPagesTest, ObsWithoutAnActiveLegIsRefusedWithAStatusText) {
  ToMod();
  Dispatch(kKeyLeftInnerForward);  // MOD 2
  Dispatch(kEventTick);
  EXPECT_EQ(LeftRow(0), "PRESS ENT  ");
  EXPECT_EQ(LeftRow(3), "OBS:---" + std::string(1, static_cast<char>(176)) + "   ");
  Dispatch(kKeyEnt);
  EXPECT_EQ(NavigationMode(), kModeLeg);
  char centre[32];
  ReadText(6, 6, 16, centre);
  EXPECT_EQ(std::string(centre), "NO ACTV WPT");
}

TEST_F(ModPagesTest, ScaleCyclesBothWaysAndTheObsCourseWrapsFrom360To1) {
  ToMod();
  Dispatch(kKeyLeftCursor);  // on the scale
  Dispatch(kEventTick);
  EXPECT_EQ(LeftRow(5), std::string("CDI:") + static_cast<char>(177) + "5.00NM");
  Dispatch(kKeyLeftInnerForward);
  Dispatch(kKeyLeftInnerForward);
  Dispatch(kEventTick);
  EXPECT_EQ(LeftRow(5), std::string("CDI:") + static_cast<char>(177) + "0.30NM");
  Dispatch(kKeyLeftInnerForward);
  EXPECT_EQ(CdiScaleIndex(), kCdiScale5);
  Dispatch(kKeyLeftInnerBack);
  EXPECT_EQ(CdiScaleIndex(), kCdiScale03);
  Dispatch(kKeyLeftCursor);

  SetPlan(0, {"AAA", "BBB", "CCC"});
  Fly(55.0, 37.5, 90);
  Dispatch(kKeyLeftInnerForward);  // MOD 2
  Dispatch(kKeyEnt);               // OBS
  ASSERT_EQ(NavigationMode(), kModeObs);
  SetObsCourse(360);
  Dispatch(kKeyLeftCursor);  // on the OBS course in OBS mode
  Dispatch(kKeyLeftInnerForward);
  EXPECT_EQ(ObsCourse(), 1.0);
}

TEST_F(ModPagesTest, BackToLegDuringADirectToKeepsTheObsCourseUntilTheWaypoint) {
  SetPlan(0, {"AAA", "BBB", "CCC"});
  Fly(55.0, 37.5, 90);
  ToMod();
  Dispatch(kKeyLeftInnerForward);  // MOD 2
  Dispatch(kKeyEnt);               // OBS: a Direct-To from here to BBB
  Fly(55.0, 37.55, 90);
  ASSERT_EQ(NavigationType(), kNavDirectPlan);
  SetObsCourse(80);
  Fly(55.0, 37.6, 80);
  Dispatch(kKeyLeftInnerBack);  // MOD 1
  Dispatch(kKeyEnt);            // LEG: re-anchored, kind 2
  ASSERT_EQ(NavigationMode(), kModeLeg);
  EXPECT_EQ(Route().leg.kind, kLegReanchored);
  Fly(55.02, 37.8, 80);
  EXPECT_EQ(NavigationType(), kNavDirectPlan);
  EXPECT_EQ(Route().leg.desired_track, 80.0);
  Fly(55.0, 38.1, 90);  // past BBB: flight-plan navigation takes over
  Fly(55.0, 38.15, 90);
  EXPECT_EQ(NavigationType(), kNavPlan);
  EXPECT_EQ(Route().leg.to_waypoint, Int("CCC"));
}

}  // namespace
}  // namespace guidance_test

namespace guidance_test {
namespace {

using Nav4CursorTest = PageTest;

TEST_F(Nav4CursorTest, MovingPastTheAltitudeWithoutALegShowsInvalidVnvAndStays) {
  SelectRightGroup(kRightNav, 4);
  Dispatch(kKeyRightCursor);
  for (int i = 0; i < 3; ++i) Dispatch(kKeyRightOuterForward);
  char centre[32];
  ReadText(6, 6, 16, centre);
  EXPECT_EQ(std::string(centre), "INVALID VNV");
  EXPECT_EQ(Vnav().status, kVnavInactive);
  // The cursor stayed on the last altitude digit: the inner knob changes that digit.
  Dispatch(kKeyRightInnerForward);
  EXPECT_EQ(Vnav().selected_alt_ft, 100);
  // With a leg the same move arms VNAV on the active waypoint.
  SetPlan(0, {"AAA", "BBB"});
  Fly(55.0, 37.5, 90);
  Dispatch(kKeyRightOuterForward);
  EXPECT_EQ(Vnav().status, kVnavArmed);
  EXPECT_STREQ(Vnav().ident, "BBB");
}

}  // namespace
}  // namespace guidance_test
