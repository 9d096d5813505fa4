// Routing of control codes: the start-up state, outer-knob cycling and its wraps, codes offered
// by accepted-codes masks, ENT and CLR reaching both windows, the Direct-To key, PULL SCAN,
// capture, direct selection and the two combined layouts.
#include <type_traits>

#include "dispatcher_fixture.h"
#include "display/screen_arrangement.h"

#include "runtime/plan_hand_over.h"

namespace dispatcher_test {
namespace {

using Calls = std::vector<Call>;

TEST_F(DispatcherTest, EnteringOperatingShowsTheStartUpPageOverLeftNavAndRightApt) {
  EXPECT_EQ(LeftGroupType(), kLeftNav);
  EXPECT_EQ(RightGroupType(), kRightApt);
  EXPECT_EQ(LayoutMode(), kLayoutSplit);
  EXPECT_EQ(Row(0), "PRESENT POS PRESENT POS");
  EXPECT_EQ(Row(2), "---  ---\xB0" "FR ---  ---\xB0" "FR");
  EXPECT_EQ(Row(3), "   ----.-NM    ----.-NM");
  EXPECT_EQ(Row(5).substr(0, 12), "----\xB0--.--' ");
  EXPECT_EQ(Row(6), "NAV 2 ENR-LEG     NAV 2");
  EXPECT_EQ(Attr(6, 5), 0u);
  EXPECT_EQ(Attr(6, 6), kAttrSmall);
  EXPECT_EQ(Attr(6, 12), kAttrSmall);
  EXPECT_EQ(Attr(6, 13), 0u);

  // The first tick goes to the two visible pages, which replace the start-up page.
  Dispatch(kEventTick);
  EXPECT_EQ(g_calls, (Calls{{'L', kLeftNav, -9}, {'R', kRightApt, -9}}));
}

TEST_F(DispatcherTest, LeftOuterKnobCyclesTheSixKnobGroupsAndWraps) {
  // NAV (index 2) forward: CAL, SET, OTH, then MOD; Direct-To and MSG are never reached.
  const int32_t forward[] = {kLeftCal, kLeftSet, kLeftOth, kLeftMod, kLeftFpl, kLeftNav,
                             kLeftCal, kLeftSet, kLeftOth, kLeftMod};
  for (int32_t expected : forward) {
    Dispatch(kKeyLeftOuterForward);
    EXPECT_EQ(LeftGroupType(), expected);
  }
  // MOD (index 0) back: OTH.
  Dispatch(kKeyLeftOuterBack);
  EXPECT_EQ(LeftGroupType(), kLeftOth);
  Dispatch(kKeyLeftOuterBack);
  EXPECT_EQ(LeftGroupType(), kLeftSet);
  // Only OTH is told that it came into view (twice forward, once back).
  int oth_views = 0;
  for (const Call& c : g_calls) {
    EXPECT_EQ(c.code, kEventBroughtIntoView);
    EXPECT_EQ(c.type, kLeftOth);
    ++oth_views;
  }
  EXPECT_EQ(oth_views, 3);
}

TEST_F(DispatcherTest, RightOuterKnobCyclesAllEightGroupsAndWraps) {
  struct Step {
    int code;
    int32_t expected;
    bool told;  // the new page receives -4
  };
  const Step steps[] = {
      {kKeyRightOuterForward, kRightVor, true}, {kKeyRightOuterForward, kRightNdb, true},
      {kKeyRightOuterForward, kRightInt, true}, {kKeyRightOuterForward, kRightSup, true},
      {kKeyRightOuterForward, kRightAct, true}, {kKeyRightOuterBack, kRightSup, true},
      {kKeyRightOuterForward, kRightAct, true}, {kKeyRightOuterForward, kRightDt, false},
      {kKeyRightOuterForward, kRightNav, false}, {kKeyRightOuterForward, kRightApt, true},
  };
  for (const Step& s : steps) {
    g_calls.clear();
    Dispatch(s.code);
    EXPECT_EQ(RightGroupType(), s.expected) << "after " << s.code;
    Calls told;
    if (s.told) told.push_back({'R', s.expected, kEventBroughtIntoView});
    EXPECT_EQ(g_calls, told) << "arriving at " << s.expected;
  }
}

TEST_F(DispatcherTest, AcceptedCodesGoToThePageAndTheOthersStepTheGroup) {
  // The right page takes its inner knob but not its outer knob.
  Right(kRightApt).mask = 0x4860;
  Dispatch(kKeyRightInnerForward);
  EXPECT_EQ(g_calls, (Calls{{'R', kRightApt, 32}}));
  EXPECT_EQ(RightGroupType(), kRightApt);
  // With the outer knob in its mask (a cursor on) the page keeps the knob.
  Right(kRightApt).mask = 0x4878;
  g_calls.clear();
  Dispatch(kKeyRightOuterForward);
  EXPECT_EQ(g_calls, (Calls{{'R', kRightApt, 8}}));
  EXPECT_EQ(RightGroupType(), kRightApt);
  // The same on the left: the NAV page with a cursor keeps the left outer knob.
  Left(kLeftNav).mask = 0x1B380;
  g_calls.clear();
  Dispatch(kKeyLeftOuterBack);
  EXPECT_EQ(g_calls, (Calls{{'L', kLeftNav, 4096}}));
  EXPECT_EQ(LeftGroupType(), kLeftNav);
  // A code no page takes and that is no outer-knob step changes nothing.
  Left(kLeftNav).mask = 0;
  g_calls.clear();
  Dispatch(kKeyLeftCursor);
  Dispatch(kKeyLeftInnerForward);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(LeftGroupType(), kLeftNav);
}

TEST_F(DispatcherTest, EntAndClearReachTheLeftPageAndThenTheRightPage) {
  Left(kLeftNav).mask = kKeyEnt | kKeyClear;
  Right(kRightApt).mask = kKeyEnt | kKeyClear;
  Dispatch(kKeyEnt);
  Dispatch(kKeyClear);
  EXPECT_EQ(g_calls, (Calls{{'L', kLeftNav, 128},
                            {'R', kRightApt, 128},
                            {'L', kLeftNav, 0x8000},
                            {'R', kRightApt, 0x8000}}));
  // Only when neither page takes it does ENT do nothing at all.
  Left(kLeftNav).mask = 0;
  Right(kRightApt).mask = 0;
  g_calls.clear();
  Dispatch(kKeyEnt);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(LeftGroupType(), kLeftNav);
  EXPECT_EQ(RightGroupType(), kRightApt);
}

// Group types and pseudo-events are named where a function takes nothing else.
static_assert(!std::is_invocable_v<decltype(&SelectLeftGroup), int, int32_t>);
static_assert(!std::is_invocable_v<decltype(&SelectRightGroup), int, int32_t>);
static_assert(!std::is_invocable_v<decltype(&CaptureControls), int>);
static_assert(!std::is_invocable_v<decltype(&SendToLeftPage), LeftGroup, int>);
static_assert(std::is_same_v<decltype(LeftGroupType()), LeftGroup>);

TEST_F(DispatcherTest, MinusOneFromFplOrDirectToKeepsEntFromTheRightPage) {
  struct Case {
    LeftGroup left;
    int answer;
    bool reaches_right;
  };
  const Case cases[] = {
      {kLeftFpl, -1, false}, {kLeftFpl, 0, true}, {kLeftDirectTo, -1, false},
      {kLeftMod, -1, true},  // only FPL and Direct-To consume with -1
  };
  for (const Case& c : cases) {
    SelectLeftGroup(c.left, 0);
    Left(c.left).mask = kKeyEnt;
    Left(c.left).answer = c.answer;
    Right(kRightApt).mask = kKeyEnt;
    g_calls.clear();
    Dispatch(kKeyEnt);
    Calls expected{{'L', c.left, 128}};
    if (c.reaches_right) expected.push_back({'R', kRightApt, 128});
    EXPECT_EQ(g_calls, expected) << "left " << c.left << " answering " << c.answer;
  }
}

TEST_F(DispatcherTest, DirectToKeyOpensThePageWhichSeesTheGroupItReplaces) {
  SelectLeftGroup(kLeftFpl, 0);
  int32_t seen_left = -1;
  static int32_t* seen = nullptr;
  seen = &seen_left;
  g_left_groups[LeftGroupIndex(kLeftDirectTo)].handler = [](int code) {
    g_calls.push_back({'L', kLeftDirectTo, code});
    if (code == kEventInitialise) *seen = LeftGroupType();
    return 0;
  };
  Dispatch(kKeyDirectTo);
  EXPECT_EQ(seen_left, kLeftFpl);
  EXPECT_EQ(LeftGroupType(), kLeftDirectTo);
  // Pressed again while shown: the page itself gets the key.
  Dispatch(kKeyDirectTo);
  EXPECT_EQ(g_calls, (Calls{{'L', kLeftDirectTo, -10}, {'L', kLeftDirectTo, 1024}}));
  // The page returns the window to where it came from.
  SelectLeftGroup(kLeftFpl, 0);
  EXPECT_EQ(LeftGroupType(), kLeftFpl);
}

TEST_F(DispatcherTest, PullScanFlipsTheStateAndTellsTheFiveWaypointPagesInOrder) {
  Dispatch(kKeyPullScan);
  EXPECT_EQ(PullScanState(), 1);
  const Calls told{{'R', kRightNdb, 0x4000},
                   {'R', kRightVor, 0x4000},
                   {'R', kRightApt, 0x4000},
                   {'R', kRightSup, 0x4000},
                   {'R', kRightInt, 0x4000}};
  EXPECT_EQ(g_calls, told);
  g_calls.clear();
  Dispatch(kKeyPullScan);
  EXPECT_EQ(PullScanState(), 0);
  EXPECT_EQ(g_calls, told);
}

TEST_F(DispatcherTest, CapturedControlsAllGoToTheCapturingPage) {
  SelectLeftGroup(kLeftOth, 0);
  Left(kLeftOth).mask = 0;
  Right(kRightApt).mask = 0xFFFFFFFF;
  CaptureControls(kLeftOth);
  EXPECT_TRUE(LeftPageOwnsScreen());
  const int codes[] = {kKeyRightInnerForward, kKeyRightOuterForward, kKeyLeftOuterForward,
                       kKeyDirectTo, kKeyMessage, kKeyPullScan, kEventTick};
  for (int code : codes) Dispatch(code);
  EXPECT_EQ(g_calls, (Calls{{'L', kLeftOth, 32},
                            {'L', kLeftOth, 8},
                            {'L', kLeftOth, 8192},
                            {'L', kLeftOth, 1024},
                            {'L', kLeftOth, 0x20000},
                            {'L', kLeftOth, 0x4000},
                            {'L', kLeftOth, -9}}));
  EXPECT_EQ(LeftGroupType(), kLeftOth);
  EXPECT_EQ(RightGroupType(), kRightApt);
  EXPECT_EQ(PullScanState(), 0);

  ReleaseControls();
  EXPECT_FALSE(LeftPageOwnsScreen());
  g_calls.clear();
  Dispatch(kKeyRightInnerForward);
  EXPECT_EQ(g_calls, (Calls{{'R', kRightApt, 32}}));
}

TEST_F(DispatcherTest, DirectSelectionTellsALeavingWaypointPage) {
  SelectRightGroup(kRightDt, 0);  // leaving APT
  SelectRightGroup(kRightNav, 3);  // leaving D/T: nothing to tell
  EXPECT_EQ(g_calls, (Calls{{'R', kRightApt, kEventLeftByDirectSelection}}));
  EXPECT_TRUE(RightNavPageShown(3));
  EXPECT_FALSE(RightNavPageShown(2));
  // Page numbers outside 1-5 leave the number as it is.
  SetNavPage(kWindowRight, 0);
  SetNavPage(kWindowRight, 6);
  SetNavPage(kWindowLeft, -1);
  EXPECT_EQ(NavPageNumber(kWindowRight), 3);
  EXPECT_EQ(NavPageNumber(kWindowLeft), 2);
}

TEST_F(DispatcherTest, NavPageNumbersAreThePagesOneToFiveInEitherWindow) {
  // The NAV pages are NAV 1 to NAV 5 in both windows: any other number, 0 included, leaves the
  // window on the page it shows (a direct selection passes 0 to mean "as it is").
  constexpr PageWindow L = kWindowLeft, R = kWindowRight;
  const PageWindow none = static_cast<PageWindow>(2);
  struct Case {
    PageWindow window;
    int32_t n, left, right;  // the numbers after SetNavPage(window, n), from 3 and 4
  } cases[] = {
      {L, 1, 1, 4},  {L, 5, 5, 4},  {L, 0, 3, 4},  {L, -1, 3, 4}, {L, 6, 3, 4},
      {R, 1, 3, 1},  {R, 5, 3, 5},  {R, 0, 3, 4},  {R, -1, 3, 4}, {R, 6, 3, 4},
      {none, 1, 3, 4},
  };
  for (const Case& c : cases) {
    SetNavPage(L, 3);
    SetNavPage(R, 4);
    SetNavPage(c.window, c.n);
    EXPECT_EQ(NavPageNumber(L), c.left) << c.window << " " << c.n;
    EXPECT_EQ(NavPageNumber(R), c.right) << c.window << " " << c.n;
  }
  SelectRightGroup(kRightNav, 0);
  EXPECT_TRUE(RightNavPageShown(4));
  SelectLeftGroup(kLeftNav, 0);
  EXPECT_TRUE(LeftNavPageShown(3));
}

TEST_F(DispatcherTest, BothWindowsOnNavFiveOrNavOneCombineTheScreen) {
  struct Case {
    int left_page, right_page;
    int32_t layout;
    int32_t arrangement;  // 1 combined map, 0 combined NAV 1, 2 neither
  };
  const Case cases[] = {
      {5, 5, kLayoutNone, 1}, {1, 1, kLayoutFull, 0}, {5, 1, kLayoutSplit, 2},
      {1, 5, kLayoutSplit, 2}, {2, 2, kLayoutSplit, 2},
  };
  for (const Case& c : cases) {
    SelectLeftGroup(kLeftNav, c.left_page);
    SelectRightGroup(kRightNav, c.right_page);
    EXPECT_EQ(LayoutMode(), c.layout) << c.left_page << "/" << c.right_page;
    EXPECT_EQ(CombinedMapShown(), c.arrangement == 1);
    EXPECT_EQ(CombinedNav1Shown(), c.arrangement == 0);
  }

  // Leaving the combined map with either outer knob restores the split layout.
  SelectLeftGroup(kLeftNav, 5);
  SelectRightGroup(kRightNav, 5);
  ASSERT_TRUE(CombinedMapShown());
  EXPECT_TRUE(LeftNavPageShown(5));
  Dispatch(kKeyRightOuterForward);
  EXPECT_FALSE(CombinedMapShown());
  EXPECT_EQ(LayoutMode(), kLayoutSplit);
  Dispatch(kKeyRightOuterBack);
  EXPECT_TRUE(CombinedMapShown());
  Dispatch(kKeyLeftOuterForward);
  EXPECT_FALSE(CombinedMapShown());
  EXPECT_FALSE(LeftNavPageShown(5));
  EXPECT_EQ(LayoutMode(), kLayoutSplit);
}

TEST_F(DispatcherTest, PowerNoticesReachThePagesThatAskForThemInTableOrder) {
  // Switched on: MOD, FPL, the left NAV page (for both windows), CAL, SET, then ACT, D/T and the
  // VOR, NDB, INT and SUP pages reset, in the outer-knob order; switched off: the Direct-To page,
  // ACT and SUP (which let go of the records they show) hear of it.
  NotifyPages(kNoticePowerOn);
  EXPECT_EQ(g_calls, (Calls{{'L', kLeftMod, kEventInitialise},
                            {'L', kLeftFpl, kEventInitialise},
                            {'L', kLeftNav, kEventInitialise},
                            {'L', kLeftCal, kEventInitialise},
                            {'L', kLeftSet, kEventInitialise},
                            {'R', kRightAct, kEventInitialise},
                            {'R', kRightDt, kEventInitialise},
                            {'R', kRightVor, kEventInitialise},
                            {'R', kRightNdb, kEventInitialise},
                            {'R', kRightInt, kEventInitialise},
                            {'R', kRightSup, kEventInitialise}}));
  g_calls.clear();
  NotifyPages(kNoticePowerOff);
  EXPECT_EQ(g_calls, (Calls{{'L', kLeftDirectTo, kEventPowerOff},
                            {'R', kRightAct, kEventPowerOff},
                            {'R', kRightSup, kEventPowerOff}}));
}

TEST_F(DispatcherTest, TheRendererLearnsTheArrangementThroughThePublishedFrame) {
  auto published = [] {
    ScreenBuffer b;
    ScreenArrangement a;
    CopyPublishedFrame(&b, &a);
    return a;
  };
  SelectLeftGroup(kLeftNav, 5);
  SelectRightGroup(kRightNav, 1);
  ScreenArrangement a = published();
  EXPECT_FALSE(a.combined_map);
  EXPECT_EQ(a.left_nav_page, 5);
  EXPECT_EQ(a.right_nav_page, 1);

  SelectRightGroup(kRightNav, 5);
  a = published();
  EXPECT_TRUE(a.combined_map);
  EXPECT_EQ(a.right_nav_page, 5);

  // A capture and the MSG page reach it the same way.
  CaptureControls(kLeftSet);
  EXPECT_TRUE(published().left_owns_screen);
  ReleaseControls();
  EXPECT_FALSE(published().left_owns_screen);
  Dispatch(kKeyMessage);
  a = published();
  EXPECT_TRUE(a.left_is_msg);
  EXPECT_FALSE(a.left_owns_screen);
  EXPECT_EQ(a.left_nav_page, 0);
}

TEST_F(DispatcherTest, TheTickAppliesAPendingFlightPlanHandOver) {
  RequestPlanHandOver();
  EXPECT_TRUE(PlanHandOverPending());
  Dispatch(kEventTick);
  EXPECT_FALSE(PlanHandOverPending());
  // Entering Operating forgets a request from before.
  RequestPlanHandOver();
  Dispatch(kEventInitialise);
  EXPECT_FALSE(PlanHandOverPending());
}

}  // namespace
}  // namespace dispatcher_test
