// The NAV 5 page: its text in a window and in the combined map, the cursor and menus on the
// knobs, AUTO range through MapTick, and the lists published for the renderer.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "core/page_services.h"
#include "display/overlay_inputs.h"
#include "display/screen_buffer.h"
#include "map_fixture.h"
#include "pages/nav/nav5_page.h"
#include "pages/nav/nav_pages.h"

namespace {

MapInputs g_scene;
void SceneSource(MapInputs* in) { *in = g_scene; }

std::string Row(int row, int first, int last) {
  char text[32];
  ReadText(row, first, last, text);
  return text;
}

class Nav5Page : public testing::Test {
 protected:
  void SetUp() override {
    g_scene = FlyingScene();
    SetMapInputSource(SceneSource);
    MutableMapState() = MapState{};
    ClearScreen();
    Single();
  }
  void TearDown() override { SetMapInputSource(nullptr); }
  static void Single() {
    SelectLeftGroup(kLeftNav, 5);
    SelectRightGroup(kRightNav, 1);
  }
  static void Combined() {
    SelectLeftGroup(kLeftNav, 5);
    SelectRightGroup(kRightNav, 5);
  }
};

const std::string kDeg(1, static_cast<char>(kCharDegree));

TEST_F(Nav5Page, WindowTextByOrientation) {
  struct Case {
    int32_t orientation;
    double speed;
    const char* row5;
  } cases[] = {
      {kMapTrackUp, 200, "020%     20"},
      {kMapTrackUp, 2.9, "---%     20"},  // stopped: no track to turn the map by
      {kMapDesiredTrackUp, 200, "010%     20"},
      {kMapHeadingUp, 200, "015%     20"},
      {kMapNorthUp, 200, "N^       20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row5);
    MutableMapState().orientation = c.orientation;
    g_scene.ground_speed_kt = c.speed;
    DrawNav5(0);
    std::string expected = c.row5;
    const size_t pct = expected.find('%');
    if (pct != std::string::npos) expected.replace(pct, 1, kDeg);
    EXPECT_EQ(Row(5, 0, 10), expected);
    EXPECT_EQ(Row(6, 0, 4), "NAV 5");
    EXPECT_EQ(Row(0, 0, 10), std::string(11, ' '));
  }
}

TEST_F(Nav5Page, WindowCursorStepsRangeAndOrientation) {
  Nav5Event(kKeyLeftCursor, kWindowLeft);
  EXPECT_EQ(Nav5ExtraMask(kWindowLeft), static_cast<uint32_t>(kLeftOuterKnob));
  EXPECT_EQ(Row(6, 0, 4), " CRSR");
  EXPECT_EQ(GetAttr(6, 1), kAttrInverse);
  EXPECT_EQ(GetAttr(5, 7), kAttrInverse);  // range cells
  Nav5Event(kKeyLeftInnerForward, kWindowLeft);
  EXPECT_EQ(CurrentMapState().range, 30);
  EXPECT_EQ(Row(5, 7, 10), "  30");
  Nav5Event(kKeyLeftOuterForward, kWindowLeft);  // to the orientation field
  Nav5Event(kKeyLeftInnerForward, kWindowLeft);
  EXPECT_EQ(CurrentMapState().orientation, kMapDesiredTrackUp);
  EXPECT_EQ(Row(5, 0, 3), "DTK^");
  EXPECT_EQ(GetAttr(5, 0), kAttrInverse);
  for (int i = 0; i < 5; ++i) Nav5Event(kKeyLeftInnerForward, kWindowLeft);
  EXPECT_EQ(CurrentMapState().orientation, kMapNorthUp);  // stops at north up
  Nav5Event(kKeyLeftCursor, kWindowLeft);
  EXPECT_EQ(Nav5ExtraMask(kWindowLeft), 0u);
  EXPECT_EQ(Row(6, 0, 4), "NAV 5");
}

// Through the NAV page controller as the dispatcher drives it: NAV 5 takes its window's codes,
// the window's mask gains the outer knob while the map cursor is on, the inner knob turns the
// page only with the cursor off, and the page arrangement's calls reach the map.
TEST_F(Nav5Page, TheNavControllerHandsNav5ItsEvents) {
  NavPageLeft(kEventTick);
  EXPECT_EQ(Row(6, 0, 4), "NAV 5");
  EXPECT_EQ(g_nav_left_mask & kLeftOuterKnob, 0u);
  NavPageLeft(kKeyLeftCursor);
  EXPECT_EQ(CurrentMapState().cursor, 1);
  EXPECT_EQ(g_nav_left_mask & kLeftOuterKnob, static_cast<uint32_t>(kLeftOuterKnob));
  NavPageLeft(kKeyLeftInnerForward);  // the range, not the page
  EXPECT_EQ(NavPageNumber(kWindowLeft), 5);
  EXPECT_EQ(CurrentMapState().range, 30);
  NavMapCursorsOff();
  EXPECT_EQ(CurrentMapState().cursor, 0);
  EXPECT_EQ(g_nav_left_mask & kLeftOuterKnob, 0u);
  // The range index follows the range again after a combined map's AUTO left it elsewhere.
  MutableMapState().range_index = kMapRangeAuto;
  NavMapRangeReset();
  EXPECT_EQ(kMapRanges[CurrentMapState().range_index], 30);
  NavPageLeft(kKeyLeftInnerForward);  // cursor off: NAV 5 -> NAV 1
  EXPECT_EQ(NavPageNumber(kWindowLeft), 1);
  EXPECT_NE(Row(6, 0, 4), "NAV 5");
}

TEST_F(Nav5Page, RightWindowText) {
  SelectLeftGroup(kLeftNav, 1);
  SelectRightGroup(kRightNav, 5);
  MutableMapState().orientation = kMapNorthUp;
  Nav5Event(kKeyRightCursor, kWindowRight);
  EXPECT_EQ(Row(5, 12, 22), "N^       20");
  EXPECT_EQ(Row(6, 18, 22), "CRSR ");
  EXPECT_EQ(GetAttr(6, 18), kAttrInverse);
  EXPECT_EQ(GetAttr(6, 22), 0u);
}

TEST_F(Nav5Page, CombinedText) {
  Combined();
  MutableMapState().orientation = kMapNorthUp;
  DrawNav5(0);
  EXPECT_EQ(Row(0, 0, 6), "12.3 NM");
  EXPECT_EQ(Row(1, 0, 4), "AKERO");
  EXPECT_EQ(Row(2, 0, 6), "ENR-LEG");
  EXPECT_EQ(Row(3, 0, 6), " 200 KT");
  EXPECT_EQ(Row(4, 0, 6), "ETE0:03");  // 12.3 NM at 200 kt
  EXPECT_EQ(Row(5, 0, 6), "DTK010" + kDeg);
  EXPECT_EQ(Row(6, 0, 6), " TK020" + kDeg);
  EXPECT_EQ(Row(6, 8, 11), "20  ");
  EXPECT_EQ(GetAttr(5, 0), kAttrSmallPacked);

  // Without a leg and below 3 knots: dashes.
  g_scene.leg_active = 0;
  g_scene.ground_speed_kt = 2.5;
  DrawNav5(0);
  EXPECT_EQ(Row(0, 0, 6), "--.- NM");
  EXPECT_EQ(Row(4, 0, 6), "ETE-:--");
  EXPECT_EQ(Row(5, 0, 6), "DTK---" + kDeg);
  EXPECT_EQ(Row(6, 0, 6), " TK---" + kDeg);
}

// ETE shows dashes below 3 knots, as the track and the other pages do (not only below 2).
TEST_F(Nav5Page, EteDashesBelowThreeKnots) {
  Combined();
  g_scene.ground_speed_kt = 2.5;
  DrawNav5(0);
  EXPECT_EQ(Row(4, 3, 6), "-:--");
  g_scene.ground_speed_kt = 3;
  g_scene.distance_nm = 1000;
  DrawNav5(0);
  EXPECT_EQ(Row(4, 3, 6), "9:59");  // hours capped at 9
}

TEST_F(Nav5Page, CombinedLeftMenuFields) {
  Combined();
  Nav5Event(kKeyLeftCursor, kWindowLeft);
  EXPECT_EQ(GetAttr(6, 8), kAttrInverse);  // range selected
  // Range: 1000, AUTO, 1.
  MutableMapState().range_index = 17;
  MutableMapState().range = 1000;
  Nav5Event(kKeyLeftInnerForward, kWindowLeft);
  EXPECT_EQ(CurrentMapState().range_index, kMapRangeAuto);
  EXPECT_EQ(Row(6, 8, 11), "AUTO");
  Nav5Event(kKeyLeftInnerForward, kWindowLeft);
  EXPECT_EQ(CurrentMapState().range, 1);
  // Row 4 field: FLY shows the cross-track.
  Nav5Event(kKeyLeftOuterBack, kWindowLeft);  // item 3
  Nav5Event(kKeyLeftInnerForward, kWindowLeft);
  EXPECT_EQ(Row(4, 0, 6), "FLY    ");
  EXPECT_EQ(GetAttr(4, 0), kAttrInverse);
  g_scene.cross_track_nm = -0.25;
  Nav5Event(kKeyLeftCursor, kWindowLeft);
  EXPECT_EQ(Row(4, 0, 6), " .25NM>");
  g_scene.cross_track_nm = 150;
  DrawNav5(0);
  EXPECT_EQ(Row(4, 0, 6), "99.9NM<");
}

TEST_F(Nav5Page, CombinedRightMenuAndClear) {
  Combined();
  Nav5Event(kKeyRightCursor, kWindowRight);
  EXPECT_EQ(Row(0, 15, 22), std::string(1, kCharCircleDot) + "VOR:OFF");
  EXPECT_EQ(GetAttr(0, 20), kAttrInverse);
  Nav5Event(kKeyRightInnerBack, kWindowRight);  // OFF -> "  H"
  EXPECT_EQ(CurrentMapState().vor_filter, kVorH);
  Nav5Event(kKeyRightOuterBack, kWindowRight);  // item 3: orientation
  EXPECT_EQ(GetAttr(3, 19), kAttrInverse);
  Nav5Event(kKeyRightInnerForward, kWindowRight);
  EXPECT_EQ(Row(3, 15, 22), "010" + kDeg + "DTK^");
  Nav5Event(kKeyClear, kWindowLeft);
  EXPECT_EQ(CurrentMapState().navaids, 0);
}

// OBS mode with row 5 on OBS: the left outer knob passes through the OBS edit step, on which the
// inner knob turns the course.
TEST_F(Nav5Page, ObsEditStep) {
  static int steps = 0;
  steps = 0;
  Nav5Hooks hooks;
  hooks.obs_course_step = [](bool forward) { steps += forward ? 1 : -1; };
  SetNav5Hooks(hooks);
  Combined();
  g_scene.obs_mode = 1;
  g_scene.obs_course = 123;
  Nav5Event(kKeyLeftCursor, kWindowLeft);
  Nav5Event(kKeyLeftOuterForward, kWindowLeft);  // item 1
  Nav5Event(kKeyLeftOuterForward, kWindowLeft);  // item 2, edit step on
  EXPECT_EQ(CurrentMapState().left_item, 2);
  EXPECT_EQ(CurrentMapState().obs_edit, 1);
  EXPECT_EQ(Row(5, 0, 6), "OBS:123");
  EXPECT_EQ(GetAttr(5, 4), kAttrInverse);
  Nav5Event(kKeyLeftInnerForward, kWindowLeft);
  EXPECT_EQ(steps, 1);
  Nav5Event(kKeyLeftOuterForward, kWindowLeft);  // item 2, step off
  EXPECT_EQ(CurrentMapState().obs_edit, 0);
  Nav5Event(kKeyLeftOuterForward, kWindowLeft);  // item 3
  EXPECT_EQ(CurrentMapState().left_item, 3);
  Nav5Event(kKeyLeftOuterBack, kWindowLeft);
  Nav5Event(kKeyLeftOuterBack, kWindowLeft);
  EXPECT_EQ(CurrentMapState().obs_edit, 1);
  SetNav5Hooks(Nav5Hooks{});
}

TEST_F(Nav5Page, AutoRangeOnTheTick) {
  Combined();
  MutableMapState().range_index = kMapRangeAuto;
  Nav5Event(kEventTick, kWindowLeft);
  // AKERO 12 NM at 010 fits 15 on a map turned to 020; KLIN 16 NM at 060 lies 10.3 NM right.
  EXPECT_EQ(CurrentMapState().range, 30);
  EXPECT_EQ(CurrentMapState().range_index, kMapRangeAuto);
  // The single window does not run AUTO.
  Single();
  MutableMapState().range = 7;
  Nav5Event(kEventTick, kWindowLeft);
  EXPECT_EQ(CurrentMapState().range, 7);
  MapRangeReset();
  EXPECT_EQ(CurrentMapState().range_index, 4);
}

TEST_F(Nav5Page, PowerResetKeepsRangeAndOrientation) {
  MapState& s = MutableMapState();
  s.range = 60;
  s.range_index = 10;
  s.orientation = kMapNorthUp;
  s.cursor = 1;
  s.navaids = 0;
  s.vor_filter = kVorLh;
  Nav5Event(kEventPowerOff, kWindowLeft);
  EXPECT_EQ(s.range, 60);
  EXPECT_EQ(s.orientation, kMapNorthUp);
  EXPECT_EQ(s.cursor, 0);
  EXPECT_EQ(s.navaids, 1);
  EXPECT_EQ(s.vor_filter, kVorOff);
}

TEST_F(Nav5Page, PublishesTheListsItBuilt) {
  Combined();
  MutableMapState().orientation = kMapNorthUp;
  MutableMapState().vor_filter = kVorTlh;
  DrawNav5(0);
  MapView v;
  CopyMapView(&v);
  EXPECT_EQ(v.picture.leg_count, 3);  // KLIN-ULLI lies wholly outside at range 20
  EXPECT_GT(v.picture.symbol_count, 0);
  EXPECT_EQ(v.picture.orientation, kMapNorthUp);
  EXPECT_EQ(v.scan_ident, 0);
  g_scene.scan_on = 1;
  std::snprintf(g_scene.scan_ident, sizeof g_scene.scan_ident, "KLIN");
  DrawNav5(0);
  CopyMapView(&v);
  EXPECT_EQ(v.scan_ident, 1);
  EXPECT_EQ(Row(6, 18, 22), "KLIN ");
  EXPECT_EQ(GetAttr(6, 18), kAttrInverse);
}

}  // namespace

namespace {

// The renderer's copy is always one whole published picture: a writer publishes lists whose
// every coordinate carries its generation while a reader copies and checks them.
TEST(MapPublication, CopiesAreWhole) {
  ASSERT_TRUE(CreateScreenLock());
  std::atomic<bool> stop{false}, published{false};
  std::thread writer([&] {
    static MapPicture p;
    MapState s;
    for (int g = 1; !stop.load(); ++g) {
      p.leg_count = kMapLegCapacity;
      p.symbol_count = kMapSymbolCapacity;
      for (MapSegment& l : p.legs) l.x1 = l.y2 = g;
      for (MapSymbol& m : p.symbols) m.x = g;
      PublishMapView(p, s, false);
      published.store(true);
    }
  });
  while (!published.load()) std::this_thread::yield();  // what earlier tests published is gone
  static MapView v;
  int torn = 0;
  for (int i = 0; i < 20000; ++i) {
    CopyMapView(&v);
    const double g = v.picture.legs[0].x1;
    for (const MapSegment& l : v.picture.legs) torn += (l.x1 != g || l.y2 != g);
    for (const MapSymbol& m : v.picture.symbols) torn += (m.x != g);
  }
  stop = true;
  writer.join();
  DeleteScreenLock();
  EXPECT_EQ(torn, 0);
}

}  // namespace
