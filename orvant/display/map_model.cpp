/*
 * Turns a filled MapInputs into the map's lists: each position is projected from the aircraft by
 * great-circle bearing and distance, turned by the orientation angle, into nautical miles with X
 * to the right and Y up the screen. Legs, runways and the Direct-To line are then clipped to the
 * range's window, and stations are filtered and kept only inside it. BuildMap clears the counts
 * first, then adds runways and symbols (combined map only), the plan's legs and last the Direct-To
 * line; AddLegs leaves the final leg slot free for that line. AutoRange measures the same
 * projections against the range table.
 */
#include "display/map_model.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/sphere_math.h"
#include "display/map_clip.h"
#include "navdb/runway_geometry.h"

// Ascending order matters: StepRangeIndex steps through it and RangeHolding returns the first
// entry that fits.
const int32_t kMapRanges[kMapRangeCount] = {1,  2,   3,   5,   7,   10,  15,  20,  30,
                                            40, 60,  80,  120, 160, 240, 360, 480, 1000};

namespace {

constexpr int kLastRangeIndex = kMapRangeCount - 1;
// In track-up, BuildMap leaves the lists empty at or below this ground speed.
constexpr double kStoppedKnots = 1.0;  // track-up needs more than this to have a track
// Runways are shown up to this range; labels on every runway at the first range.
constexpr double kRunwayRange = 2.0;

bool Finite(double v) { return std::isfinite(v); }

// snprintf truncates to size - 1 characters and always terminates; a null source gives an empty
// ident.
void CopyIdent(char* dst, int size, const char* src) {
  std::snprintf(dst, static_cast<size_t>(size), "%s", src != nullptr ? src : "");
}

// Everything the projection and the orientation angle read must be finite; latitude must also lie
// within -90..90.
bool AircraftUsable(const MapInputs& in) {
  return Finite(in.lat) && Finite(in.lon) && Finite(in.variation) && Finite(in.ground_speed_kt) &&
         Finite(in.heading_mag) && Finite(in.desired_track) && in.lat >= -90 && in.lat <= 90;
}

// Runways of the nearest airport, at the short ranges of the combined map.
void AddRunways(const MapInputs& in, double angle, double range, const MapWindow& w,
                MapPicture* out) {
  // Exactly 2 NM still shows runways; any larger range shows none.
  if (in.runways == nullptr || range > kRunwayRange) return;
  for (int i = 0; i < in.runway_count && out->runway_count < kMapRunwayCapacity; ++i) {
    const RunwayRecord& r = in.runways[i];
    MapSegment s{};
    if (!ProjectPoint(in, angle, r.end_lat, r.end_lon, &s.x1, &s.y1) ||
        !ProjectPoint(in, angle, r.far_lat, r.far_lon, &s.x2, &s.y2)) {
      continue;
    }
    // 0 when this end lies in the window, -1 when not; the drawing puts label1 only on an end
    // marked 0.
    s.start_mark = InMapWindow(w, s.x1, s.y1) ? 0 : -1;
    s.end_mark = InMapWindow(w, s.x2, s.y2) ? 0 : -1;
    RunwayLabel(r.primary_number, r.primary_designator, s.label1);
    RunwayLabel(r.secondary_number, r.secondary_designator, s.label2);
    // At 1 NM every runway gets labels; at 2 NM only the first one does.
    s.hidden = (range < kRunwayRange || i == 0) ? 1 : 0;  // labels
    const MapLine line = LineThrough(s.x1, s.y1, s.x2, s.y2);
    s.slope = line.slope;
    s.intercept = line.intercept;
    // The slope and intercept stored above stay those of the unclipped line; a runway wholly
    // outside is dropped.
    if (!ClipToWindow(w, line, false, &s.x1, &s.y1, &s.x2, &s.y2)) continue;
    out->runways[out->runway_count++] = s;
  }
}

// Each filter shows its class and the classes above it; kVorOff and unknown values show nothing.
bool VorShown(int32_t filter, VorClassCode type) {
  switch (filter) {
    case kVorTlh: return type == kVorClassTerminal || type == kVorClassLow || type == kVorClassHigh;
    case kVorLh: return type == kVorClassLow || type == kVorClassHigh;
    case kVorH: return type == kVorClassHigh;
    default: return false;
  }
}

// Matches by record address, not by ident, so only the very record held in the plan counts.
bool InPlan(const MapInputs& in, const void* record) {
  if (record == nullptr) return false;
  for (int i = 0; i < in.point_count && i < kMapMaxRoutePoints; ++i)
    if (in.points[i].record == record) return true;
  return false;
}

// Nearby stations by the symbol filters. A station that is itself a waypoint of FPL 0 is shown
// by the legs instead; any other station shows, however close to a plan waypoint.
void AddSymbols(const MapState& s, const MapInputs& in, double angle, const MapWindow& w,
                MapPicture* out) {
  const int n = in.candidate_count < kMapMaxCandidates ? in.candidate_count : kMapMaxCandidates;
  for (int i = 0; i < n && out->symbol_count < kMapSymbolCapacity; ++i) {
    const MapCandidate& c = in.candidates[i];
    const bool wanted = (c.kind == kSymbolNdb && s.ndb_symbols != 0) ||
                        (c.kind == kSymbolVor && VorShown(s.vor_filter, c.vor_type)) ||
                        (c.kind == kSymbolAirport && s.airport_symbols != 0);
    // A station that is a plan waypoint is skipped before it is projected.
    if (!wanted || InPlan(in, c.record)) continue;
    MapSymbol m{};
    if (!ProjectPoint(in, angle, c.lat, c.lon, &m.x, &m.y) || !InMapWindow(w, m.x, m.y)) continue;
    CopyIdent(m.ident, sizeof m.ident, c.ident);
    m.kind = c.kind;
    out->symbols[out->symbol_count++] = m;
  }
}

bool DirectToActive(const MapInputs& in) { return in.leg_active != 0 && in.leg_has_start == 0; }

void AddLegs(const MapInputs& in, double angle, const MapWindow& w, MapPicture* out) {
  const int points = in.point_count < kMapMaxRoutePoints ? in.point_count : kMapMaxRoutePoints;
  const bool direct_to = DirectToActive(in);
  // Stops at 31 legs, keeping the last slot for AddDirectToLine; 31 points give 30 legs.
  for (int i = 0; i + 1 < points && out->leg_count < kMapLegCapacity - 1; ++i) {
    const MapRoutePoint& a = in.points[i];
    const MapRoutePoint& b = in.points[i + 1];
    MapSegment s{};
    if (!ProjectPoint(in, angle, a.lat, a.lon, &s.x1, &s.y1) ||
        !ProjectPoint(in, angle, b.lat, b.lon, &s.x2, &s.y2)) {
      continue;
    }
    CopyIdent(s.start_ident, kIdentSize, a.ident);
    CopyIdent(s.end_ident, kIdentSize, b.ident);
    s.start_mark = InMapWindow(w, s.x1, s.y1) ? i : 0;
    // The end's plan index when it is in the window, otherwise 0.
    s.end_mark = InMapWindow(w, s.x2, s.y2) ? i + 1 : 0;
    // The arrow goes on the leg ending at the active waypoint: with active_index 3 that is the leg
    // from point 2 to point 3.
    s.arrow = (!direct_to && in.leg_active != 0 && in.active_index == i + 1) ? 1 : 0;
    s.kind = kSegmentLeg;
    // OBS hides every leg; a Direct-To to a plan waypoint hides the legs up to it; any other
    // Direct-To hides all of them. Otherwise hidden keeps its zero from initialisation.
    if (in.obs_mode != 0) {
      s.hidden = 1;
    } else if (direct_to) {
      s.hidden = (in.navigation == kNavDirectToPlan) ? (i + 1 <= in.active_index ? 1 : 0) : 1;
    }
    const MapLine line = LineThrough(s.x1, s.y1, s.x2, s.y2);
    s.slope = line.slope;
    s.intercept = line.intercept;
    if (!ClipToWindow(w, line, false, &s.x1, &s.y1, &s.x2, &s.y2)) continue;
    out->legs[out->leg_count++] = s;
  }
}

// The Direct-To line: in LEG mode from where the Direct-To started to the waypoint; in OBS mode
// the whole course line through the waypoint.
void AddDirectToLine(const MapInputs& in, double angle, const MapWindow& w, MapPicture* out) {
  // Only a full list stops the line, and AddLegs never fills the last slot.
  if (!DirectToActive(in) || out->leg_count >= kMapLegCapacity) return;
  MapSegment s{};
  if (!ProjectPoint(in, angle, in.active.lat, in.active.lon, &s.x2, &s.y2)) return;
  if (in.obs_mode != 0) {
    if (!Finite(in.cross_track_nm)) return;
    // The start is the point on the course abeam the aircraft: north up, DTK 90 and 2 NM right of
    // course give a = 0, so the point is (0, 2), 2 NM north.
    const double a = (in.desired_track - angle - 90.0) * kDegToRadA;
    s.x1 = in.cross_track_nm * std::sin(a);
    s.y1 = in.cross_track_nm * std::cos(a);
  } else if (!ProjectPoint(in, angle, in.leg_start_lat, in.leg_start_lon, &s.x1, &s.y1)) {
    return;
  }
  CopyIdent(s.end_ident, kIdentSize, in.active.ident);
  s.kind = in.navigation == kNavDirectToPlan ? kSegmentDirectToPlan : kSegmentDirectTo;
  // end_mark 1: the waypoint lies in the window and gets its mark ("*", or its ident).
  s.end_mark = InMapWindow(w, s.x2, s.y2) ? 1 : 0;
  // No arrowhead in OBS mode, or when the waypoint is off the window.
  s.arrow = (in.obs_mode == 0 && s.end_mark != 0) ? 1 : 0;
  const MapLine line = LineThrough(s.x1, s.y1, s.x2, s.y2);
  s.slope = line.slope;
  s.intercept = line.intercept;
  // In OBS mode the crossings may lie beyond both points, so the course shows edge to edge.
  if (!ClipToWindow(w, line, in.obs_mode != 0, &s.x1, &s.y1, &s.x2, &s.y2)) return;
  out->legs[out->leg_count++] = s;
}

// The smallest table range whose window holds (x, y): ahead up to the range, behind up to 0.3 of
// it (half of it north up), across up to half of it. 1000 when none does.
double RangeHolding(double x, double y, bool north_up) {
  // Track-up example (3, -4): range 10 fails behind (-4 < -3); range 15 holds it (7.5 >= 3 across,
  // -4 >= -4.5 behind), so the result is 15.
  for (int i = 0; i < kMapRangeCount; ++i) {
    const double r = kMapRanges[i];
    const bool across = r / 2 >= std::fabs(x);
    const bool along = north_up ? r / 2 >= std::fabs(y) : (y <= r && y >= -0.3 * r);
    if (across && along) return r;
  }
  return kMapRanges[kLastRangeIndex];
}

}  // namespace

const char* MapOrientationLabel(int32_t orientation) {
  static const char* const kLabels[4] = {"TK^ ", "DTK^", "HDG^", "N^  "};
  // Any unknown orientation gets the track-up label.
  return (orientation >= 0 && orientation < 4) ? kLabels[orientation] : kLabels[0];
}

int32_t StepRangeIndex(int32_t index, bool forward, bool combined) {
  // An index outside 0..AUTO is first reset to 20 NM, then stepped.
  if (index < 0 || index > kMapRangeAuto) index = kMapRangeStartIndex;
  if (index == kMapRangeAuto) return forward ? 0 : kLastRangeIndex;
  if (forward) {
    if (index < kLastRangeIndex) return index + 1;
    return combined ? kMapRangeAuto : kLastRangeIndex;
  }
  return index > 0 ? index - 1 : 0;
}

double MapOrientationAngle(const MapState& s, const MapInputs& in) {
  switch (s.orientation) {
    case kMapTrackUp: return in.track_display;
    // Without an active leg, desired-track-up turns the map north up.
    case kMapDesiredTrackUp: return in.leg_active != 0 ? in.desired_track : 0.0;
    case kMapHeadingUp: return in.heading_mag;
    default: return 0.0;
  }
}

// The bearing is taken with the aircraft's variation applied, and the distance is converted from
// km. Bearing 90 on a map turned by 90 gives a = 0, so the point is straight ahead at (0, d).
bool ProjectPoint(const MapInputs& in, double angle, double lat, double lon, double* x,
                  double* y) {
  if (!Finite(lat) || !Finite(lon) || !Finite(angle)) return false;
  const double b = InitialBearing(in.lat, in.lon, lat, lon, in.variation);
  const double d = GreatCircleDistanceKm(in.lat, in.lon, lat, lon) * kKmToNm;
  const double a = (b - angle) * kDegToRadA;
  *x = d * std::sin(a);
  *y = d * std::cos(a);
  return Finite(*x) && Finite(*y);
}

void BuildMap(const MapState& s, const MapInputs& in, bool combined, MapPicture* out) {
  // The counts are cleared before any check, so every early return still leaves empty lists, with
  // range and orientation already set.
  out->leg_count = 0;
  out->runway_count = 0;
  out->symbol_count = 0;
  out->range = s.range;
  out->orientation = s.orientation;
  if (!AircraftUsable(in) || !Finite(s.range) || s.range <= 0) return;
  if (s.orientation == kMapTrackUp && in.ground_speed_kt <= kStoppedKnots) return;
  const double angle = MapOrientationAngle(s, in);
  const MapWindow w = MakeMapWindow(s.range, s.orientation == kMapNorthUp);
  // Runways and symbols are added before the legs, so a full symbol list never takes a leg's room.
  if (combined) {
    AddRunways(in, angle, s.range, w, out);
    if (s.navaids != 0) AddSymbols(s, in, angle, w, out);
  }
  AddLegs(in, angle, w, out);
  AddDirectToLine(in, angle, w, out);
}

double AutoRange(const MapState& s, const MapInputs& in) {
  // 0 tells the caller there is no AUTO range to use.
  if (in.leg_active == 0 || !AircraftUsable(in)) return 0;
  const double angle = MapOrientationAngle(s, in);
  const bool north_up = s.orientation == kMapNorthUp;
  double x = 0, y = 0;
  if (!ProjectPoint(in, angle, in.active.lat, in.active.lon, &x, &y)) return 0;
  double range = RangeHolding(x, y, north_up);
  // A plain Direct-To ignores the next waypoint; otherwise the larger of the two ranges wins.
  if (in.next_valid != 0 && in.navigation != kNavDirectTo &&
      ProjectPoint(in, angle, in.next.lat, in.next.lon, &x, &y)) {
    const double r2 = RangeHolding(x, y, north_up);
    if (r2 > range) range = r2;
  }
  return range;
}
