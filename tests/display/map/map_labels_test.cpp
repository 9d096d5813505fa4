// Labels beside their points at natural and four times size: on the combined map a label never
// covers a waypoint square, a navaid or airport symbol or another label, and stays inside the
// box (plan waypoints placed first); on the runway diagram (KBOS, runway ends from the airport
// data of the real-data folder) labels cover neither each other nor a runway's end. A label with
// no free place is left out. Each drawn label is compared pixel for pixel with the same text
// drawn alone at its place. The pictures go into map_pictures/ for looking at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "display/label_layout.h"
#include "display/overlays.h"
#include "display/render_state.h"
#include "map_fixture.h"
#include "platform/platform.h"

namespace {

struct Size {
  int w, h;
};
constexpr Size kSizes[] = {{199, 93}, {796, 372}};

bool Inside(const PixelRect& box, const PixelRect& r) {
  return r.left >= box.left && r.top >= box.top && r.right <= box.right && r.bottom <= box.bottom;
}

bool Meet(const PixelRect& a, const PixelRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The pixels of a label's rectangle, as drawn in the picture and as the same text drawn alone
// (small font; transparent or opaque background) on a clear canvas.
std::vector<uint32_t> RectPixels(const MapCanvas& c, const PixelRect& r) {
  std::vector<uint32_t> px;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) px.push_back(c.Pixel(x, y));
  return px;
}

std::vector<uint32_t> AloneText(MapCanvas* c, const PlacedLabel& l, bool transparent) {
  const RenderState& r = Render();
  c->Clear();
  plat::SelectFont(r.canvas, r.small_font);
  plat::SetTextColour(r.canvas, r.text_colour);
  plat::SetBackColour(r.canvas, r.background_colour);
  plat::SetBackTransparent(r.canvas, transparent);
  plat::DrawText(r.canvas, l.rect.left, l.rect.top, l.text, static_cast<int>(std::strlen(l.text)));
  plat::SetBackTransparent(r.canvas, false);
  plat::SelectFont(r.canvas, r.main_font);
  return RectPixels(*c, l.rect);
}

void ExpectLabelsApart(const LabelLayout& l) {
  for (int i = 0; i < l.label_count; ++i) {
    EXPECT_TRUE(Inside(l.box, l.labels[i].rect)) << l.labels[i].text;
    for (int j = i + 1; j < l.label_count; ++j)
      EXPECT_FALSE(Meet(l.labels[i].rect, l.labels[j].rect)) << l.labels[i].text << " " << l.labels[j].text;
  }
}

// ---------------------------------------------------------------- runway diagram

// KBOS from the airport data: each runway's two ends (label, latitude, longitude).
struct RealEnd {
  const char* label;
  double lat, lon;
};
const RealEnd kKbos[][2] = {
    {{"15R", 42.37428432, -71.01792575}, {"33L", 42.35466419, -70.99162135}},
    {{"04L", 42.35800046, -71.01437574}, {"22R", 42.37830380, -71.00455234}},
    {{"04R", 42.35107249, -71.01183012}, {"22L", 42.37691354, -70.99932612}},
    {{"09", 42.35576765, -71.01292865}, {"27", 42.36023032, -70.98773848}},
    {{"15L", 42.37359269, -71.00916205}, {"33R", 42.36861510, -71.00249217}},
    {{"14", 42.35661149, -71.02331027}, {"32", 42.34861319, -71.00828089}},
};
constexpr int kKbosRunways = 6;

// Ends in NM east and north of the mean of all ends (a plane is close enough over 2 NM); the
// extent twice the largest offset.
void KbosRecords(RunwayRecord* out, double* extent) {
  double lat0 = 0, lon0 = 0;
  for (const auto& rw : kKbos)
    for (const RealEnd& e : rw) {
      lat0 += e.lat / (2 * kKbosRunways);
      lon0 += e.lon / (2 * kKbosRunways);
    }
  const double kx = 60 * std::cos(lat0 * 3.14159265358979 / 180);
  double m = 0;
  for (int i = 0; i < kKbosRunways; ++i) {
    RunwayRecord& r = out[i];
    r = RunwayRecord{};
    r.x1 = (kKbos[i][0].lon - lon0) * kx;
    r.y1 = (kKbos[i][0].lat - lat0) * 60;
    r.x2 = (kKbos[i][1].lon - lon0) * kx;
    r.y2 = (kKbos[i][1].lat - lat0) * 60;
    std::strcpy(r.primary_label, kKbos[i][0].label);
    std::strcpy(r.secondary_label, kKbos[i][1].label);
    m = std::fmax(m, std::fmax(std::fmax(std::fabs(r.x1), std::fabs(r.y1)), std::fmax(std::fabs(r.x2), std::fabs(r.y2))));
  }
  *extent = 2 * m;
}

TEST(RunwayDiagramLabels, KbosLabelsCoverNeitherEachOtherNorARunwayEnd) {
  for (Size s : kSizes) {
    SCOPED_TRACE(s.w);
    MapCanvas c(s.w, s.h);
    const RenderState& r = Render();
    const int x0 = r.origin_x + 12 * r.cw, w = 11 * r.cw, y0 = r.origin_y, h = 6 * r.rh;
    RunwayRecord rw[kKbosRunways];
    double extent = 0;
    KbosRecords(rw, &extent);
    DrawRunwayDiagram(x0, w, y0, h, rw, kKbosRunways, extent);
    EXPECT_TRUE(c.WritePng(std::string("runway_diagram_kbos_") + (s.w > 199 ? "x4" : "x1")));
    const LabelLayout& l = LastRunwayLabels();
    ASSERT_GT(l.label_count, 0);
    if (s.w > 199) {
      EXPECT_EQ(l.label_count, 2 * kKbosRunways);  // room for all at four times size
    }
    ExpectLabelsApart(l);
    // The ends by the drawing's mapping: (x0 + w/2 + kx X, y0 + h/2 - ky Y), kx = w / extent.
    for (const RunwayRecord& k : rw) {
      const double ends[2][2] = {{k.x1, k.y1}, {k.x2, k.y2}};
      for (const auto& e : ends) {
        const int px = static_cast<int>(x0 + w / 2 + w / extent * e[0]);
        const int py = static_cast<int>(y0 + h / 2 - h / extent * e[1]);
        for (int i = 0; i < l.label_count; ++i)
          EXPECT_FALSE(Meet(l.labels[i].rect, PixelRect{px, py, px + 1, py + 1})) << l.labels[i].text;
      }
    }
    // Each label whole and nothing else painted in its rectangle: its pixels are those of its text
    // drawn alone (opaque background), so the rectangles above are what the labels cover.
    std::vector<std::vector<uint32_t>> drawn;
    for (int i = 0; i < l.label_count; ++i) drawn.push_back(RectPixels(c, l.labels[i].rect));
    const LabelLayout copy = l;
    for (int i = 0; i < copy.label_count; ++i)
      EXPECT_EQ(drawn[i], AloneText(&c, copy.labels[i], false)) << copy.labels[i].text;
  }
}

// ---------------------------------------------------------------- combined map

MapView CrowdedView(double range, int32_t orientation) {
  MapView v;
  v.picture.range = range;
  v.picture.orientation = orientation;
  v.state.range = range;
  v.state.orientation = orientation;
  // The active leg from near the aircraft to a waypoint near the box's right edge, whose label
  // cannot go to the right; an airport beside that waypoint; five airports in a row near the
  // bottom edge; a VOR and an NDB on top of each other.
  const double k = range / 60;
  MapSegment& leg = v.picture.legs[0];
  leg = MapSegment{};
  leg.x1 = -5 * k;
  leg.y1 = 2 * k;
  leg.x2 = 28 * k;
  leg.y2 = 6 * k;
  leg.start_mark = 1;
  leg.end_mark = 2;
  leg.arrow = 1;
  std::strcpy(leg.start_ident, "UUEE");
  std::strcpy(leg.end_ident, "KTMPF");
  v.picture.leg_count = 1;
  struct Sym {
    const char* ident;
    MapSymbolKind kind;
    double x, y;
  } const syms[] = {
      {"UUPI", kSymbolAirport, 26, 4},   {"UUBW", kSymbolAirport, -16, -27}, {"UUDD", kSymbolAirport, -8, -27},
      {"UUWW", kSymbolAirport, 0, -27},  {"UUMO", kSymbolAirport, 8, -27},   {"UUBP", kSymbolAirport, 16, -27},
      {"MR", kSymbolVor, -15, 15},       {"MS", kSymbolNdb, -14, 14},
  };
  int n = 0;
  for (const Sym& y : syms) {
    MapSymbol& m = v.picture.symbols[n++];
    m = MapSymbol{};
    m.kind = y.kind;
    m.x = y.x * k;
    m.y = y.y * k;
    std::strcpy(m.ident, y.ident);
  }
  v.picture.symbol_count = n;
  return v;
}

TEST(CombinedMapLabels, LabelsCoverNoSymbolNoSquareAndNoOtherLabel) {
  for (Size s : kSizes) {
    SCOPED_TRACE(s.w);
    MapCanvas c(s.w, s.h);
    const RenderState& r = Render();
    const Box b = CombinedBox();
    for (int32_t orientation : {kMapNorthUp, kMapTrackUp}) {
      for (double range : {20.0, 60.0, 100.0}) {
        SCOPED_TRACE(range);
        SCOPED_TRACE(orientation);
        c.Clear();
        const MapView v = CrowdedView(range, orientation);
        DrawMapView(v, b.x0, b.w, b.y0, b.h, 1);
        char name[64];
        std::snprintf(name, sizeof name, "combined_map_labels_%s_%03d_%s", orientation == kMapNorthUp ? "north_up" : "track_up",
                      static_cast<int>(range), s.w > 199 ? "x4" : "x1");
        EXPECT_TRUE(c.WritePng(name));
        const LabelLayout& l = LastMapLabels();
        ASSERT_GT(l.label_count, 0);
        ExpectLabelsApart(l);
        // Points by the drawing's mapping (typed from its definition).
        const int a = static_cast<int>(b.h * 0.103);
        const bool north = orientation == kMapNorthUp;
        const int q = north ? static_cast<int>(b.h * 0.5 - a * 0.5) : static_cast<int>(b.h * 0.654);
        const double kx = b.w / range, ky = north ? b.h / range : b.h / (range * 1.3);
        auto px = [&](double x) { return static_cast<int>(b.x0 + b.w / 2 + kx * x); };
        auto py = [&](double y) { return static_cast<int>(b.y0 + q + a / 2 - ky * y); };
        // The waypoint squares: wholly in the text colour, no label over them.
        const int half = r.sw / 2 - 1;
        const MapSegment& leg = v.picture.legs[0];
        for (const double* e : {&leg.x1, &leg.x2}) {
          const double ex = *e, ey = e == &leg.x1 ? leg.y1 : leg.y2;
          const int cx = px(ex), cy = py(ey);
          if (cx - half < b.x0 || cx + half >= b.x0 + b.w || cy - half < b.y0 || cy + half >= b.y0 + b.h) continue;
          EXPECT_EQ(c.Count(cx - half, cy - half, cx + half + 1, cy + half + 1, kTextRgb), (2 * half + 1) * (2 * half + 1));
          for (int i = 0; i < l.label_count; ++i)
            EXPECT_FALSE(Meet(l.labels[i].rect, PixelRect{cx - half, cy - half, cx + half + 1, cy + half + 1}))
                << l.labels[i].text;
        }
        // The symbols: no label within their reach (VOR: cw/2, NDB: sw/2, airport: cw/2 - 2).
        for (int i = 0; i < v.picture.symbol_count; ++i) {
          const MapSymbol& m = v.picture.symbols[i];
          const int reach = m.kind == kSymbolVor ? r.cw / 2 : m.kind == kSymbolNdb ? r.sw / 2 : r.cw / 2 - 2;
          const PixelRect shape{px(m.x) - reach, py(m.y) - reach, px(m.x) + reach + 1, py(m.y) + reach + 1};
          for (int j = 0; j < l.label_count; ++j) EXPECT_FALSE(Meet(l.labels[j].rect, shape)) << m.ident << " " << l.labels[j].text;
        }
        // Plan waypoints come first: both of the leg's idents are placed.
        int waypoints = 0;
        for (int i = 0; i < l.label_count; ++i) waypoints += l.labels[i].owner == kLabelWaypoint ? 1 : 0;
        EXPECT_EQ(waypoints, 2);
        // Every ink pixel of a label drawn alone is ink in the picture (nothing painted over it).
        std::vector<std::vector<uint32_t>> drawn;
        for (int i = 0; i < l.label_count; ++i) drawn.push_back(RectPixels(c, l.labels[i].rect));
        const LabelLayout copy = l;
        for (int i = 0; i < copy.label_count; ++i) {
          const std::vector<uint32_t> alone = AloneText(&c, copy.labels[i], true);
          for (size_t p = 0; p < alone.size(); ++p) {
            if (alone[p] != kBackRgb) {
              EXPECT_NE(drawn[i][p], kBackRgb) << copy.labels[i].text;
            }
          }
        }
      }
    }
  }
}

}  // namespace
