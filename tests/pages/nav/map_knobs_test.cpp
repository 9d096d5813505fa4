// The combined moving map (both windows on NAV 5) with the real pages through the dispatcher:
// with PULL SCAN on it writes the Direct-To scan list's current waypoint inverse at row 6, column
// 18, tells the renderer to show it, and its right inner knob steps that list (wrapping) instead
// of turning the page; the Direct-To page then proposes the waypoint scanned to. In OBS mode the
// left menu's OBS edit step turns the selected course.
#include <string>

#include "display/overlay_inputs.h"
#include "guidance/nav_mode.h"
#include "pages/nav/nav5_page.h"
#include "pages/page_fixture.h"

namespace guidance_test {
namespace {

constexpr int kScanRow = 6, kScanColumn = 18;

class CombinedMapTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    SetPlan(0, {"AAA", "BBB", "CCC"});
    Fly(55.0, 37.5, 90);
    SelectLeftGroup(kLeftNav, 5);
    SelectRightGroup(kRightNav, 5);
    Dispatch(kEventTick);
  }
  void Key(int code) {
    Dispatch(code);
    Dispatch(kEventTick);
  }
  static std::string ScanCells() {
    char text[8];
    ReadText(kScanRow, kScanColumn, kScanColumn + 4, text);
    return text;
  }
  static bool ScanShown() {
    static MapView view;
    CopyMapView(&view);
    return view.scan_ident != 0;
  }
};

TEST_F(CombinedMapTest, PullScanShowsTheScanIdentAndTheRightInnerKnobStepsTheList) {
  ASSERT_EQ(ActiveIndex(), 1);
  EXPECT_EQ(ScanCells(), "     ");
  EXPECT_FALSE(ScanShown());

  Key(kKeyPullScan);
  // The list starts on the active waypoint.
  EXPECT_EQ(ScanCells(), "BBB  ");
  for (int c = kScanColumn; c < kScanColumn + 5; ++c) EXPECT_EQ(GetAttr(kScanRow, c), kAttrInverse) << c;
  EXPECT_TRUE(ScanShown());

  // Forward through the end of the list back to its first item, and back over the start to its
  // last; the page stays NAV 5 in both windows.
  const struct {
    int code;
    const char* ident;
  } steps[] = {{kKeyRightInnerForward, "CCC  "}, {kKeyRightInnerForward, "AAA  "},
               {kKeyRightInnerBack, "CCC  "}, {kKeyRightInnerBack, "BBB  "},
               {kKeyRightInnerBack, "AAA  "}, {kKeyRightInnerBack, "CCC  "}};
  for (const auto& s : steps) {
    Key(s.code);
    EXPECT_EQ(ScanCells(), s.ident);
    EXPECT_EQ(NavPageNumber(kWindowRight), 5);
    EXPECT_EQ(NavPageNumber(kWindowLeft), 5);
  }

  // D-> proposes the waypoint scanned to.
  Key(kKeyDirectTo);
  EXPECT_EQ(LeftRow(2), "  CCC      ");
  Dispatch(kKeyClear);
  Dispatch(kKeyClear);
  Dispatch(kEventTick);
  ASSERT_EQ(LeftGroupType(), kLeftNav);

  // PULL SCAN off: the cells are left to the map, and the right inner knob turns the page again.
  Key(kKeyPullScan);
  EXPECT_EQ(ScanCells(), "     ");
  EXPECT_FALSE(ScanShown());
  Key(kKeyRightInnerForward);
  EXPECT_NE(NavPageNumber(kWindowRight), 5);
}

// A turn in the same step as PULL SCAN, before any redraw: the knob already belongs to the scan
// list when scan comes on, and to the page again when it goes off.
TEST_F(CombinedMapTest, TheInnerKnobFollowsPullScanBeforeTheNextRedraw) {
  Dispatch(kKeyPullScan);
  Dispatch(kKeyRightInnerForward);  // no tick between: the list steps, the page stays
  Dispatch(kEventTick);
  EXPECT_EQ(ScanCells(), "CCC  ");
  EXPECT_EQ(NavPageNumber(kWindowRight), 5);
  Dispatch(kKeyPullScan);
  Dispatch(kKeyRightInnerForward);  // scan off: the knob turns the right page again
  Dispatch(kEventTick);
  EXPECT_NE(NavPageNumber(kWindowRight), 5);
}

TEST_F(CombinedMapTest, PullScanWithAnEmptyPlanShowsNoIdent) {
  SetPlan(0, {});
  ResetGuidance();
  Fly(55.0, 37.5, 90);
  Key(kKeyPullScan);
  EXPECT_EQ(ScanCells(), "     ");
  EXPECT_FALSE(ScanShown());
}

TEST_F(CombinedMapTest, TheObsEditStepTurnsTheSelectedCourse) {
  SetNavigationMode(kModeObs);
  SetObsCourse(123);
  Dispatch(kEventTick);
  Key(kKeyLeftCursor);        // left menu, item 0 (range)
  Key(kKeyLeftOuterForward);  // item 1
  Key(kKeyLeftOuterForward);  // item 2 with the OBS edit step
  ASSERT_EQ(CurrentMapState().obs_edit, 1);
  Key(kKeyLeftInnerForward);
  Key(kKeyLeftInnerForward);
  EXPECT_EQ(ObsCourse(), 125);
  Key(kKeyLeftInnerBack);
  EXPECT_EQ(ObsCourse(), 124);
  EXPECT_EQ(LeftRow(5).substr(0, 7), "OBS:124");
}

}  // namespace
}  // namespace guidance_test
