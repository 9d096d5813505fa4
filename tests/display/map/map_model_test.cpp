// The map model: range steps, the window, projection, clipping with the line form, the lists'
// contents and capacities, AUTO range, and the symbol filters.
#include <gtest/gtest.h>

#include <cmath>

#include "display/map_clip.h"
#include "display/map_model.h"
#include "map_fixture.h"

namespace {

TEST(MapRanges, StepsThroughTheTable) {
  struct Case {
    int32_t from;
    bool forward, combined;
    int32_t to;
  } cases[] = {
      {7, true, false, 8},                       // 20 -> 30
      {17, true, false, 17},                     // 1000 stays in a window
      {17, true, true, kMapRangeAuto},           // combined: AUTO after 1000
      {kMapRangeAuto, true, true, 0},            // AUTO -> 1
      {kMapRangeAuto, false, true, 17},          // back from AUTO -> 1000
      {0, false, false, 0},                      // 1 stays
      {8, false, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(StepRangeIndex(c.from, c.forward, c.combined), c.to);
  }
  EXPECT_EQ(kMapRanges[8], 30);
  EXPECT_EQ(kMapRanges[17], 1000);
}

// North up: the window reaches r/2 behind, so 12 NM behind is out at 20 and in at 30.
TEST(MapWindow, TwelveMilesBehindNorthUp) {
  MapInputs in = AircraftOnly();
  double lat = 0, lon = 0, x = 0, y = 0;
  Destination(in.lat, in.lon, 180, 12, &lat, &lon);
  ASSERT_TRUE(ProjectPoint(in, 0, lat, lon, &x, &y));
  EXPECT_NEAR(y, -12, 0.05);
  EXPECT_NEAR(x, 0, 0.05);
  EXPECT_FALSE(InMapWindow(MakeMapWindow(20, true), x, y));
  EXPECT_TRUE(InMapWindow(MakeMapWindow(30, true), x, y));
  // Track up: 0.3 r behind.
  EXPECT_FALSE(InMapWindow(MakeMapWindow(30, false), x, y));
  EXPECT_TRUE(InMapWindow(MakeMapWindow(40, false), x, y));
}

// The projection turns the map by its angle: a point 10 NM east shows straight ahead on a map
// turned to 090 and to the left on a map turned to 180.
TEST(MapProjection, TurnsByTheMapAngle) {
  MapInputs in = AircraftOnly();
  double lat = 0, lon = 0, x = 0, y = 0;
  Destination(in.lat, in.lon, 90, 10, &lat, &lon);
  ASSERT_TRUE(ProjectPoint(in, 90, lat, lon, &x, &y));
  EXPECT_NEAR(x, 0, 0.1);
  EXPECT_NEAR(y, 10, 0.05);
  ASSERT_TRUE(ProjectPoint(in, 180, lat, lon, &x, &y));
  EXPECT_NEAR(x, -10, 0.05);
  // The variation turns magnetic bearings: 10 E makes the true east 080 magnetic.
  in.variation = 10;
  ASSERT_TRUE(ProjectPoint(in, 80, lat, lon, &x, &y));
  EXPECT_NEAR(x, 0, 0.1);
}

struct ClipCase {
  const char* name;
  double x1, y1, x2, y2;
  bool infinite;
  bool kept;
  double ex1, ey1, ex2, ey2;  // expected ends after clipping
};

// Window of range 20 north up: X and Y within -10..10.
TEST(MapClip, SegmentsAgainstTheWindow) {
  const MapWindow w = MakeMapWindow(20, true);
  const ClipCase cases[] = {
      {"inside", -2, -3, 4, 5, false, true, -2, -3, 4, 5},
      {"across the whole window: cut at two edges", -20, 1, 20, 1, false, true, -10, 1, 10, 1},
      {"right to left keeps its direction", 20, -1, -20, -1, false, true, 10, -1, -10, -1},
      {"one end out: cut at the top", 0, 0, 0, 30, false, true, 0, 0, 0, 10},
      {"vertical across: large-slope form", 3, -25, 3, 25, false, true, 3, -10, 3, 10},
      {"vertical, wholly outside", 12, -5, 12, 5, false, false, 0, 0, 0, 0},
      {"misses the window", 11, 20, 20, 11, false, false, 0, 0, 0, 0},
      {"ends beyond, line short of the window", -30, 0, -20, 0, false, false, 0, 0, 0, 0},
      {"course line: both points inside, drawn edge to edge", 0, 0, 1, 1, true, true, -10, -10, 10, 10},
      // Through the top-left corner and out at the right: the corner counts once, so the
      // visible part remains (not a zero-length line at the corner).
      {"through a corner", -14, 12, 14, -2, false, true, -10, 10, 10, 0},
      // Within a thousandth of a mile outside the corner counts as inside.
      {"end within 0.001 NM of the corner", -10.0005, 10.0005, 0, 0, false, true, -10.0005, 10.0005,
       0, 0},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    const MapLine line = LineThrough(x1, y1, x2, y2);
    ASSERT_EQ(ClipToWindow(w, line, c.infinite, &x1, &y1, &x2, &y2), c.kept);
    if (!c.kept) continue;
    EXPECT_NEAR(x1, c.ex1, 1e-3);
    EXPECT_NEAR(y1, c.ey1, 1e-3);
    EXPECT_NEAR(x2, c.ex2, 1e-3);
    EXPECT_NEAR(y2, c.ey2, 1e-3);
  }
}

TEST(MapClip, VerticalLineForm) {
  const MapLine v = LineThrough(2, 1, 2, 5);
  EXPECT_EQ(v.slope, kVerticalSlope);
  EXPECT_EQ(v.intercept, 1 - 2 * kVerticalSlope);
}

TEST(MapLists, TrackUpStoppedIsEmpty) {
  MapInputs in = FlyingScene();
  MapState s;
  s.orientation = kMapTrackUp;
  in.ground_speed_kt = 1;
  MapPicture p;
  BuildMap(s, in, true, &p);
  EXPECT_EQ(p.leg_count + p.runway_count + p.symbol_count, 0);
  in.ground_speed_kt = 2;
  BuildMap(s, in, true, &p);
  EXPECT_GT(p.leg_count, 0);
}

// Legs: marks are plan indexes of ends inside the window; the arrow on the leg to the active
// waypoint; hidden legs in OBS mode and under a Direct-To.
TEST(MapLists, LegsMarksArrowsAndHiding) {
  MapInputs in = FlyingScene();
  MapState s;
  s.orientation = kMapNorthUp;
  s.range = 40;
  MapPicture p;
  BuildMap(s, in, false, &p);
  ASSERT_EQ(p.leg_count, 4);
  EXPECT_EQ(p.legs[0].start_mark, 0);  // index 0 shows no number
  EXPECT_EQ(p.legs[0].end_mark, 1);
  EXPECT_EQ(p.legs[2].end_mark, 3);
  EXPECT_EQ(p.legs[3].end_mark, 0);     // ULLI 40 NM away is outside the window
  EXPECT_STREQ(p.legs[3].end_ident, "ULLI");
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.legs[i].arrow, i == 1 ? 1 : 0) << i;
    EXPECT_EQ(p.legs[i].hidden, 0);
    EXPECT_EQ(p.legs[i].kind, kSegmentLeg);
  }

  in.obs_mode = 1;
  BuildMap(s, in, false, &p);
  for (int i = 0; i < p.leg_count; ++i) EXPECT_EQ(p.legs[i].hidden, 1);

  // Direct-To plan waypoint 2: legs up to it hidden, the line added with its arrow.
  in.obs_mode = 0;
  in.leg_has_start = 0;
  in.navigation = kNavDirectToPlan;
  in.leg_start_lat = in.lat;
  in.leg_start_lon = in.lon;
  BuildMap(s, in, false, &p);
  ASSERT_EQ(p.leg_count, 5);
  EXPECT_EQ(p.legs[0].hidden, 1);
  EXPECT_EQ(p.legs[1].hidden, 1);
  EXPECT_EQ(p.legs[2].hidden, 0);
  const MapSegment& dt = p.legs[4];
  EXPECT_EQ(dt.kind, kSegmentDirectToPlan);
  EXPECT_EQ(dt.arrow, 1);
  EXPECT_EQ(dt.end_mark, 1);
  EXPECT_STREQ(dt.end_ident, "AKERO");
  EXPECT_NEAR(dt.x1, 0, 0.01);
  EXPECT_NEAR(dt.y1, 0, 0.01);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p.legs[i].arrow, 0);
}

// OBS mode Direct-To: the course line through the waypoint, edge to edge, abeam the aircraft at
// the cross-track distance.
TEST(MapLists, ObsCourseLine) {
  MapInputs in = AircraftOnly();
  AddRoutePoint(&in, "WPT", 0, 5);
  ActivatePoint(&in, 0);
  in.point_count = 0;
  in.leg_has_start = 0;
  in.navigation = kNavDirectTo;
  in.obs_mode = 1;
  in.desired_track = 0;
  in.cross_track_nm = 2;  // 2 NM right of a northbound course: the course lies 2 NM to the left
  MapState s;
  s.orientation = kMapNorthUp;
  s.range = 20;
  MapPicture p;
  BuildMap(s, in, false, &p);
  ASSERT_EQ(p.leg_count, 1);
  const MapSegment& l = p.legs[0];
  EXPECT_EQ(l.kind, kSegmentDirectTo);
  EXPECT_EQ(l.arrow, 0);
  // The course through WPT (0, 5) and (-2, 0) reaches both edges of the window.
  const double top = std::fmax(l.y1, l.y2), bottom = std::fmin(l.y1, l.y2);
  EXPECT_NEAR(top, 10, 1e-3);
  EXPECT_NEAR(bottom, -10, 1e-3);
}

// The lists are sized for their largest contents; more is dropped, never written past.
TEST(MapLists, CapacitiesHold) {
  MapInputs in = AircraftOnly();
  for (int i = 0; i < kMapMaxRoutePoints; ++i) AddRoutePoint(&in, "P", i * 12.0, 100 + i * 5.0);
  ActivatePoint(&in, 30);
  in.leg_has_start = 0;
  in.navigation = kNavDirectTo;
  in.leg_start_lat = in.lat + 1;
  in.leg_start_lon = in.lon;
  RunwayRecord runways[40] = {};
  for (int i = 0; i < 40; ++i) {
    Destination(in.lat, in.lon, i * 9.0, 0.3, &runways[i].end_lat, &runways[i].end_lon);
    Destination(in.lat, in.lon, i * 9.0 + 180, 0.3, &runways[i].far_lat, &runways[i].far_lon);
    runways[i].primary_number = static_cast<uint8_t>(i % 36 + 1);
    runways[i].primary_designator = 2;
  }
  in.runways = runways;
  in.runway_count = 40;
  for (int i = 0; i < kMapMaxCandidates; ++i) {
    AddStation(&in, "S", static_cast<MapSymbolKind>(i % 3), i * 13.0, 50 + i);
  }
  MapState s;
  s.orientation = kMapNorthUp;
  s.vor_filter = kVorTlh;
  s.ndb_symbols = s.airport_symbols = 1;
  MapPicture p;
  s.range = 1000;
  BuildMap(s, in, true, &p);
  EXPECT_EQ(p.leg_count, 31);  // 30 legs and the Direct-To line
  EXPECT_EQ(p.legs[30].kind, kSegmentDirectTo);
  EXPECT_EQ(p.symbol_count, kMapMaxCandidates);
  s.range = 1;
  BuildMap(s, in, true, &p);
  EXPECT_EQ(p.runway_count, 40);
  EXPECT_STREQ(p.runways[0].label1, "01R");
  EXPECT_LE(p.symbol_count, kMapSymbolCapacity);
}

TEST(MapLists, RunwaysOnlyAtShortRangeWithTheirLabels) {
  MapInputs in = AircraftOnly();
  RunwayRecord r[2] = {};
  Destination(in.lat, in.lon, 90, 0.4, &r[0].end_lat, &r[0].end_lon);
  Destination(in.lat, in.lon, 270, 0.4, &r[0].far_lat, &r[0].far_lon);
  r[0].primary_number = 27;
  r[0].primary_designator = 1;
  r[0].secondary_number = 9;
  r[0].secondary_designator = 2;
  Destination(in.lat, in.lon, 0, 0.3, &r[1].end_lat, &r[1].end_lon);
  Destination(in.lat, in.lon, 180, 5, &r[1].far_lat, &r[1].far_lon);  // far end outside
  r[1].primary_number = 36;
  r[1].secondary_number = 18;
  in.runways = r;
  in.runway_count = 2;
  MapState s;
  s.orientation = kMapNorthUp;
  MapPicture p;
  s.range = 3;
  BuildMap(s, in, true, &p);
  EXPECT_EQ(p.runway_count, 0);
  s.range = 2;
  BuildMap(s, in, false, &p);
  EXPECT_EQ(p.runway_count, 0);  // window map: none
  BuildMap(s, in, true, &p);
  ASSERT_EQ(p.runway_count, 2);
  EXPECT_STREQ(p.runways[0].label1, "27L");
  EXPECT_STREQ(p.runways[0].label2, "09R");
  EXPECT_STREQ(p.runways[1].label1, "36");
  EXPECT_EQ(p.runways[0].hidden, 1);  // labels on the first runway only at range 2
  EXPECT_EQ(p.runways[1].hidden, 0);
  EXPECT_EQ(p.runways[1].start_mark, 0);
  EXPECT_EQ(p.runways[1].end_mark, -1);
  s.range = 1;
  BuildMap(s, in, true, &p);
  EXPECT_EQ(p.runways[1].hidden, 1);
}

// The filters, and a station next to a plan waypoint: only the plan's own record is left to the
// legs; a different station in the same tenth-of-a-degree cell still shows.
TEST(MapLists, SymbolFilters) {
  MapInputs in = AircraftOnly();
  AddRoutePoint(&in, "WPT", 45, 5);
  AddStation(&in, "T", kSymbolVor, 0, 3, kVorClassTerminal);
  AddStation(&in, "L", kSymbolVor, 90, 3, kVorClassLow);
  AddStation(&in, "H", kSymbolVor, 180, 3, kVorClassHigh);
  AddStation(&in, "NDB", kSymbolNdb, 270, 3);
  AddStation(&in, "APT", kSymbolAirport, 300, 3);
  AddStation(&in, "NEAR", kSymbolNdb, 45, 5.05);  // same 0.1-degree cell as WPT
  MapCandidate same = in.candidates[0];
  same.record = in.points[0].record;  // WPT itself in a nearest list
  same.kind = kSymbolNdb;
  in.candidates[in.candidate_count++] = same;
  MapState s;
  s.orientation = kMapNorthUp;
  s.range = 20;
  struct Case {
    int32_t vor, ndb, apt, navaids;
    const char* idents;
  } cases[] = {
      {kVorOff, 0, 0, 1, ""},
      {kVorTlh, 0, 0, 1, "T L H "},
      {kVorLh, 0, 0, 1, "L H "},
      {kVorH, 0, 0, 1, "H "},
      {kVorOff, 1, 0, 1, "NDB NEAR "},
      {kVorOff, 0, 1, 1, "APT "},
      {kVorTlh, 1, 1, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idents);
    s.vor_filter = c.vor;
    s.ndb_symbols = c.ndb;
    s.airport_symbols = c.apt;
    s.navaids = c.navaids;
    MapPicture p;
    BuildMap(s, in, true, &p);
    std::string got;
    for (int i = 0; i < p.symbol_count; ++i) got += std::string(p.symbols[i].ident) + " ";
    EXPECT_EQ(got, c.idents);
  }
}

// AUTO: the smallest range holding the active waypoint and the one after it; behind the aircraft
// the window reaches 0.3 of the range, so 8 NM behind needs 30.
TEST(MapAutoRange, SmallestRangeHoldingTheWaypoints) {
  struct Case {
    const char* name;
    double active_brg, active_nm, next_brg, next_nm;
    int32_t orientation;
    double expected;
  } cases[] = {
      {"4 NM ahead", 0, 4, -1, 0, kMapTrackUp, 5},
      {"4 NM ahead north up", 0, 4, -1, 0, kMapNorthUp, 10},
      {"8 NM behind", 180, 8, -1, 0, kMapTrackUp, 30},
      {"next one decides", 0, 4, 0, 70, kMapTrackUp, 80},
      {"2.6 NM abeam", 90, 2.6, -1, 0, kMapTrackUp, 7},
      {"far", 0, 3000, -1, 0, kMapTrackUp, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapInputs in = AircraftOnly();
    AddRoutePoint(&in, "A", c.active_brg, c.active_nm);
    if (c.next_brg >= 0) AddRoutePoint(&in, "B", c.next_brg, c.next_nm);
    ActivatePoint(&in, 0);
    MapState s;
    s.orientation = c.orientation;
    EXPECT_EQ(AutoRange(s, in), c.expected);
  }
  MapInputs none = AircraftOnly();
  EXPECT_EQ(AutoRange(MapState{}, none), 0);
}

}  // namespace
