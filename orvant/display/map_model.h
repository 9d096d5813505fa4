// The moving map's model: its state (range, orientation, menus and symbol filters), the map
// window in nautical miles, the projection of positions into it and the lists of lines and
// symbols the drawing reads.
//
// The model reads nothing of the rest of the navigator: the worker fills a MapInputs (the
// aircraft, the route's leg points and active leg, the guidance values, the nearest stations and
// the nearest airport's runways) and BuildMap turns it into a MapPicture. The worker then
// publishes the picture under the screen lock (display/overlay_inputs.h) and the renderer draws only
// what was published.
//
// Worker thread (BuildMap is a pure function of its arguments and may run anywhere).
#pragma once

#include <cstdint>

#include "navdb/records.h"

// ---------------------------------------------------------------- ranges and orientation

constexpr int kMapRangeCount = 18;
constexpr int kMapRangeAuto = 18;       // the range index after the last table value
constexpr int kMapRangeStartIndex = 7;  // 20 NM
constexpr double kMapRangeStart = 20.0;
// Nautical miles, in order.
extern const int32_t kMapRanges[kMapRangeCount];

enum MapOrientation : int32_t {
  kMapTrackUp = 0,
  kMapDesiredTrackUp = 1,
  kMapHeadingUp = 2,
  kMapNorthUp = 3,
};
// "TK^ ", "DTK^", "HDG^", "N^  " (four characters each).
const char* MapOrientationLabel(int32_t orientation);

// The range index one step on: forward stops at 1000 in a single window, and in the combined map
// goes on to AUTO and from AUTO to 1; back stops at 1, and from AUTO goes to 1000.
int32_t StepRangeIndex(int32_t index, bool forward, bool combined);

// ---------------------------------------------------------------- lists

enum MapSegmentKind : int32_t {
  kSegmentLeg = 0,
  kSegmentDirectTo = 1,      // Direct-To a waypoint
  kSegmentDirectToPlan = 2,  // Direct-To a waypoint of the flight plan
};

struct MapSegment {
  double x1, x2, y1, y2;    // NM, map coordinates
  double slope, intercept;  // line form of the unclipped line
  int32_t start_mark, end_mark;  // legs: plan indexes (0 none); Direct-To: 1 end in the window
  char start_ident[kIdentSize], end_ident[kIdentSize];
  int32_t arrow;   // 1: arrowhead at the end
  MapSegmentKind kind;
  int32_t hidden;  // legs: 1 not drawn; runways: 1 labels drawn
  char label1[4], label2[4];
};

enum MapSymbolKind : int32_t { kSymbolNdb = 0, kSymbolVor = 1, kSymbolAirport = 2 };

struct MapSymbol {
  double x, y;
  char ident[8];
  MapSymbolKind kind;
};

// Room for a full flight plan (30 legs) with the Direct-To line; for the runways of an airport
// (more are dropped); for nine stations of each of the three kinds.
constexpr int kMapLegCapacity = 32;
constexpr int kMapRunwayCapacity = 64;
constexpr int kMapSymbolCapacity = 30;

// VOR filter settings: which station types show.
enum MapVorFilter : int32_t { kVorOff = 0, kVorTlh = 1, kVorLh = 2, kVorH = 3 };

// Left menu fields.
enum MapRow4Field : int32_t { kRow4Ete = 0, kRow4Fly = 1, kRow4Vnav = 2 };
enum MapRowField : int32_t { kRowDtk = 0, kRowBrg = 1, kRowRad = 2 };  // row 5 (DTK) and row 6 (TK)

// Single-window cursor fields.
enum MapCursorField : int32_t { kFieldRange = 0, kFieldOrientation = 1 };

struct MapState {
  int32_t range_index = kMapRangeStartIndex;
  double range = kMapRangeStart;
  int32_t orientation = kMapTrackUp;
  int32_t cursor = 0;        // window map cursor on
  int32_t cursor_field = kFieldRange;
  int32_t right_menu = 0;
  int32_t right_item = 0;    // 0 VOR, 1 NDB, 2 APT, 3 orientation
  int32_t vor_filter = kVorOff;
  int32_t ndb_symbols = 0;
  int32_t airport_symbols = 0;
  int32_t left_menu = 0;
  int32_t left_item = 0;     // 0 range, 1 row 6, 2 row 5, 3 row 4
  int32_t obs_edit = 0;
  int32_t row4 = kRow4Ete;
  int32_t row5 = kRowDtk;
  int32_t row6 = kRowDtk;
  int32_t navaids = 1;       // navaid display (CLR in the combined map)
};

// ---------------------------------------------------------------- inputs

constexpr int kMapMaxRoutePoints = 31;  // FPL 0
constexpr int kMapMaxCandidates = 3 * kNearestKeep;

struct MapRoutePoint {
  double lat, lon;
  char ident[kIdentSize];
  const void* record;  // the database record (for telling a plan waypoint from a station)
};

enum MapNavigation : int32_t {
  kNavFlightPlan = 0,
  kNavDirectTo = 1,
  kNavDirectToPlan = 2,
};

struct MapCandidate {
  double lat, lon;
  char ident[kIdentSize];
  MapSymbolKind kind;
  VorClassCode vor_type;  // VORs: the station class (terminal, low, high)
  const void* record;
};

struct MapInputs {
  // The aircraft.
  double lat = 0, lon = 0;     // degrees
  double variation = 0;        // aircraft variation, degrees east
  double ground_speed_kt = 0;  // GroundSpeedKnots
  int32_t track_display = 0;   // MagneticTrackDisplay, whole degrees
  double heading_mag = 0;
  // FPL 0's points (legs run from point i to point i + 1).
  int32_t point_count = 0;
  MapRoutePoint points[kMapMaxRoutePoints] = {};
  // The active leg.
  int32_t leg_active = 0;
  MapNavigation navigation = kNavFlightPlan;
  int32_t obs_mode = 0;
  int32_t active_index = -1;  // FPL 0 index of the active waypoint (-1: not in the plan)
  int32_t leg_has_start = 1;  // 0: a Direct-To (the leg has no start ident)
  double leg_start_lat = 0, leg_start_lon = 0;
  MapRoutePoint active = {};  // the active waypoint
  int32_t next_valid = 0;     // the waypoint after the active one (AUTO range)
  MapRoutePoint next = {};
  double desired_track = 0;   // magnetic, degrees (0 without a leg)
  double cross_track_nm = 0;  // positive right of course
  // The guidance values the page text shows beside the map.
  double distance_nm = 0;     // aircraft to the active waypoint
  double bearing_mag = 0;     // aircraft to the active waypoint, degrees magnetic
  double obs_course = 0;      // OBS mode: the selected course
  uint32_t alert_attr = 0;    // the waypoint-alert attribute of the active ident
  // The Direct-To scan (PULL SCAN) and its current ident.
  int32_t scan_on = 0;
  char scan_ident[kIdentSize] = {};
  // Nearest stations (in list order, NDBs, VORs then airports) and the nearest airport's runways.
  int32_t candidate_count = 0;
  MapCandidate candidates[kMapMaxCandidates] = {};
  const RunwayRecord* runways = nullptr;
  int32_t runway_count = 0;
};

// ---------------------------------------------------------------- the picture

struct MapPicture {
  int32_t leg_count = 0;
  MapSegment legs[kMapLegCapacity];
  int32_t runway_count = 0;
  MapSegment runways[kMapRunwayCapacity];
  int32_t symbol_count = 0;
  MapSymbol symbols[kMapSymbolCapacity];
  double range = kMapRangeStart;
  int32_t orientation = kMapTrackUp;
};

// The angle the map is turned by: track, desired track, heading or 0.
double MapOrientationAngle(const MapState& s, const MapInputs& in);

// Rebuilds the lists from empty. combined: the whole-screen map (runways and symbols). Nothing
// that is not a finite number reaches a list: with the aircraft's position, speed or angle not
// finite the lists stay empty, and a point that cannot be projected drops its line or symbol.
void BuildMap(const MapState& s, const MapInputs& in, bool combined, MapPicture* out);

// AUTO range: the smallest table range holding the active waypoint and, in flight-plan and
// Direct-To-plan navigation, the waypoint after it (1000 when none fits). 0 without an active
// leg or with nothing finite to measure.
double AutoRange(const MapState& s, const MapInputs& in);

// The position (X, Y) in NM of (lat, lon) on a map turned by angle; false when it is not finite.
bool ProjectPoint(const MapInputs& in, double angle, double lat, double lon, double* x,
                  double* y);
