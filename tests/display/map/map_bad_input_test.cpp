// Bad input: positions at the poles and across the 180th meridian, a leg of 179.9 degrees, a
// zero-length leg, NaN aircraft values and waypoints. Every coordinate that reaches a list is a
// finite number inside the window, and nothing is drawn outside the map box.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "display/map_clip.h"
#include "display/overlays.h"
#include "display/render_state.h"
#include "map_fixture.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One bad input: name labels the failure trace, and make changes a FlyingScene in place.
struct BadCase {
  const char* name;
  void (*make)(MapInputs* in);
};

// Builds a two-point route from A to B with the leg to B active and no next leg.
void RouteAt(MapInputs* in, double lat1, double lon1, double lat2, double lon2) {
  in->point_count = 2;
  in->points[0] = {lat1, lon1, "A", &in->points[0]};
  in->points[1] = {lat2, lon2, "B", &in->points[1]};
  in->leg_active = 1;
  in->active_index = 1;
  in->active = in->points[1];
  in->next_valid = 0;
}

// Every case is run under each of the four orientations and three ranges below, 14 × 4 × 3 = 168
// maps.
const BadCase kCases[] = {
    {"aircraft at the north pole",
     [](MapInputs* in) {
       in->lat = 90;
       in->lon = 0;
       RouteAt(in, 89.9, 10, 89.8, -170);
     }},
    {"aircraft near the south pole, leg over it",
     [](MapInputs* in) {
       in->lat = -89.9999;
       in->lon = 45;
       // Both ends lie 0.05 degrees from the south pole on opposite meridians, so the leg crosses
       // the pole.
       RouteAt(in, -89.95, 0, -89.95, 180);
     }},
    {"across the 180th meridian",
     [](MapInputs* in) {
       in->lat = 10;
       in->lon = 179.99;
       // The ends lie 0.2 degrees of longitude apart across the meridian, not 359.8 degrees the
       // long way round.
       RouteAt(in, 10, 179.9, 10.1, -179.9);
     }},
    {"a leg of 179.9 degrees",
     [](MapInputs* in) { RouteAt(in, 0.5, 0.05, -0.5, 179.95); }},
    {"a zero-length leg with the aircraft on it",
     [](MapInputs* in) {
       // Both ends are taken from the scene's own aircraft position, so the aircraft sits on a leg
       // of zero length.
       RouteAt(in, in->lat, in->lon, in->lat, in->lon);
       in->leg_has_start = 0;
       in->leg_start_lat = in->lat;
       in->leg_start_lon = in->lon;
     }},
    {"NaN latitude", [](MapInputs* in) { in->lat = kNaN; }},
    {"NaN longitude", [](MapInputs* in) { in->lon = kNaN; }},
    {"NaN speed", [](MapInputs* in) { in->ground_speed_kt = kNaN; }},
    {"NaN heading", [](MapInputs* in) { in->heading_mag = kNaN; }},
    {"infinite variation", [](MapInputs* in) { in->variation = kInf; }},
    {"latitude beyond the pole", [](MapInputs* in) { in->lat = 95; }},
    {"NaN waypoint and station",
     [](MapInputs* in) {
       in->points[1].lat = kNaN;
       in->candidates[0].lon = kNaN;
     }},
    {"NaN cross-track on the OBS course",
     [](MapInputs* in) {
       in->obs_mode = 1;
       in->leg_has_start = 0;
       in->cross_track_nm = kNaN;
     }},
    {"NaN desired track",
     [](MapInputs* in) { in->desired_track = kNaN; }},
};

bool SegmentInWindow(const MapSegment& s, const MapWindow& w) {
  // Finiteness is tested first, so any NaN or infinite end fails outright before the window test.
  return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2) &&
         InMapWindow(w, s.x1, s.y1) && InMapWindow(w, s.x2, s.y2);
}

TEST(MapBadInput, NothingNonFiniteNothingOutside) {
  MapCanvas canvas(796, 372);
  const Box box = CombinedBox();
  for (const BadCase& c : kCases) {
    for (int32_t orientation : {kMapTrackUp, kMapDesiredTrackUp, kMapHeadingUp, kMapNorthUp}) {
      for (double range : {1.0, 20.0, 1000.0}) {
        SCOPED_TRACE(testing::Message() << c.name << " orientation " << orientation << " range " << range);
        // A fresh scene for each run keeps one case's changes out of the next.
        MapInputs in = FlyingScene();
        c.make(&in);
        MapState s;
        s.orientation = orientation;
        s.range = range;
        s.vor_filter = kVorTlh;
        s.ndb_symbols = s.airport_symbols = 1;
        MapView v;
        v.state = s;
        BuildMap(s, in, true, &v.picture);
        // The window depends on the range and on whether the map is north-up.
        const MapWindow w = MakeMapWindow(range, orientation == kMapNorthUp);
        for (int i = 0; i < v.picture.leg_count; ++i) EXPECT_TRUE(SegmentInWindow(v.picture.legs[i], w)) << i;
        for (int i = 0; i < v.picture.runway_count; ++i)
          EXPECT_TRUE(SegmentInWindow(v.picture.runways[i], w)) << i;
        for (int i = 0; i < v.picture.symbol_count; ++i) {
          const MapSymbol& m = v.picture.symbols[i];
          EXPECT_TRUE(std::isfinite(m.x) && std::isfinite(m.y) && InMapWindow(w, m.x, m.y)) << i;
        }
        const double auto_range = AutoRange(s, in);
        // Auto range must answer either 0 or a value inside the 1 to 1000 bounds.
        EXPECT_TRUE(auto_range == 0 || (auto_range >= 1 && auto_range <= 1000));
        // Clearing first means CountOutside sees only this run's drawing.
        canvas.Clear();
        DrawMapView(v, box.x0, box.w, box.y0, box.h, 1);
        EXPECT_EQ(canvas.CountOutside(box.x0, box.y0, box.x0 + box.w, box.y0 + box.h), 0);
      }
    }
  }
}

// A picture holding what the model never writes (NaN ends, counts beyond the lists) still draws
// only inside the box.
TEST(MapBadInput, DrawingGuardsItsInputs) {
  MapCanvas canvas(199, 93);
  const Box box = WindowBox(true);
  MapView v;
  v.picture.range = kNaN;
  // Counts above the lists' sizes and a negative count must not make the drawing read past or
  // before the arrays.
  v.picture.leg_count = 1000;
  v.picture.runway_count = -5;
  v.picture.symbol_count = 1000;
  // Every segment and symbol holds NaN or infinite coordinates, so any entry the drawing does read
  // is bad input.
  for (MapSegment& s : v.picture.legs) s = MapSegment{kNaN, 3, kInf, -kInf};
  for (MapSymbol& m : v.picture.symbols) m = MapSymbol{kNaN, 0, "X", kSymbolVor};
  v.picture.legs[3] = MapSegment{};  // zero length, with its arrow
  v.picture.legs[3].arrow = 1;
  v.picture.legs[3].end_mark = 7;
  DrawMapView(v, box.x0, box.w, box.y0, box.h, 0);
  EXPECT_EQ(canvas.CountOutside(box.x0, box.y0, box.x0 + box.w, box.y0 + box.h), 0);
}

}  // namespace
