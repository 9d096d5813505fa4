// The drawing with pixel checks at natural size (199 x 93: cells 8 x 12, small characters 6 x 9,
// text origin (7, 4)) and four times that (796 x 372: cells 34 x 52): the deviation needle and
// its limits, the flag and the TO/FROM triangle, the airport diamond by range, points beyond the
// map box, the arrowhead, and whole runway labels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/device_state.h"
#include "display/label_layout.h"
#include "display/overlays.h"
#include "display/render_state.h"
#include "display/screen_buffer.h"
#include "map_fixture.h"

namespace {

struct Size {
  int w, h;
};
constexpr Size kSizes[] = {{199, 93}, {796, 372}};

class MapDrawing : public testing::Test {
 protected:
  void TearDown() override { Device().state = kDeviceOff; }
};

// Columns of text pixels in one row between x0 and x1.
std::vector<int> InkColumns(const MapCanvas& c, int y, int x0, int x1) {
  std::vector<int> xs;
  for (int x = x0; x < x1; ++x)
    if (c.Pixel(x, y) == kTextRgb) xs.push_back(x);
  return xs;
}

TEST_F(MapDrawing, SelfTestNeedleTwoAndAHalfCellsRight) {
  for (Size s : kSizes) {
    SCOPED_TRACE(s.w);
    MapCanvas c(s.w, s.h);
    const RenderState& r = Render();
    Device().state = kDeviceSelfTest;
    const int x0 = r.origin_x, y0 = r.origin_y + r.rh;
    DrawDeviation(x0, y0, 0);
    const int centre = x0 + 5 * r.cw + r.cw / 2;
    const int needle = centre + (5 * r.cw) / 2;  // 2.5 cells right
    const std::vector<int> ink = InkColumns(c, y0 + r.rh / 2, 0, s.w);
    ASSERT_FALSE(ink.empty());
    EXPECT_EQ(ink.front(), needle - r.cw / 4 + 1);
    EXPECT_EQ(ink.back(), needle + r.cw / 4 - 2);
    EXPECT_EQ(c.CountOutside(x0, y0, x0 + 11 * r.cw, y0 + r.rh), 0);
  }
}

TEST_F(MapDrawing, NeedlePinnedAQuarterCellInside) {
  for (Size s : kSizes) {
    SCOPED_TRACE(s.w);
    MapCanvas c(s.w, s.h);
    const RenderState& r = Render();
    const int x0 = r.origin_x, y0 = r.origin_y + r.rh;
    struct Case {
      double d;
      int wide;
      int needle;
    } cases[] = {
        {50, 0, x0 + r.cw / 4},                       // far right of course: needle at the left end
        {-50, 0, x0 + 11 * r.cw - r.cw / 4},
        {50, 1, x0 + r.cw / 4},
        {-50, 1, x0 + 23 * r.cw - r.cw / 4},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.d);
      c.Clear();
      DeviationReading d;
      d.valid = 1;
      d.deviation = k.d;
      d.full_scale = 5;
      DrawDeviationReading(d, x0, y0, k.wide);
      // A row of the needle clear of the dots and the triangle.
      const int y = k.wide ? y0 + 2 * r.rh - 2 : y0 + r.rh / 2;
      const std::vector<int> ink = InkColumns(c, y, 0, s.w);
      ASSERT_FALSE(ink.empty());
      const int half = r.cw / 4;
      const int left = k.wide ? k.needle - half : k.needle - half + 1;
      const int right = k.wide ? k.needle + half - 1 : k.needle + half - 2;
      EXPECT_EQ(ink.front(), left);
      EXPECT_EQ(ink.back(), right);
    }
  }
}

TEST_F(MapDrawing, NoNeedleOrTriangleWithoutGuidance) {
  for (Size s : kSizes) {
    SCOPED_TRACE(s.w);
    MapCanvas c(s.w, s.h);
    const RenderState& r = Render();
    const int x0 = r.origin_x, y0 = r.origin_y + r.rh;
    DeviationReading invalid;  // valid 0
    DrawDeviationReading(invalid, x0, y0, 0);
    EXPECT_EQ(c.CountOutside(0, 0, 0, 0), 0);  // the window style draws nothing at all
    // A zero or non-finite full scale moves no needle either.
    DeviationReading bad;
    bad.valid = 1;
    bad.full_scale = 0;
    DrawDeviationReading(bad, x0, y0, 0);
    bad.full_scale = 5;
    bad.deviation = std::nan("");
    DrawDeviationReading(bad, x0, y0, 0);
    EXPECT_EQ(c.CountOutside(0, 0, 0, 0), 0);

    // Wide: the flag text in inverse, and below it (clear of the dots) no needle or triangle.
    DrawDeviationReading(invalid, x0, y0, 1);
    const int flag_x = x0 + 6 * r.cw + r.cw / 2, flag_y = y0 + r.rh / 2;
    EXPECT_GT(c.Count(flag_x, flag_y, flag_x + r.cw, flag_y + r.rh, kTextRgb), r.cw * r.rh / 2);
    const int band_top = flag_y + r.rh + 1, band_bottom = y0 + 2 * r.rh;
    EXPECT_EQ(c.Count(0, band_top, s.w, band_bottom, kTextRgb), 0);
    c.Clear();
    DeviationReading valid;
    valid.valid = 1;
    DrawDeviationReading(valid, x0, y0, 1);
    EXPECT_GT(c.Count(0, band_top, s.w, band_bottom, kTextRgb), 0);
  }
}

TEST_F(MapDrawing, TriangleUpForToDownForFrom) {
  MapCanvas c(796, 372);
  const RenderState& r = Render();
  const int x0 = r.origin_x, y0 = r.origin_y + r.rh;
  const int xc = x0 + 11 * r.cw + r.cw / 2;
  DeviationReading d;
  d.valid = 1;
  d.deviation = 5;  // needle out of the way, at the left
  d.to_from = kDeviationTo;
  DrawDeviationReading(d, x0, y0, 1);
  const int near_top = y0 + r.rh / 4 + 3, near_bottom = y0 + 2 * r.rh - r.rh / 4 - 3;
  EXPECT_EQ(c.Pixel(xc, near_top), kTextRgb);
  EXPECT_EQ(c.Pixel(xc, near_bottom), kBackRgb);
  c.Clear();
  d.to_from = kDeviationFrom;
  DrawDeviationReading(d, x0, y0, 1);
  EXPECT_EQ(c.Pixel(xc, near_top), kBackRgb);
  EXPECT_EQ(c.Pixel(xc, near_bottom), kTextRgb);
}

MapView ViewWith(double range, int32_t orientation) {
  MapView v;
  v.picture.range = range;
  v.picture.orientation = orientation;
  v.state.range = range;
  v.state.orientation = orientation;
  return v;
}

// The airport diamond shows only above 2 NM; its ident at every range.
TEST_F(MapDrawing, AirportDiamondAboveTwoMiles) {
  for (Size s : kSizes) {
    SCOPED_TRACE(s.w);
    MapCanvas c(s.w, s.h);
    const RenderState& r = Render();
    const Box b = CombinedBox();
    for (double range : {2.0, 3.0}) {
      SCOPED_TRACE(range);
      c.Clear();
      MapView v = ViewWith(range, kMapNorthUp);
      v.picture.symbol_count = 1;
      MapSymbol& m = v.picture.symbols[0];
      m.kind = kSymbolAirport;
      m.x = 0;
      m.y = 0.3 * range;  // the same pixel at both ranges
      std::strcpy(m.ident, "UUEE");
      DrawMapView(v, b.x0, b.w, b.y0, b.h, 1);
      const int a = static_cast<int>(b.h * 0.103);
      const int ya = b.y0 + static_cast<int>(b.h * 0.5 - a * 0.5) + a / 2;
      const int px = b.x0 + b.w / 2, py = ya - static_cast<int>(b.h / range * m.y);
      const int k = r.sw / 2;
      const int diamond = c.Count(px - k, py - k, px + k + 1, py + k, kTextRgb);
      if (range > 2) {
        EXPECT_GT(diamond, 0);
      } else {
        EXPECT_EQ(diamond, 0);
      }
      const int ident_top = py + r.rh / 2 + 1;
      EXPECT_GT(c.Ink(px - 2 * r.sw, ident_top, px + 2 * r.sw, ident_top + r.sh), 0);
    }
  }
}

// Ends beyond the box are drawn on its edge; nothing is drawn outside it.
TEST_F(MapDrawing, PointBeyondTheBoxOnItsEdge) {
  for (Size s : kSizes) {
    SCOPED_TRACE(s.w);
    MapCanvas c(s.w, s.h);
    const Box b = WindowBox(true);
    MapView v = ViewWith(20, kMapNorthUp);
    v.picture.leg_count = 2;
    MapSegment& up = v.picture.legs[0];
    up = MapSegment{};
    up.x2 = 0;
    up.y2 = 500;  // straight up, far beyond the top
    MapSegment& right = v.picture.legs[1];
    right = MapSegment{};
    right.x2 = 300;
    right.y2 = 0;
    right.arrow = 1;
    DrawMapView(v, b.x0, b.w, b.y0, b.h, 0);
    const int xa = b.x0 + b.w / 2;
    EXPECT_EQ(c.Pixel(xa, b.y0 + 1), kTextRgb);
    EXPECT_EQ(c.CountOutside(b.x0, b.y0, b.x0 + b.w, b.y0 + b.h), 0);
    // The right-going line reaches the box's last column but one (the end itself is not drawn).
    const int a = static_cast<int>(b.h * 0.103);
    const int ya = b.y0 + static_cast<int>(b.h * 0.5 - a * 0.5) + a / 2;
    EXPECT_EQ(c.Pixel(b.x0 + b.w - 2, ya), kTextRgb);
  }
}

// A symbol whose point lies beyond the box is left out with its name, not moved onto the edge;
// one just inside is drawn. The box's top in track-up lies below the model's window top.
TEST_F(MapDrawing, SymbolBeyondTheBoxLeftOutWithItsName) {
  for (Size s : kSizes) {
    SCOPED_TRACE(s.w);
    MapCanvas c(s.w, s.h);
    const Box b = WindowBox(true);
    const double range = 20;
    struct Case {
      int32_t orientation;
      double x, y;
      bool drawn;
    } cases[] = {
        {kMapNorthUp, 0, 15, false},   {kMapNorthUp, 0, 8, true},  {kMapNorthUp, 11, 0, false},
        {kMapNorthUp, -7, -8, true},   {kMapTrackUp, 0, 0.95 * range, false},
        {kMapTrackUp, 0, 0.8 * range, true},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.y);
      MapView v = ViewWith(range, k.orientation);
      c.Clear();
      DrawMapView(v, b.x0, b.w, b.y0, b.h, 0);
      const int aircraft_only = c.Ink(0, 0, s.w, s.h);
      v.picture.symbol_count = 1;
      MapSymbol& m = v.picture.symbols[0];
      m.kind = kSymbolAirport;
      m.x = k.x;
      m.y = k.y;
      std::strcpy(m.ident, "UUGF");
      c.Clear();
      DrawMapView(v, b.x0, b.w, b.y0, b.h, 0);
      if (k.drawn) {
        EXPECT_GT(c.Ink(0, 0, s.w, s.h), aircraft_only);
      } else {
        EXPECT_EQ(c.Ink(0, 0, s.w, s.h), aircraft_only);
      }
    }
  }
}

// No arrowhead on a line shorter than a pixel (a Direct-To from on top of the waypoint, a leg
// cut down to a corner): nothing is drawn away from the point.
TEST_F(MapDrawing, NoArrowheadOnAZeroLengthLine) {
  for (Size s : kSizes) {
    SCOPED_TRACE(s.w);
    MapCanvas c(s.w, s.h);
    const Box b = CombinedBox();
    MapView v = ViewWith(20, kMapNorthUp);
    v.picture.leg_count = 2;
    for (MapSegment& l : v.picture.legs) {
      l = MapSegment{};
      l.x1 = l.x2 = 3;
      l.y1 = l.y2 = -4;
      l.arrow = 1;
      l.kind = kSegmentDirectTo;
    }
    v.picture.legs[1].x2 = 3.0001;  // far less than a pixel long
    DrawMapView(v, b.x0, b.w, b.y0, b.h, 1);
    const int a = static_cast<int>(b.h * 0.103);
    const int ya = b.y0 + static_cast<int>(b.h * 0.5 - a * 0.5) + a / 2;
    const int px = b.x0 + b.w / 2 + static_cast<int>(3 * b.w / 20.0);
    const int py = ya - static_cast<int>(-4 * b.h / 20.0);
    // Only the aircraft symbol and at most the point itself.
    const int aircraft = c.Ink(b.x0 + b.w / 2 - b.w / 10, ya - b.h / 10, b.x0 + b.w / 2 + b.w / 10, ya + b.h / 10);
    EXPECT_LE(c.Ink(0, 0, s.w, s.h) - aircraft, 1);
    EXPECT_LE(c.Ink(px - 1, py - 1, px + 2, py + 2), 1);
  }
}

// Labels of two and three characters each drawn whole beside their ends: every character cell
// has ink.
TEST_F(MapDrawing, RunwayLabelsWhole) {
  for (Size s : kSizes) {
    SCOPED_TRACE(s.w);
    MapCanvas c(s.w, s.h);
    const RenderState& r = Render();
    const Box b = WindowBox(false);
    RunwayRecord rw[2] = {};
    rw[0].x1 = -0.5;
    rw[0].x2 = 0.5;
    std::strcpy(rw[0].primary_label, "27L");
    std::strcpy(rw[0].secondary_label, "09");
    rw[1].y1 = -0.6;
    rw[1].y2 = 0.6;
    std::strcpy(rw[1].primary_label, "36");
    std::strcpy(rw[1].secondary_label, "18R");
    DrawRunwayDiagram(b.x0, b.w, b.y0, b.h, rw, 2, 2.0);
    // Each label beside its end: every character cell has ink.
    const LabelLayout& placed = LastRunwayLabels();
    ASSERT_EQ(placed.label_count, 4);
    for (int k = 0; k < placed.label_count; ++k) {
      const PlacedLabel& l = placed.labels[k];
      SCOPED_TRACE(l.text);
      const int chars = static_cast<int>(std::strlen(l.text));
      EXPECT_EQ(l.rect.right - l.rect.left, chars * r.sw);
      for (int i = 0; i < chars; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(c.Ink(l.rect.left + i * r.sw, l.rect.top, l.rect.left + (i + 1) * r.sw, l.rect.bottom), 0);
      }
    }
    // Ends on the box's edges (the extent is twice the largest offset): the labels stay whole
    // inside the box.
    c.Clear();
    RunwayRecord edge{};
    edge.x1 = -1;
    edge.y1 = -1;
    edge.x2 = 1;
    edge.y2 = 1;
    std::strcpy(edge.primary_label, "05L");
    std::strcpy(edge.secondary_label, "23R");
    DrawRunwayDiagram(b.x0, b.w, b.y0, b.h, &edge, 1, 2.0);
    EXPECT_EQ(c.CountOutside(b.x0, b.y0, b.x0 + b.w, b.y0 + b.h), 0);
    // "23R" at the top right corner goes beside its end, inside the box.
    ASSERT_GE(LastRunwayLabels().label_count, 1);
    for (int k = 0; k < LastRunwayLabels().label_count; ++k) {
      const PixelRect& at = LastRunwayLabels().labels[k].rect;
      EXPECT_GT(c.Ink(at.left, at.top, at.right, at.bottom), 0);
    }
    // Without an extent or runways: nothing.
    c.Clear();
    DrawRunwayDiagram(b.x0, b.w, b.y0, b.h, rw, 2, 0.0);
    DrawRunwayDiagram(b.x0, b.w, b.y0, b.h, nullptr, 2, 2.0);
    EXPECT_EQ(c.CountOutside(0, 0, 0, 0), 0);
  }
}

}  // namespace

namespace {

// The combined map's layout over a screen full of text: the text column, the divider, the map
// box cleared of the page's cells, the range label cut at its first blank, the right menu and
// the scan ident only when shown.
TEST_F(MapDrawing, CombinedLayout) {
  MapCanvas c(796, 372);
  RenderState& r = Render();
  FillBlank(&r.paint);
  for (ScreenCell& cell : r.paint.cells) cell.character = 'X';
  const char range[] = "20 X";
  for (int i = 0; i < 4; ++i) r.paint.cells[6 * kScreenColumns + 8 + i].character = static_cast<uint8_t>(range[i]);
  const int cw = r.cw, rh = r.rh, ox = r.origin_x, oy = r.origin_y;
  auto cell_ink = [&](int row, int col) { return c.Ink(ox + col * cw, oy + row * rh, ox + (col + 1) * cw, oy + (row + 1) * rh); };
  MapView v;
  v.picture.range = 20;
  PaintCombinedMapLayoutOf(v);
  for (int row = 0; row < 7; ++row) EXPECT_GT(cell_ink(row, 3), 0) << row;
  EXPECT_EQ(c.Pixel(ox + 7 * cw + cw / 2, oy + 3 * rh), kTextRgb);  // divider
  EXPECT_EQ(cell_ink(1, 10), 0);   // map box: the page's cells are not painted
  EXPECT_EQ(cell_ink(0, 18), 0);   // right menu off
  EXPECT_GT(cell_ink(6, 8), 0);    // "20"
  EXPECT_EQ(cell_ink(6, 11), 0);   // after the blank: not painted
  EXPECT_EQ(cell_ink(6, 20), 0);   // no scan ident

  c.Clear();
  v.state.right_menu = 1;
  v.scan_ident = 1;
  PaintCombinedMapLayoutOf(v);
  EXPECT_GT(cell_ink(0, 18), 0);
  EXPECT_GT(cell_ink(3, 22), 0);
  EXPECT_EQ(c.Ink(ox + 18 * cw, oy + 4 * rh + 2, ox + 19 * cw, oy + 5 * rh), 0);  // below the menu's bottom
  EXPECT_GT(cell_ink(6, 20), 0);
  EXPECT_EQ(c.Pixel(ox + 14 * cw + cw / 2, oy + 2 * rh), kTextRgb);  // the menu's left side
}

}  // namespace
