// The nearest NDBs, VORs and airports around the present position.
#include "navdb/nearest.h"

#include <algorithm>
#include <cmath>

#include "core/sphere_math.h"
#include "navdb/cell_grid.h"
#include "navdb/database_tables.h"
#include "navdb/nearest_index.h"
#include "platform/platform.h"

namespace {

// Worker thread.
bool g_refreshed = false;     // a refresh has completed since start or the last reset
uint32_t g_last_refresh = 0;  // tick count of that refresh
int32_t g_min_runway_ft = 5000;

constexpr double kRowSpanKm = 400.0;  // cells visited east and west of the present one

// Distances are first measured as chords between unit vectors (a few multiplications); the
// navigator's own distance formula is worked out only where the chord cannot settle the answer.
// The two agree far closer than these margins, in any floating-point precision the simulator may
// set: candidates within kBandKm of the distance limit are measured with the formula, and the
// nine nearest are chosen by the formula among those within kChoiceMarginKm of the ninth by chord.
constexpr double kBandKm = 2.0;
constexpr double kChoiceMarginKm = 10.0;
constexpr double kDegToRad = 0.017453292519943295;

// The squared chord of a distance along the sphere (no more than half the way round).
double ChordSquaredOfKm(double km) {
  if (km <= 0) return 0;
  if (km >= kEarthRadiusKm * 3.141592653589793) return 4.0;
  double h = std::sin(km / (2.0 * kEarthRadiusKm));
  return 4.0 * h * h;
}

double KmOfChordSquared(double chord2) {
  double half = std::sqrt(chord2) / 2.0;
  return 2.0 * kEarthRadiusKm * std::asin(half < 1.0 ? half : 1.0);
}

struct Search {
  double lat, lon, variation;
  double x, y, z;        // the present position as a unit vector
  double inside_chord2;  // below this a candidate is surely within the limit
  double beyond_chord2;  // above this it surely is not
};

// The candidates of one kind that are within the limit, in the order they were offered.
struct Taken {
  NearestList* list;
  WaypointKind kind;
  int32_t count;
  int32_t local[kNearestFillLimit];
  double chord2[kNearestFillLimit];
};

void Offer(Taken* t, const NearestStation& st, const Search& s) {
  if (t->count >= kNearestFillLimit) return;  // later candidates are ignored, near or not
  const double dx = st.x - s.x, dy = st.y - s.y, dz = st.z - s.z;
  const double chord2 = dx * dx + dy * dy + dz * dz;
  bool within;
  if (chord2 < s.inside_chord2) {
    within = true;
  } else if (chord2 > s.beyond_chord2) {
    within = false;
  } else {  // near the limit, or not a number: the formula decides
    const Waypoint* w = RecordAt(t->kind, st.local);
    within = GreatCircleDistanceKm(s.lat, s.lon, w->lat, w->lon) < kNearestMaxKm;
  }
  if (!within) return;
  t->local[t->count] = st.local;
  t->chord2[t->count] = chord2;
  ++t->count;
}

bool AirportQualifies(const NearestStation& st) {
  return st.has_runway && !(st.longest_runway * 3.281 < g_min_runway_ft);
}

struct Lists {
  Taken ndb, vor, airport;
  bool Full() const {
    return ndb.count >= kNearestFillLimit && vor.count >= kNearestFillLimit &&
           airport.count >= kNearestFillLimit;
  }
};

void OfferStation(Lists* lists, const NearestStation& st, const Search& s) {
  switch (st.kind) {
    case kNdb: Offer(&lists->ndb, st, s); break;
    case kVor: Offer(&lists->vor, st, s); break;
    case kAirport:
      if (AirportQualifies(st)) Offer(&lists->airport, st, s);
      break;
    default: break;
  }
}

// No point of the cell (column, row) can be nearer than this: the larger of the distance to its
// band of latitude and the distance to the nearer meridian plane bounding its column.
double CellDistanceBoundKm(int column, int row, const Search& s) {
  const double south = row - 90.0, north = south + 1.0;
  double lat_gap = s.lat < south ? south - s.lat : (s.lat > north ? s.lat - north : 0.0);
  double bound = lat_gap * kDegToRad * kEarthRadiusKm;
  double lon = std::fmod(s.lon, 360.0);
  if (lon < 0) lon += 360.0;
  const double west = column, east = column + 1.0;
  if (lon < west || lon > east) {
    double nearest_plane = 1e300;
    for (double edge : {west, east}) {
      double gap = std::sin((lon - edge) * kDegToRad);
      double d = std::asin(std::fabs(std::cos(s.lat * kDegToRad) * gap)) * kEarthRadiusKm;
      if (d < nearest_plane) nearest_plane = d;
    }
    if (nearest_plane > bound) bound = nearest_plane;
  }
  return bound;
}

void VisitCell(Lists* lists, int column, int row, const Search& s, bool indexed) {
  if (row < 0 || row >= kCellRows) return;
  column %= kCellColumns;
  if (column < 0) column += kCellColumns;
  const int cell = row * kCellColumns + column;
  if (!indexed) {  // no index (memory ran out): every record of the cell's list
    CellList list = CellAtNumber(cell);
    NearestStation st;
    for (int32_t i = 0; i < list.count; ++i) {
      if (StationOf(list.items[i], &st)) OfferStation(lists, st, s);
    }
    return;
  }
  NearestCellStations cell_stations = NearestStationsAt(cell);
  if (cell_stations.count == 0) return;
  if (NearestCellBounded(cell) &&
      CellDistanceBoundKm(column, row, s) > kNearestMaxKm + kBandKm) {
    return;  // nothing in it is within the limit
  }
  for (int32_t i = 0; i < cell_stations.count; ++i) OfferStation(lists, cell_stations.items[i], s);
}

// The nine nearest of the candidates, nearest first (equal distances in the order offered), with
// distance and bearing from the formulas; the same as sorting every candidate by the formula's
// distance and keeping the first nine.
void KeepNearest(Taken* t, const Search& s) {
  NearestList* list = t->list;
  double limit = 4.0;  // every candidate
  if (t->count > kNearestKeep) {
    double sorted[kNearestFillLimit];
    for (int32_t i = 0; i < t->count; ++i) sorted[i] = std::isnan(t->chord2[i]) ? 4.0 : t->chord2[i];
    std::nth_element(sorted, sorted + kNearestKeep - 1, sorted + t->count);
    limit = ChordSquaredOfKm(KmOfChordSquared(sorted[kNearestKeep - 1]) + kChoiceMarginKm);
  }
  struct Choice {
    double distance;
    int32_t local;
  };
  Choice chosen[kNearestFillLimit];
  int32_t n = 0;
  for (int32_t i = 0; i < t->count; ++i) {
    if (t->chord2[i] > limit) continue;
    const Waypoint* w = RecordAt(t->kind, t->local[i]);
    chosen[n++] = Choice{GreatCircleDistanceKm(s.lat, s.lon, w->lat, w->lon), t->local[i]};
  }
  std::stable_sort(chosen, chosen + n,
                   [](const Choice& a, const Choice& b) { return a.distance < b.distance; });
  if (n > kNearestKeep) n = kNearestKeep;
  for (int32_t i = 0; i < n; ++i) {
    const Waypoint* w = RecordAt(t->kind, chosen[i].local);
    NearestEntry& e = list->entries[i];
    e.local = chosen[i].local;
    e.distance_km = chosen[i].distance;
    e.bearing_mag = InitialBearing(s.lat, s.lon, w->lat, w->lon, s.variation);
  }
  list->count = n;
}

}  // namespace

void SetNearestMinRunwayFeet(int32_t feet) { g_min_runway_ft = feet; }
int32_t NearestMinRunwayFeet() { return g_min_runway_ft; }

void ResetNearestThrottle() { g_refreshed = false; }

void RefreshNearest(double lat, double lon, double variation) {
  uint32_t now = plat::TickCount();
  // Unsigned difference: correct across the wrap of the tick counter.
  if (g_refreshed && now - g_last_refresh < kNearestRefreshMs) return;

  Search s{lat, lon, variation, 0, 0, 0, 0, 0};
  UnitVectorOf(lat, lon, &s.x, &s.y, &s.z);
  s.inside_chord2 = ChordSquaredOfKm(kNearestMaxKm - kBandKm);
  s.beyond_chord2 = ChordSquaredOfKm(kNearestMaxKm + kBandKm);
  // Large for the stack of the worker: kept between refreshes.
  static Lists lists;
  lists.ndb.list = &g_nav_db.nearest_ndb;
  lists.ndb.kind = kNdb;
  lists.vor.list = &g_nav_db.nearest_vor;
  lists.vor.kind = kVor;
  lists.airport.list = &g_nav_db.nearest_airport;
  lists.airport.kind = kAirport;
  lists.ndb.count = lists.vor.count = lists.airport.count = 0;
  const bool indexed = EnsureNearestIndex();

  if (std::isfinite(s.lat) && std::isfinite(s.lon)) {
    int centre = CellColumnOf(s.lon);
    for (int step = -4; step <= 4 && !lists.Full(); ++step) {
      double row_lat = s.lat + step;
      double row_index = std::trunc(row_lat + 90.0);
      // Rows beyond the poles have no cells.
      if (row_lat + 90.0 < 0.0 || row_index > kCellRows - 1) continue;
      double w = GreatCircleDistanceKm(row_lat, 0.0, row_lat, 1.0);
      // Near a pole a degree of longitude shrinks to nothing and the span to the whole row:
      // then every column is visited once.
      double span = 1.0 + std::trunc(kRowSpanKm / w);
      int n = (std::isfinite(span) && span < kCellColumns / 2) ? static_cast<int>(span) : kCellColumns;
      const int row = static_cast<int>(row_index);
      if (2 * n + 1 > kCellColumns) {
        for (int c = 0; c < kCellColumns && !lists.Full(); ++c) VisitCell(&lists, c, row, s, indexed);
      } else {
        for (int m = -n; m <= n && !lists.Full(); ++m) VisitCell(&lists, centre + m, row, s, indexed);
      }
    }
  }

  KeepNearest(&lists.ndb, s);
  KeepNearest(&lists.vor, s);
  KeepNearest(&lists.airport, s);
  g_last_refresh = now;
  g_refreshed = true;
}
