// The Direct-To page through the dispatcher, with the real pages: the proposal and its
// activation, the cancel with D->, CLR, ENT, and PULL SCAN wrapping both ways and starting on
// the active waypoint even with a procedure header before it.
#include <string>

#include "pages/nav/nav_pages.h"
#include "pages/page_fixture.h"
#include "pages/plans/direct_to_page.h"

namespace guidance_test {
namespace {

using DirectToPageTest = PageTest;

TEST_F(DirectToPageTest, DirectEntEntProposesTheActiveWaypointThenCancelResumesThePlan) {
  SetPlan(0, {"AAA", "BBB", "CCC"});
  Fly(55.0, 37.5, 90);
  ASSERT_EQ(NavigationType(), kNavPlan);
  Dispatch(kKeyDirectTo);
  Dispatch(kEventTick);
  EXPECT_EQ(LeftRow(0), "DIRECT TO: ");
  EXPECT_EQ(LeftRow(2), "  BBB      ");
  Dispatch(kKeyEnt);  // confirm
  Dispatch(kKeyEnt);  // activate
  EXPECT_EQ(NavigationType(), kNavDirect);
  EXPECT_EQ(Route().leg.from_waypoint, nullptr);
  Fly(55.0, 37.6, 90);
  EXPECT_EQ(NavigationType(), kNavDirectPlan);  // BBB is in FPL 0
  // D->, CLR, ENT: the Direct-To is cancelled and the flight plan resumes.
  Dispatch(kKeyDirectTo);
  Dispatch(kKeyClear);
  Dispatch(kEventTick);
  EXPECT_EQ(LeftRow(2), "  -----    ");
  Dispatch(kKeyEnt);
  EXPECT_NE(LeftGroupType(), kLeftDirectTo);
  Fly(55.0, 37.7, 90);
  EXPECT_EQ(NavigationType(), kNavPlan);
}

// The first ENT shows the candidate's page in the right window and holds every control until
// the second ENT activates, or CLR gives the right window its own page back.
TEST_F(DirectToPageTest, TheCandidatesPageIsShownForConfirmationWhileTheControlsAreHeld) {
  SetPlan(0, {"AAA", "BBB", "CCC"});
  Fly(55.0, 37.5, 90);
  const std::string own_label = Label();
  const std::string own_row = RightRow(1);
  ASSERT_NE(own_label, "INT  ");
  Dispatch(kKeyDirectTo);
  Dispatch(kKeyEnt);
  EXPECT_EQ(Label(), "INT  ");
  EXPECT_NE(RightRow(1), own_row);
  EXPECT_TRUE(ControlsCaptured());
  Dispatch(kKeyRightOuterForward);  // held by the Direct-To page: the right window stays
  Dispatch(kEventTick);
  EXPECT_EQ(Label(), "INT  ");
  EXPECT_EQ(LeftRow(2), "  BBB      ");
  // CLR: the right window's own page is back, the field shows dashes.
  Dispatch(kKeyClear);
  EXPECT_FALSE(ControlsCaptured());
  EXPECT_EQ(Label(), own_label);
  EXPECT_EQ(RightRow(1), own_row);
  EXPECT_EQ(LeftRow(2), "  -----    ");
  // A scanned or typed candidate is shown again; the second ENT activates and releases.
  Dispatch(kKeyLeftInnerForward);  // A: completed to AAA
  Dispatch(kKeyEnt);
  EXPECT_EQ(Label(), "INT  ");
  EXPECT_TRUE(ControlsCaptured());
  Dispatch(kKeyEnt);
  EXPECT_FALSE(ControlsCaptured());
  EXPECT_NE(LeftGroupType(), kLeftDirectTo);
  EXPECT_EQ(NavigationType(), kNavDirect);
}

TEST_F(DirectToPageTest, ClearWithoutACandidateClosesThePageUnchanged) {
  Dispatch(kKeyDirectTo);
  ASSERT_EQ(LeftGroupType(), kLeftDirectTo);
  Dispatch(kKeyClear);
  EXPECT_EQ(LeftGroupType(), kLeftNav);
  EXPECT_FALSE(LegActive());
}

TEST_F(DirectToPageTest, DirectToWithMsgOpenOverItStillLeavesToThePageItReplaced) {
  Dispatch(kKeyLeftOuterBack);  // FPL
  const int32_t before = LeftGroupType();
  ASSERT_NE(before, kLeftNav);
  Dispatch(kKeyDirectTo);
  Dispatch(kKeyMessage);
  ASSERT_EQ(LeftGroupType(), kLeftMsg);
  Dispatch(kKeyDirectTo);  // MSG closes onto the Direct-To page
  EXPECT_EQ(LeftGroupType(), kLeftDirectTo);
  Dispatch(kKeyClear);
  EXPECT_EQ(LeftGroupType(), before);
  Dispatch(kEventTick);
  EXPECT_NE(LeftRow(0), "DIRECT TO: ");
}

TEST_F(DirectToPageTest, ActivationFromNav4WithItsCursorOnLeavesNoHiddenCursor) {
  SetPlan(0, {"AAA", "BBB", "CCC"});
  Fly(55.0, 37.5, 90);
  SelectRightGroup(kRightNav, 4);
  Dispatch(kKeyRightCursor);
  Dispatch(kEventTick);
  ASSERT_NE(g_nav_right_mask & kRightOuterKnob, 0u);  // the outer knob moves the NAV 4 cursor
  Dispatch(kKeyDirectTo);
  Dispatch(kKeyEnt);
  Dispatch(kKeyEnt);
  Dispatch(kEventTick);
  ASSERT_EQ(RightGroupType(), kRightNav);
  EXPECT_EQ(NavPageNumber(kWindowRight), 1);
  EXPECT_EQ(g_nav_right_mask & kRightOuterKnob, 0u);
  Dispatch(kKeyRightOuterForward);  // changes the page group again
  EXPECT_NE(RightGroupType(), kRightNav);
}

TEST_F(DirectToPageTest, LeavingKeepsWhatTheRightWindowDrewMeanwhile) {
  Fly(55.0, 37.5, 90);
  SelectRightGroup(kRightInt, 0);
  Dispatch(kEventTick);
  Dispatch(kKeyDirectTo);
  Dispatch(kEventTick);
  Dispatch(kKeyRightCursor);  // the INT page's ident entry: drawn now, not at the ticks
  Dispatch(kEventTick);
  char label[8];
  ReadText(6, 18, 21, label);
  ASSERT_STREQ(label, "CRSR");
  Dispatch(kKeyClear);  // the proposal (the intersection on view) is cleared
  Dispatch(kKeyClear);  // nothing proposed: the page closes
  ASSERT_EQ(LeftGroupType(), kLeftNav);
  Dispatch(kEventTick);
  ReadText(6, 18, 21, label);
  EXPECT_STREQ(label, "CRSR");
  EXPECT_EQ(GetAttr(6, 18), kAttrInverse);
}

TEST_F(DirectToPageTest, PullScanStartsOnTheActiveWaypointAndWrapsBothWays) {
  // A SID header before the route: the FPL 0 index of BBB (3) is not its place in the list (1).
  SetPlan(0, {"AAA", "BBB", "CCC"});
  InsertEntry(0, 0, kEntrySidHeader, nullptr);
  InsertEntry(0, 1, kEntryProcedurePoint, Int("XXX"));
  Fly(55.0, 37.5, 90);
  ASSERT_EQ(ActiveIndex(), 3);
  Dispatch(kKeyPullScan);
  RefreshScanList();
  Dispatch(kKeyDirectTo);
  Dispatch(kEventTick);
  EXPECT_EQ(LeftRow(2), "  BBB      ");
  const char* forward[] = {"CCC", "XXX", "AAA", "BBB"};
  for (const char* id : forward) {
    Dispatch(kKeyLeftInnerForward);
    EXPECT_EQ(LeftRow(2), std::string("  ") + id + std::string(6 - std::strlen(id) + 3, ' '));
  }
  Dispatch(kKeyLeftInnerBack);
  Dispatch(kKeyLeftInnerBack);
  Dispatch(kKeyLeftInnerBack);
  EXPECT_EQ(LeftRow(2), "  CCC      ");  // BBB -> AAA -> XXX (first) -> CCC (last)
}

TEST_F(DirectToPageTest, TypingAnIdentCompletesItAndActivatesADirectToOutsideThePlan) {
  SetPlan(0, {"AAA", "BBB"});
  Fly(55.0, 37.5, 90);
  Dispatch(kKeyDirectTo);
  // Typing starts over the proposal BBB: the first step turns its B into C (completed from the
  // database), the 22nd into X.
  Dispatch(kKeyLeftInnerForward);
  Dispatch(kEventTick);
  EXPECT_EQ(LeftRow(2), "  CCC      ");
  for (int i = 1; i < 22; ++i) Dispatch(kKeyLeftInnerForward);
  Dispatch(kEventTick);
  EXPECT_EQ(LeftRow(2), "  XXX      ");  // completed from the database
  Dispatch(kKeyEnt);  // one record: the candidate
  Dispatch(kKeyEnt);  // activate
  Fly(54.9, 37.4, 225);
  EXPECT_EQ(NavigationType(), kNavDirect);
  EXPECT_STREQ(Route().leg.to_waypoint->ident, "XXX");
}

}  // namespace
}  // namespace guidance_test
