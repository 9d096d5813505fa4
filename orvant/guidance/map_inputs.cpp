// The one place that gathers what the moving map reads: the aircraft from the worker's snapshot,
// the nearest stations and the nearest airport's runways from the database, the active route and
// the Direct-To scan list.
#include "guidance/map_inputs.h"

#include <cmath>
#include <cstring>

#include "core/page_services.h"
#include "display/screen_buffer.h"
#include "guidance/active_route.h"
#include "guidance/aircraft_fix.h"
#include "guidance/flight_plan.h"
#include "guidance/guidance_step.h"
#include "guidance/nav_math.h"
#include "guidance/nav_mode.h"
#include "guidance/scan_list.h"
#include "navdb/database.h"
#include "navdb/runway_geometry.h"

namespace {

void AddCandidate(MapInputs* in, const Waypoint* w, MapSymbolKind kind, VorClassCode vor_type) {
  if (in->candidate_count >= kMapMaxCandidates || w == nullptr) return;
  MapCandidate& c = in->candidates[in->candidate_count++];
  c.lat = w->lat;
  c.lon = w->lon;
  std::memcpy(c.ident, w->ident, kIdentSize);
  c.ident[kIdentSize - 1] = 0;
  c.kind = kind;
  c.vor_type = vor_type;
  c.record = w;
}

int Kept(const NearestList& l) { return l.count < kNearestKeep ? l.count : kNearestKeep; }

void GatherStations(MapInputs* in) {
  const NavDatabase& db = g_nav_db;
  for (int i = 0; i < Kept(db.nearest_ndb); ++i) {
    const int32_t k = db.nearest_ndb.entries[i].local;
    if (db.ndbs != nullptr && k >= 0 && k < db.ndb_count)
      AddCandidate(in, &db.ndbs[k], kSymbolNdb, kVorClassUnknown);
  }
  for (int i = 0; i < Kept(db.nearest_vor); ++i) {
    const int32_t k = db.nearest_vor.entries[i].local;
    if (db.vors != nullptr && k >= 0 && k < db.vor_count)
      AddCandidate(in, &db.vors[k], kSymbolVor, static_cast<VorClassCode>(db.vors[k].type));
  }
  for (int i = 0; i < Kept(db.nearest_airport); ++i) {
    const int32_t k = db.nearest_airport.entries[i].local;
    if (db.airports == nullptr || k < 0 || k >= db.airport_count) continue;
    AddCandidate(in, &db.airports[k], kSymbolAirport, kVorClassUnknown);
    if (i == 0) {
      EnsureRunwayGeometry(&db.airports[k]);  // the runway ends drawn at close range
      in->runways = db.airports[k].runways;
      in->runway_count = db.airports[k].runways != nullptr ? db.airports[k].runway_count : 0;
    }
  }
}

void SetPoint(MapRoutePoint* p, double lat, double lon, const Waypoint* w) {
  p->lat = lat;
  p->lon = lon;
  p->record = w;
  if (w != nullptr) {
    std::memcpy(p->ident, w->ident, kIdentSize);
    p->ident[kIdentSize - 1] = 0;
  }
}

MapNavigation MapNavigationOf(NavType type) {
  switch (type) {
    case kNavDirect: return kNavDirectTo;
    case kNavDirectPlan: return kNavDirectToPlan;
    default: return kNavFlightPlan;
  }
}

// FPL 0's waypoints as the map's points (header and empty entries have no position and are left
// out, so a leg joins the waypoints on either side of them); the active FPL 0 index becomes the
// index of its point.
void GatherRoute(const AircraftSnapshot& snap, MapInputs* in) {
  const FlightPlan& plan = g_flight_plans[0];
  const int active_entry = ActiveIndex();
  int active_point = -1;
  const int count = plan.count < kPlanEntryCapacity ? plan.count : kPlanEntryCapacity;
  for (int i = 0; i < count && in->point_count < kMapMaxRoutePoints; ++i) {
    const Waypoint* w = plan.entries[i].waypoint;
    if (w == nullptr || !std::isfinite(w->lat) || !std::isfinite(w->lon)) continue;
    if (i == active_entry) active_point = in->point_count;
    SetPoint(&in->points[in->point_count++], w->lat, w->lon, w);
  }
  const ActiveLeg* leg = ActiveLegRecord();
  if (leg == nullptr) return;
  const NavType type = NavigationType();
  in->leg_active = 1;
  in->navigation = MapNavigationOf(type);
  in->obs_mode = NavigationMode() == kModeObs ? 1 : 0;
  in->active_index = type == kNavDirect ? -1 : active_point;
  in->leg_has_start = leg->from_waypoint != nullptr ? 1 : 0;
  in->leg_start_lat = leg->from_lat;
  in->leg_start_lon = leg->from_lon;
  SetPoint(&in->active, leg->to_lat, leg->to_lon, leg->to_waypoint);
  if (type != kNavDirect && active_point >= 0 && active_point + 1 < in->point_count) {
    in->next_valid = 1;
    in->next = in->points[active_point + 1];
  }
  in->desired_track = leg->desired_track;
  in->cross_track_nm = leg->cross_track_nm;
  in->distance_nm = leg->distance_nm;
  in->bearing_mag = leg->bearing;
  in->obs_course = ObsCourse();
  in->alert_attr = WaypointAlert(FixOf(snap)) ? kAttrBlink : 0;
}

// PULL SCAN and the Direct-To scan list's current waypoint: the combined map writes its ident and
// hands the right inner knob to the list.
void GatherScan(MapInputs* in) {
  in->scan_on = PullScanOn() ? 1 : 0;
  const FlightPlanEntry* item = ScanItem();
  if (in->scan_on == 0 || item == nullptr || item->waypoint == nullptr) return;
  std::memcpy(in->scan_ident, item->waypoint->ident, kIdentSize);
  in->scan_ident[kIdentSize - 1] = 0;
}

}  // namespace

void GatherMapInputs(const AircraftSnapshot& a, MapInputs* in) {
  *in = MapInputs{};
  PresentPosition(a, &in->lat, &in->lon);
  in->variation = AircraftVariation(a);
  in->ground_speed_kt = GroundSpeedKnots(a, kKmhPerKnot);
  in->track_display = MagneticTrackDisplay(a);
  in->heading_mag = NavigatorHeading(a);
  GatherStations(in);
  GatherRoute(a, in);
  GatherScan(in);
}
