// The renderer on a memory surface: geometry, drawing objects made only when needed, pacing and
// blinking on virtual time, the cell attributes, the drawn symbols, the frame lines, the black
// screen while off, the image flag, and where the overlays go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/paint_pacing.h"
#include "display/render_state.h"
#include "display/renderer.h"
#include "display/screen_buffer.h"
#include "fake_page_arrangement.h"
#include "render_fixture.h"
#include "core/device_state.h"

namespace {

const uint32_t kText = SurfaceColour(kDefaultTextColour);
const uint32_t kBack = SurfaceColour(kDefaultBackgroundColour);

// The natural screen element is 199 x 93: cells 8 x 12 with the text origin at (7, 4); the
// separator lines start at y0 = 4 + 6 * 12 = 76 and the mode line at 79. At four times that
// size (796 x 372) cells are 34 x 52, origin (7, 4), y0 = 316.
// With the Windows canvas the origin follows the installed font's metrics, so tests take it
// from the renderer after a paint (Measured) and check the exact figures only on posix.
struct Geometry {
  int width, height, cw, rh, ox, oy;
  int X(int col) const { return ox + col * cw; }
  int Y(int row) const { return oy + row * rh + (row == 6 ? 3 : 0); }
  int Y0() const { return oy + 6 * rh; }
};
constexpr Geometry kNatural{199, 93, 8, 12, 7, 4};
constexpr Geometry kLarge{796, 372, 34, 52, 7, 4};

Geometry Measured(Geometry g) {
  g.ox = Render().origin_x;
  g.oy = Render().origin_y;
  return g;
}

class Renderer : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    Arrangement() = FakeArrangement{};
    Publish();
    OverlayCalls().clear();
  }
};

TEST_F(Renderer, GeometryFromTheElementSize) {
  for (const Geometry& g : {kNatural, kLarge}) {
    SCOPED_TRACE(g.width);
    ScreenElement e(g.width, g.height);
    Render() = RenderState{};
    PaintAfter(&e, 1000);
    const RenderState& r = Render();
    EXPECT_EQ(r.cw, g.cw);
    EXPECT_EQ(r.rh, g.rh);
#ifndef _WIN32
    EXPECT_EQ(r.origin_x, g.ox);
    EXPECT_EQ(r.origin_y, g.oy);
#endif
    EXPECT_EQ(r.sw, static_cast<int>(g.cw * 0.67 + 1));
    EXPECT_EQ(r.sh, static_cast<int>(g.rh * 0.72 + 1));
    ReleaseRendererObjects();
  }
}

TEST_F(Renderer, FontsOnlyForANewSizePensOnlyForNewColours) {
  ScreenElement small(kNatural.width, kNatural.height);
  PaintAfter(&small, 1000);
  EXPECT_EQ(Render().font_builds, 1u);
  EXPECT_EQ(Render().pen_builds, 1u);
  PaintAfter(&small, 500);
  PaintAfter(&small, 500);
  EXPECT_EQ(Render().font_builds, 1u);
  EXPECT_EQ(Render().pen_builds, 1u);

  // The panel resized: new fonts, and the text still has 23 columns and 7 rows.
  ScreenElement large(kLarge.width, kLarge.height);
  PutText(0, 0, 0, "W");
  PutText(6, 22, 0, "W");
  Publish();
  PaintAfter(&large, 500);
  EXPECT_EQ(Render().font_builds, 2u);
  EXPECT_EQ(Render().pen_builds, 1u);
  const Geometry g = Measured(kLarge);
  EXPECT_TRUE(large.AnyPixel(g.X(0), g.Y(0), g.X(1), g.Y(1), kText));
  EXPECT_TRUE(large.AnyPixel(g.X(22), g.Y(6), g.X(23), g.Y(6) + g.rh, kText));

  // New colours in cell (0,0): new pens and brushes, the same fonts.
  MutableBackBuffer().cells[0].text_colour = 0x0CF80C;
  Publish();
  PaintAfter(&large, 500);
  EXPECT_EQ(Render().font_builds, 2u);
  EXPECT_EQ(Render().pen_builds, 2u);
  EXPECT_TRUE(large.AnyPixel(g.X(0), g.Y(0), g.X(1), g.Y(1), SurfaceColour(0x0CF80C)));
  EXPECT_FALSE(large.AnyPixel(0, 0, g.width, g.height, kText));
}

TEST_F(Renderer, PacingTable) {
  // Ticks of successive frames and whether each paints, with the blink phase after it.
  struct Frame {
    uint32_t tick;
    bool paints;
    int phase;
  };
  const Frame frames[] = {
      {100, false, 1},  {500, true, 0},   {550, false, 0},  {699, false, 0},
      {700, true, 0},   {899, false, 0},  {900, true, 0},   {1000, true, 1},
      {1050, false, 1}, {1200, true, 1},  {1399, false, 1}, {1500, true, 0},
  };
  RenderState r;
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.tick);
    EXPECT_EQ(PaintDue(&r, f.tick), f.paints);
    EXPECT_EQ(r.blink_phase, f.phase);
  }
  // The tick counter wraps: differences are unsigned.
  r.last_blink_tick = r.last_paint_tick = 0xFFFFFF00u;
  EXPECT_FALSE(PaintDue(&r, 0xFFFFFF00u + 150));
  EXPECT_TRUE(PaintDue(&r, 0x000000F4u));  // 500 ms later across the wrap
  EXPECT_EQ(r.blink_phase, 1);
}

TEST_F(Renderer, ImageFlagClearedOnlyByAPaint) {
  ScreenElement e(kNatural.width, kNatural.height);
  e.screen().image_flags |= IMAGE_ON_SCREEN;
  PaintAfter(&e, 1000);
  EXPECT_EQ(e.screen().image_flags & IMAGE_ON_SCREEN, 0u);
  EXPECT_NE(e.screen().image_flags & IMAGE_CREATE_DIBSECTION, 0u);  // the other bits stay
  e.screen().image_flags |= IMAGE_ON_SCREEN;
  PaintAfter(&e, 50);  // too soon: the frame returns at once
  EXPECT_NE(e.screen().image_flags & IMAGE_ON_SCREEN, 0u);
  PaintAfter(&e, 150);
  EXPECT_EQ(e.screen().image_flags & IMAGE_ON_SCREEN, 0u);
}

TEST_F(Renderer, GaugesWithoutAScreenAreLeftAlone) {
  GAUGEHDR empty{};
  PaintScreen(&empty);
  PaintScreen(nullptr);
  ScreenElement e(kNatural.width, kNatural.height);
  e.screen().hdc = nullptr;
  PaintAfter(&e, 1000);
  EXPECT_EQ(Render().font_builds, 0u);
  // An element too small for one pixel per cell: background only, no fonts, not shown.
  ScreenElement tiny(20, 3);
  tiny.screen().image_flags |= IMAGE_ON_SCREEN;
  PaintAfter(&tiny, 500);
  EXPECT_NE(tiny.screen().image_flags & IMAGE_ON_SCREEN, 0u);
}

TEST_F(Renderer, BlackWhileOffBackgroundFromWarmUp) {
  ScreenElement e(kNatural.width, kNatural.height);
  PutText(0, 0, 0, "SHOULD NOT SHOW");
  Publish();
  SetDevice(kDeviceOff, kLayoutNone);
  e.screen().image_flags |= IMAGE_ON_SCREEN;
  PaintAfter(&e, 1000);
  EXPECT_TRUE(e.AllPixels(0, 0, e.width(), e.height(), 0x000000));
  EXPECT_EQ(e.screen().image_flags & IMAGE_ON_SCREEN, 0u);

  SetDevice(kDeviceWarmUp, kLayoutNone);
  PaintAfter(&e, 500);
  EXPECT_EQ(e.Pixel(0, 0), kBack);
  EXPECT_EQ(e.Pixel(e.width() - 1, e.height() - 1), kBack);
  EXPECT_TRUE(e.AnyPixel(0, 0, e.width(), kNatural.Y(1), kText));
}

TEST_F(Renderer, FrameLinesByLayout) {
  ScreenElement e(kNatural.width, kNatural.height);
  PaintAfter(&e, 500);
  const Geometry g = Measured(kNatural);
  const int y0 = g.Y0();
  const int divider = g.ox + 11 * g.cw + g.cw / 2;                   // 99
  const int field1 = g.ox + 5 * g.cw + g.cw / 2, field2 = g.ox + 17 * g.cw + g.cw / 2;  // 51, 147
  // Inverse cells on row 5 and at the start of row 6 around the gap: the three lines are drawn
  // over them.
  SetAttr(5, 0, 23, kAttrInverse);
  SetAttr(6, 0, 3, kAttrInverse);
  Publish();
  struct Case {
    int32_t layout;
    bool separator, window_divider;
  };
  for (const Case& c : {Case{kLayoutNone, false, false}, Case{kLayoutSplit, true, true},
                        Case{kLayoutFull, true, false}}) {
    SCOPED_TRACE(c.layout);
    SetDevice(kDeviceSelfTest, c.layout);
    PaintAfter(&e, 500);
    // The gap between the windows and the mode line: background lines at y0 and y0 + 2 across
    // the text area; the mode line starts 3 pixels below the row grid.
    // (crossed by the dividers, which are checked below).
    const bool frame = c.layout != kLayoutNone;
    EXPECT_TRUE(e.AllPixels(g.ox, y0, divider, y0 + 1, kBack));
    EXPECT_TRUE(e.AllPixels(divider + 1, y0, g.width - g.ox, y0 + 1, kBack));
    EXPECT_EQ(e.Pixel(divider, y0), c.window_divider ? kText : kBack);
    EXPECT_TRUE(e.AllPixels(g.ox, y0 + 2, field1, y0 + 3, kBack));
    EXPECT_TRUE(e.AllPixels(field1 + 1, y0 + 2, field2, y0 + 3, kBack));
    EXPECT_TRUE(e.AllPixels(field2 + 1, y0 + 2, g.width - g.ox, y0 + 3, kBack));
    EXPECT_EQ(e.Pixel(field2, y0 + 2), frame ? kText : kBack);
    EXPECT_EQ(e.Pixel(g.ox + 2, y0 - 1), kText);  // row 5, inverse
    EXPECT_EQ(e.Pixel(g.ox + 2, y0 + 3), kText);  // row 6, inverse, 3 pixels lower
    // The 1-pixel separator at y0 + 1.
    EXPECT_EQ(e.AllPixels(g.ox, y0 + 1, g.width - g.ox, y0 + 2, kText), c.separator);
    EXPECT_EQ(e.AllPixels(g.ox, y0 + 1, g.width - g.ox, y0 + 2, kBack), !c.separator);
    // The mode line's field dividers from the separator to the bottom of the text area.
    EXPECT_EQ(e.AllPixels(field1, y0 + 3, field1 + 1, g.height - g.oy, kText), c.separator);
    EXPECT_EQ(e.AllPixels(field2, y0 + 3, field2 + 1, g.height - g.oy, kText), c.separator);
    EXPECT_EQ(e.Pixel(field1, g.height - g.oy), kBack);
    // The divider between the windows, in split mode only, from the top of the text down.
    EXPECT_EQ(e.AllPixels(divider, g.oy, divider + 1, y0 + 1, kText), c.window_divider);
    EXPECT_EQ(e.Pixel(divider, g.oy - 1), kBack);
  }
}

// ---------------------------------------------------------------- cells

class Cells : public Renderer {
 protected:
  void PaintAfter(ScreenElement* element, uint32_t ms) {
    Renderer::PaintAfter(element, ms);
    g = Measured(kLarge);
  }
  Geometry g = kLarge;
  ScreenElement e{kLarge.width, kLarge.height};
  // The cell's box.
  bool CellHas(int row, int col, uint32_t rgb) {
    return e.AnyPixel(g.X(col), g.Y(row), g.X(col + 1), g.Y(row) + g.rh, rgb);
  }
};

TEST_F(Cells, BlinkPhasesOfPlainAndInverseCells) {
  PutText(2, 3, kAttrBlink, "W");
  PutText(2, 6, kAttrBlinkInverse, "W");
  PutText(2, 9, kAttrInverse, "W");
  Publish();
  PaintAfter(&e, 500);  // first blink change: phase 0, everything shows
  ASSERT_EQ(Render().blink_phase, 0);
  EXPECT_TRUE(CellHas(2, 3, kText));
  EXPECT_EQ(e.Pixel(g.X(6), g.Y(2)), kText);  // inverse: background in the text colour
  EXPECT_TRUE(CellHas(2, 6, kBack));          // and the glyph in the background colour
  PaintAfter(&e, 500);
  ASSERT_EQ(Render().blink_phase, 1);
  EXPECT_FALSE(CellHas(2, 3, kText));         // blinking plain cell: blank
  EXPECT_EQ(e.Pixel(g.X(6), g.Y(2)), kBack);  // blinking inverse cell: normal video
  EXPECT_TRUE(CellHas(2, 6, kText));
  EXPECT_EQ(e.Pixel(g.X(9), g.Y(2)), kText);  // steady inverse stays inverse
  PaintAfter(&e, 500);
  EXPECT_TRUE(CellHas(2, 3, kText));
  EXPECT_EQ(e.Pixel(g.X(6), g.Y(2)), kText);
}

TEST_F(Cells, SmallCellsRightAlignedAndPackedCellsAtTheSmallPitch) {
  const int sw = static_cast<int>(g.cw * 0.67 + 1), sh = static_cast<int>(g.rh * 0.72 + 1);
  PutText(1, 4, kAttrSmall, "M");
  PutText(3, 10, kAttrSmallPacked, "M");
  PutText(4, 10, kAttrSmallTransparent, "M");
  Publish();
  PaintAfter(&e, 500);
  g = Measured(kLarge);
  const int top = g.Y(1) + g.rh / 2 - sh / 2;
  // Small: only in the right sw pixels of the cell, vertically centred.
  EXPECT_TRUE(e.AnyPixel(g.X(4) + g.cw - sw, top, g.X(5), top + sh, kText));
  EXPECT_FALSE(e.AnyPixel(g.X(4), g.Y(1), g.X(4) + g.cw - sw, g.Y(2), kText));
  EXPECT_FALSE(e.AnyPixel(g.X(4), g.Y(1), g.X(5), top, kText));
  EXPECT_FALSE(e.AnyPixel(g.X(4), top + sh, g.X(5), g.Y(2), kText));
  // Packed: at origin x + column * sw, left of its own cell.
  const int px = g.ox + 10 * sw;
  EXPECT_TRUE(e.AnyPixel(px, g.Y(3), px + sw, g.Y(4), kText));
  EXPECT_FALSE(CellHas(3, 10, kText));
  // Small and transparent: the same place as small.
  EXPECT_TRUE(e.AnyPixel(g.X(10) + g.cw - sw, g.Y(4), g.X(11), g.Y(5), kText));
}

TEST_F(Cells, TheCellAfterTheDirectToSymbolKeepsItsBar) {
  PutText(2, 3, 0, "%c ", kCharDirectTo);
  PutText(4, 3, 0, "D ");  // the letter alone draws no bar
  Publish();
  PaintAfter(&e, 500);
  const int bar_y = g.Y(2) + g.rh / 2 - 1;
  EXPECT_EQ(e.Pixel(g.X(3) + 1, bar_y), kText);
  EXPECT_EQ(e.Pixel(g.X(4), bar_y), kText);  // reaches into the next cell, which is not filled
  EXPECT_EQ(e.Pixel(g.X(4), g.Y(4) + g.rh / 2 - 1), kBack);
}

// Each drawn symbol: a point expected in ink (the text colour) and one left in the background,
// relative to the cell's top-left corner at the large size (cell 34 x 52, sw 23).
struct SymbolCase {
  const char* name;
  uint8_t code;
  int ink_x, ink_y, blank_x, blank_y;
};
const SymbolCase kSymbols[] = {
    {"triangle down", 2, 17, 28, 17, 8},
    {"triangle up", 3, 17, 22, 17, 45},
    {"small circle", 4, 1, 11, 11, 11},
    {"circle with dot", 5, 10, 10, 16, 11},
    {"diamond", 6, 15, 13, 30, 40},
    {"arrow left", '<', 25, 25, 5, 5},  // the shaft; the head is filled in the text colour always
    {"arrow right", '>', 22, 25, 30, 5},
    {"arrow right with bar", '}', 0, 10, 30, 5},
    {"arrow up", '^', 16, 40, 2, 40},
    {"corner", '{', 0, 40, 20, 40},
    {"vertical line", '|', 0, 30, 10, 30},
    {"font's greater-than", 7, -1, -1, 1, 25},
};

TEST_F(Cells, DrawnSymbols) {
  for (const SymbolCase& s : kSymbols) {
    SCOPED_TRACE(s.name);
    ClearScreen();
    PutChar(3, 5, s.code);
    PutChar(5, 5, s.code);
    SetAttr(5, 5, 1, kAttrInverse);
    Publish();
    PaintAfter(&e, 500);
    const int x = g.X(5), y = g.Y(3), yi = g.Y(5);
    if (s.ink_x >= 0) {
      EXPECT_EQ(e.Pixel(x + s.ink_x, y + s.ink_y), kText) << "normal";
      EXPECT_EQ(e.Pixel(x + s.ink_x, yi + s.ink_y), kBack) << "inverse";
    } else {
      EXPECT_TRUE(CellHas(3, 5, kText));
    }
    EXPECT_EQ(e.Pixel(x + s.blank_x, y + s.blank_y), kBack) << "normal";
    EXPECT_EQ(e.Pixel(x + s.blank_x, yi + s.blank_y), kText) << "inverse";
  }
}

TEST_F(Cells, LeftArrowHeadKeepsTheTextColourInInverse) {
  PutChar(3, 5, '<');
  SetAttr(3, 5, 1, kAttrInverse);
  Publish();
  PaintAfter(&e, 500);
  // Inside the head: the text brush (as the inverse cell's own background).
  EXPECT_EQ(e.Pixel(g.X(5) + 8, g.Y(3) + 25), kText);
  // The shaft: the background pen.
  EXPECT_EQ(e.Pixel(g.X(5) + 25, g.Y(3) + 25), kBack);
}

// ---------------------------------------------------------------- overlays

TEST_F(Renderer, OverlaysWhereTheArrangementPutsThem) {
  // Natural size: origin (7, 4), cells 8 x 12; the right window starts at 7 + 96 = 103, a
  // window is 88 x 72, row 1 at y 16. "L", "R", "T" and "T1" in the expected calls stand for
  // the left and right windows' x, the top of row 0 and of row 1, as measured.
  ScreenElement e(kNatural.width, kNatural.height);
  PaintAfter(&e, 500);
  const Geometry g = Measured(kNatural);
  auto expand = [&](std::string text) {
    const std::pair<const char*, int> names[] = {
        {"T1", g.oy + g.rh}, {"L", g.ox}, {"R", g.ox + 12 * g.cw}, {"T", g.oy}};
    std::string out, word;
    text += ' ';
    for (char ch : text) {
      if (ch != ' ') {
        word += ch;
        continue;
      }
      for (const auto& [name, value] : names)
        if (word == name) word = std::to_string(value);
      out += (out.empty() ? "" : " ") + word;
      word.clear();
    }
    return out;
  };
  struct Case {
    const char* name;
    FakeArrangement a;
    int32_t state;
    int self_test_graphic;
    std::vector<std::string> calls;
  };
  FakeArrangement nav5_left{};
  nav5_left.left_nav_page = 5;
  FakeArrangement nav5_right{};
  nav5_right.right_nav_page = 5;
  FakeArrangement nav5_right_msg = nav5_right;
  nav5_right_msg.left_is_msg = true;
  FakeArrangement combined_map{};
  combined_map.combined_map = true;
  combined_map.left_nav_page = combined_map.right_nav_page = 5;
  FakeArrangement combined_nav1{};
  combined_nav1.combined_nav1 = true;
  combined_nav1.left_nav_page = combined_nav1.right_nav_page = 1;
  FakeArrangement nav1_right{};
  nav1_right.right_nav_page = 1;
  nav1_right.left_nav_page = 5;
  FakeArrangement nav1_right_owned = nav1_right;
  nav1_right_owned.left_owns_screen = true;
  FakeArrangement nav1_left{};
  nav1_left.left_nav_page = 1;
  FakeArrangement runways{};
  runways.right_runway_diagram = true;
  FakeArrangement runways_msg = runways;
  runways_msg.left_is_msg = true;
  FakeArrangement runways_nav1_left = runways;
  runways_nav1_left.left_nav_page = 1;
  const Case cases[] = {
      {"nothing", {}, kDeviceOperating, 0, {}},
      {"map left", nav5_left, kDeviceOperating, 0, {"map L 88 T 72 0"}},
      {"map right", nav5_right, kDeviceOperating, 0, {"map R 88 T 72 0"}},
      {"map right under MSG", nav5_right_msg, kDeviceOperating, 0, {}},
      {"combined map", combined_map, kDeviceOperating, 0, {"combined"}},
      {"combined NAV 1", combined_nav1, kDeviceOperating, 0, {"deviation L T1 1"}},
      {"NAV 1 right, map left", nav1_right, kDeviceOperating, 0,
       {"map L 88 T 72 0", "deviation R T1 0"}},
      {"NAV 1 right, left owns the screen", nav1_right_owned, kDeviceOperating, 0,
       {"map L 88 T 72 0"}},
      {"NAV 1 left", nav1_left, kDeviceOperating, 0, {"deviation L T1 0"}},
      {"runway diagram", runways, kDeviceOperating, 0, {"runways R 88 T 72"}},
      {"runway diagram under MSG", runways_msg, kDeviceOperating, 0, {}},
      {"runway diagram beside NAV 1", runways_nav1_left, kDeviceOperating, 0,
       {"deviation L T1 0", "runways R 88 T 72"}},
      {"self-test indicator", {}, kDeviceSelfTest, 1, {"deviation L T1 0"}},
      {"self-test page left", {}, kDeviceSelfTest, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arrangement() = c.a;
    Publish();  // the worker publishes the screen with its arrangement
    SetDevice(c.state, kLayoutSplit);
    Device().self_test_graphic = c.self_test_graphic;
    OverlayCalls().clear();
    PaintAfter(&e, 500);
    std::vector<std::string> expected;
    for (const std::string& call : c.calls) expected.push_back(expand(call));
    EXPECT_EQ(OverlayCalls(), expected);
  }
}

}  // namespace
