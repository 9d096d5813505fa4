// The one place that gathers what the moving map reads: the aircraft from the worker's snapshot,
// the nearest stations and the nearest airport's runways from the database, and the active route.
#include <cstring>

#include "guidance/nav5_page.h"
#include "guidance/nav_math.h"
#include "navdb/database.h"

namespace {

void AddCandidate(MapInputs* in, const Waypoint* w, int32_t kind, int32_t vor_type) {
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
      AddCandidate(in, reinterpret_cast<const Waypoint*>(&db.ndbs[k]), kSymbolNdb, 0);
  }
  for (int i = 0; i < Kept(db.nearest_vor); ++i) {
    const int32_t k = db.nearest_vor.entries[i].local;
    if (db.vors != nullptr && k >= 0 && k < db.vor_count)
      AddCandidate(in, reinterpret_cast<const Waypoint*>(&db.vors[k]), kSymbolVor, db.vors[k].type);
  }
  for (int i = 0; i < Kept(db.nearest_airport); ++i) {
    const int32_t k = db.nearest_airport.entries[i].local;
    if (db.airports == nullptr || k < 0 || k >= db.airport_count) continue;
    AddCandidate(in, reinterpret_cast<const Waypoint*>(&db.airports[k]), kSymbolAirport, 0);
    if (i == 0) {
      in->runways = db.airports[k].runways;
      in->runway_count = db.airports[k].runways != nullptr ? db.airports[k].runway_count : 0;
    }
  }
}

}  // namespace

void GatherMapInputs(const AircraftSnapshot& a, MapInputs* in) {
  *in = MapInputs{};
  PresentPosition(a, &in->lat, &in->lon);
  in->variation = AircraftVariation(a);
  in->ground_speed_kt = GroundSpeedKnots(a, kKmhPerKnot);
  in->track_display = MagneticTrackDisplay(a);
  in->heading_mag = a.heading_mag;
  GatherStations(in);
  // The active route (FPL 0's points, the active leg, Direct-To and the guidance values) is
  // filled here from the route store once it is connected; until then the map shows the
  // aircraft and the stations around it.
}
