// Pictures for looking at, at natural and four times size, written into map_pictures/ of the
// build folder: the window map at three ranges while flying a route, each orientation and the
// whole combined screen with its menus, the CDI of NAV 1 left and right of course, and the
// runway diagrams of a four-runway airport and of crossing runways. Each picture must have
// something drawn; the maps must show the aircraft symbol at its place and the route's lines
// along their way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "core/page_services.h"
#include "core/sphere_math.h"
#include "display/cell_painter.h"
#include "display/overlays.h"
#include "display/render_state.h"
#include "display/screen_buffer.h"
#include "map_fixture.h"
#include "navdb/runway_geometry.h"
#include "pages/nav/nav5_page.h"

namespace {

MapInputs g_scene;
void SceneSource(MapInputs* in) { *in = g_scene; }

struct Size {
  int w, h;
  const char* tag;
};
constexpr Size kSizes[] = {{199, 93, "x1"}, {796, 372, "x4"}};

// Which map a picture holds, for the check of where it is drawn; with the right menu open, the
// menu (four rows from its divider half a cell left of column 15) covers the map's top right.
enum class MapIn { kNone, kLeftWindow, kCombined, kCombinedWithMenu };

// A text pixel within one pixel of (x, y).
bool InkNear(const MapCanvas& c, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (c.Pixel(x + dx, y + dy) == kTextRgb) return true;
  return false;
}

// The published map drawn where it belongs in its box: the aircraft symbol at its reference
// point (the middle of the box north up; 65 % down the box otherwise, the symbol's centre), and
// each route line drawn along its way, from the model's own map coordinates, at the box's scale
// (the box's width is one range across; its height one range north up, 1.3 otherwise). Labels
// may cover a line in places: two of three points along it must be drawn. Points beyond the
// box (the line runs along its edge there) and under `covered` are not looked at.
struct Rect {
  int left, top, right, bottom;
  bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};
void ExpectMapInBox(const MapCanvas& c, const Box& b, const std::string& name,
                    const Rect& covered = Rect{0, 0, 0, 0}) {
  MapView v;
  CopyMapView(&v);
  const MapPicture& p = v.picture;
  const bool north_up = p.orientation == kMapNorthUp;
  const int a = static_cast<int>(b.h * 0.103);
  const int q = north_up ? static_cast<int>(b.h * 0.5 - a * 0.5) : static_cast<int>(b.h * 0.654);
  const int xa = b.x0 + b.w / 2, ya = b.y0 + q + a / 2;
  const double kx = b.w / p.range, ky = north_up ? b.h / p.range : b.h / (p.range * 1.3);
  EXPECT_TRUE(InkNear(c, xa, ya)) << name << ": no aircraft symbol at " << xa << "," << ya;
  int lines = 0;
  for (int i = 0; i < p.leg_count; ++i) {
    const MapSegment& s = p.legs[i];
    if (s.kind == kSegmentLeg && s.hidden != 0) continue;
    const double x1 = xa + kx * s.x1, y1 = ya - ky * s.y1, x2 = xa + kx * s.x2, y2 = ya - ky * s.y2;
    if (std::hypot(x2 - x1, y2 - y1) < 6) continue;  // too short to look along
    int drawn = 0;
    for (double t : {0.3, 0.5, 0.7}) {
      const int x = static_cast<int>(x1 + (x2 - x1) * t), y = static_cast<int>(y1 + (y2 - y1) * t);
      if (!Rect{b.x0, b.y0, b.x0 + b.w, b.y0 + b.h}.Holds(x, y) || covered.Holds(x, y)) {
        ++drawn;
        continue;
      }
      if (InkNear(c, x, y)) ++drawn;
    }
    EXPECT_GE(drawn, 2) << name << ": line " << i << " not drawn along its way";
    ++lines;
  }
  EXPECT_GT(lines, 0) << name << ": no route line in the box";
}

// Paints the back buffer's cells as the renderer does, then the drawing; with a map, checks
// that it is drawn where it belongs.
void Picture(const std::string& name, const std::function<void()>& draw, MapIn map = MapIn::kNone) {
  for (Size s : kSizes) {
    MapCanvas c(s.w, s.h);
    Render().paint = BackBuffer();
    draw();
    EXPECT_GT(c.Count(0, 0, s.w, s.h, kTextRgb), 0) << name;
    if (map == MapIn::kLeftWindow) ExpectMapInBox(c, WindowBox(true), name + "_" + s.tag);
    if (map == MapIn::kCombined) ExpectMapInBox(c, CombinedBox(), name + "_" + s.tag);
    if (map == MapIn::kCombinedWithMenu) {
      const RenderState& r = Render();
      const Rect menu{r.origin_x + 14 * r.cw + r.cw / 2, r.origin_y, s.w, r.origin_y + 4 * r.rh + 2};
      ExpectMapInBox(c, CombinedBox(), name + "_" + s.tag, menu);
    }
    EXPECT_TRUE(c.WritePng(name + "_" + s.tag)) << name;
  }
}

void PaintRows() {
  for (int row = 0; row < kScreenRows; ++row) PaintCells(row, 0, kScreenColumns);
}

class MapPictures : public testing::Test {
 protected:
  void SetUp() override {
    g_scene = FlyingScene();
    SetMapInputSource(SceneSource);
    MutableMapState() = MapState{};
    ClearScreen();
  }
  void TearDown() override { SetMapInputSource(nullptr); }
};

TEST_F(MapPictures, WindowMapAtThreeRanges) {
  SelectLeftGroup(kLeftNav, 5);
  SelectRightGroup(kRightNav, 2);
  for (int index : {3, 7, 10}) {  // 5, 20 and 60 NM
    MapState& st = MutableMapState();
    st.range_index = index;
    st.range = kMapRanges[index];
    DrawNav5(0);
    Picture("window_map_" + std::to_string(kMapRanges[index]), [] {
      PaintRows();
      const RenderState& r = Render();
      DrawMap(r.origin_x, 11 * r.cw, r.origin_y, 6 * r.rh, 0);
    }, MapIn::kLeftWindow);
  }
}

TEST_F(MapPictures, CombinedMapEachOrientation) {
  SelectLeftGroup(kLeftNav, 5);
  SelectRightGroup(kRightNav, 5);
  MapState& st = MutableMapState();
  st.vor_filter = kVorTlh;
  st.ndb_symbols = 1;
  st.airport_symbols = 1;
  for (int32_t o : {kMapTrackUp, kMapDesiredTrackUp, kMapHeadingUp, kMapNorthUp}) {
    st.orientation = o;
    DrawNav5(0);
    Picture("combined_map_orientation_" + std::to_string(o), [] { PaintCombinedMapLayout(); },
            MapIn::kCombined);
  }
  // With both menus open and a Direct-To line to KLIN.
  st.orientation = kMapTrackUp;
  Nav5Event(kKeyRightCursor, kWindowRight);
  Nav5Event(kKeyLeftCursor, kWindowLeft);
  g_scene.leg_has_start = 0;
  g_scene.navigation = kNavDirectTo;
  g_scene.leg_start_lat = g_scene.lat;
  g_scene.leg_start_lon = g_scene.lon;
  g_scene.active = g_scene.points[3];
  g_scene.active_index = 3;
  DrawNav5(0);
  Picture("combined_map_menus_direct_to", [] { PaintCombinedMapLayout(); },
          MapIn::kCombinedWithMenu);
}

TEST_F(MapPictures, CombinedMapRunwaysAtOneMile) {
  SelectLeftGroup(kLeftNav, 5);
  SelectRightGroup(kRightNav, 5);
  static RunwayRecord r[3] = {};
  struct Rw {
    double brg, half_nm;
    uint8_t n1, d1, n2, d2;
  } rws[3] = {{66, 0.4, 6, 1, 24, 2}, {66, 0.4, 6, 2, 24, 1}, {140, 0.3, 14, 0, 32, 0}};
  for (int i = 0; i < 3; ++i) {
    double clat = 0, clon = 0;
    Destination(g_scene.lat, g_scene.lon, 330 + i * 60.0, i == 2 ? 0.2 : 0.15 + 0.15 * i, &clat, &clon);
    Destination(clat, clon, rws[i].brg + 180, rws[i].half_nm, &r[i].end_lat, &r[i].end_lon);
    Destination(clat, clon, rws[i].brg, rws[i].half_nm, &r[i].far_lat, &r[i].far_lon);
    r[i].primary_number = rws[i].n1;
    r[i].primary_designator = rws[i].d1;
    r[i].secondary_number = rws[i].n2;
    r[i].secondary_designator = rws[i].d2;
  }
  g_scene.runways = r;
  g_scene.runway_count = 3;
  MapState& st = MutableMapState();
  st.orientation = kMapNorthUp;
  st.range_index = 0;
  st.range = 1;
  DrawNav5(0);
  Picture("combined_map_runways_1nm", [] { PaintCombinedMapLayout(); });
}

TEST_F(MapPictures, Nav1DeviationLeftAndRight) {
  for (double d : {-1.5, 3.0}) {
    DeviationReading reading;
    reading.valid = 1;
    reading.deviation = d;
    reading.full_scale = 5;
    const std::string side = d < 0 ? "left" : "right";
    ClearScreen();
    PutText(1, 0, 0, "+++++ +++++");
    Picture("nav1_window_cdi_" + side + "_of_course", [&] {
      PaintRows();
      const RenderState& r = Render();
      DrawDeviationReading(reading, r.origin_x, r.origin_y + r.rh, 0);
    });
    ClearScreen();
    Picture("nav1_combined_cdi_" + side + "_of_course", [&] {
      const RenderState& r = Render();
      DrawDeviationReading(reading, r.origin_x, r.origin_y + r.rh, 1);
    });
  }
  ClearScreen();
  Picture("nav1_combined_cdi_flag", [] {
    const RenderState& r = Render();
    DrawDeviationReading(DeviationReading{}, r.origin_x, r.origin_y + r.rh, 1);
  });
}

// The combined map along the route: the aircraft flies from UUEE over MR towards AKERO; twelve
// numbered frames at natural size and one contact sheet of them (4 x 3).
TEST_F(MapPictures, FlightAlongTheRoute) {
  SelectLeftGroup(kLeftNav, 5);
  SelectRightGroup(kRightNav, 5);
  MapState& st = MutableMapState();
  st.vor_filter = kVorTlh;
  st.ndb_symbols = 1;
  st.airport_symbols = 1;
  st.range_index = 8;
  st.range = 30;
  const MapInputs start = FlyingScene();
  constexpr int kFrames = 12, kColumns = 4, kW = 199, kH = 93;
  std::vector<uint32_t> sheet(static_cast<size_t>(kW) * kColumns * kH * (kFrames / kColumns), 0);
  const int sheet_w = kW * kColumns;
  for (int f = 0; f < kFrames; ++f) {
    // Along UUEE -> MR for the first half, MR -> AKERO for the second, by straight steps.
    const MapRoutePoint& a = start.points[f < kFrames / 2 ? 0 : 1];
    const MapRoutePoint& b = start.points[f < kFrames / 2 ? 1 : 2];
    const double t = (f % (kFrames / 2)) / static_cast<double>(kFrames / 2);
    g_scene = start;
    g_scene.lat = a.lat + (b.lat - a.lat) * t;
    g_scene.lon = a.lon + (b.lon - a.lon) * t;
    const double track = InitialBearing(g_scene.lat, g_scene.lon, b.lat, b.lon, 0);
    g_scene.track_display = static_cast<int32_t>(track);
    g_scene.heading_mag = track;
    ActivatePoint(&g_scene, f < kFrames / 2 ? 1 : 2);
    g_scene.desired_track = track;
    g_scene.distance_nm = GreatCircleDistanceKm(g_scene.lat, g_scene.lon, b.lat, b.lon) * kKmToNm;
    DrawNav5(0);
    MapCanvas c(kW, kH);
    Render().paint = BackBuffer();
    PaintCombinedMapLayout();
    char name[32];
    std::snprintf(name, sizeof name, "flight_frame_%02d", f);
    EXPECT_TRUE(c.WritePng(name));
    const int ox = (f % kColumns) * kW, oy = (f / kColumns) * kH;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) sheet[static_cast<size_t>(oy + y) * sheet_w + ox + x] = c.Pixel(x, y);
  }
  EXPECT_TRUE(WritePixelsPng("flight_contact_sheet", sheet_w, kH * (kFrames / kColumns), sheet));
}

// A runway from its centre's bearing and distance from the airport, its true heading, length
// (m), numbers and designators, through the database's own geometry.
RunwayRecord Runway(double apt_lat, double apt_lon, double brg, double km, double heading,
                    double length, uint8_t n1, uint8_t d1, uint8_t n2, uint8_t d2) {
  RunwayRecord r{};
  r.heading = static_cast<float>(heading);
  r.length = static_cast<float>(length);
  r.primary_number = n1;
  r.primary_designator = d1;
  r.secondary_number = n2;
  r.secondary_designator = d2;
  double lat = apt_lat, lon = apt_lon;
  DestinationPoint(apt_lat, apt_lon, km, brg, &lat, &lon);
  ComputeRunwayGeometry(apt_lat, apt_lon, lat, lon, &r);
  return r;
}

double Extent(const RunwayRecord* r, int n) {
  double m = 0;
  for (int i = 0; i < n; ++i) m = std::fmax(m, RunwayMaxOffset(r[i]));
  return 2 * m;
}

// The demo world's Sheremetyevo (two parallel runways) and Vnukovo (two crossing), and a
// four-runway airport of two parallel pairs.
TEST_F(MapPictures, RunwayDiagrams) {
  const double lat = 55.97, lon = 37.41;
  static RunwayRecord uuee[2], uuww[2], four[4];
  uuee[0] = Runway(lat, lon, 343.2, 0.5, 73.2, 3700, 6, 2, 24, 1);
  uuee[1] = Runway(lat, lon, 163.2, 0.5, 73.2, 3550, 6, 1, 24, 2);
  uuww[0] = Runway(lat, lon, 0, 0, 12.5, 3060, 1, 0, 19, 0);
  uuww[1] = Runway(lat, lon, 150, 0.6, 61.4, 3500, 6, 0, 24, 0);
  four[0] = Runway(lat, lon, 340, 0.9, 70, 3800, 7, 1, 25, 2);
  four[1] = Runway(lat, lon, 160, 0.4, 70, 3400, 7, 2, 25, 1);
  four[2] = Runway(lat, lon, 80, 1.2, 140, 2600, 14, 1, 32, 2);
  four[3] = Runway(lat, lon, 100, 2.0, 140, 2500, 14, 2, 32, 1);
  struct Airport {
    const char* name;
    const RunwayRecord* runways;
    int count;
  } airports[] = {{"runway_diagram_parallel", uuee, 2},
                  {"runway_diagram_crossing", uuww, 2},
                  {"runway_diagram_four_runways", four, 4}};
  for (const Airport& a : airports) {
    ClearScreen();
    PublishRunwayDiagram(a.runways, a.count, Extent(a.runways, a.count));
    Picture(a.name, [] {
      const RenderState& r = Render();
      DrawAptRunwayDiagram(r.origin_x + 12 * r.cw, 11 * r.cw, r.origin_y, 6 * r.rh);
    });
  }
}

}  // namespace
