// The nearest NDBs, VORs and airports around the present position.
#include "navdb/nearest.h"

#include <algorithm>
#include <cmath>

#include "core/sphere_math.h"
#include "navdb/cell_grid.h"
#include "navdb/database.h"
#include "platform/platform.h"

namespace {

// Worker thread.
bool g_refreshed = false;     // a refresh has completed since start or the last reset
uint32_t g_last_refresh = 0;  // tick count of that refresh
int32_t g_min_runway_ft = 5000;

constexpr double kRowSpanKm = 400.0;  // cells visited east and west of the present one

struct Search {
  double lat, lon, variation;
};

void Offer(NearestList* list, int32_t local, const Waypoint* w, const Search& s) {
  if (list->count >= kNearestFillLimit) return;  // later candidates are ignored, near or not
  double d = GreatCircleDistanceKm(s.lat, s.lon, w->lat, w->lon);
  if (!(d < kNearestMaxKm)) return;
  NearestEntry& e = list->entries[list->count++];
  e.local = local;
  e.distance_km = d;
  e.bearing_mag = InitialBearing(s.lat, s.lon, w->lat, w->lon, s.variation);
}

bool AirportQualifies(const AirportRecord& a) {
  if (a.runway_count < 1 || !a.runways) return false;
  return !(a.runways[0].length * 3.281 < g_min_runway_ft);
}

void VisitCell(int column, int row, const Search& s) {
  CellList cell = CellAtIndex(column, row);
  for (int32_t i = 0; i < cell.count; ++i) {
    int32_t local = -1;
    GlobalIndex g = cell.items[i];
    if (IsNdbIndex(g, &local)) {
      Offer(&g_nav_db.nearest_ndb, local, RecordAt(kNdb, local), s);
    } else if (IsVorIndex(g, &local)) {
      Offer(&g_nav_db.nearest_vor, local, RecordAt(kVor, local), s);
    } else if (IsAirportIndex(g, &local)) {
      if (AirportQualifies(g_nav_db.airports[local])) {
        Offer(&g_nav_db.nearest_airport, local, RecordAt(kAirport, local), s);
      }
    }
  }
}

void KeepNearest(NearestList* list) {
  std::stable_sort(list->entries, list->entries + list->count,
                   [](const NearestEntry& a, const NearestEntry& b) {
                     return a.distance_km < b.distance_km;
                   });
  if (list->count > kNearestKeep) list->count = kNearestKeep;
}

}  // namespace

void SetNearestMinRunwayFeet(int32_t feet) { g_min_runway_ft = feet; }
int32_t NearestMinRunwayFeet() { return g_min_runway_ft; }

void ResetNearestThrottle() { g_refreshed = false; }

void RefreshNearest(double lat, double lon, double variation) {
  uint32_t now = plat::TickCount();
  // Unsigned difference: correct across the wrap of the tick counter.
  if (g_refreshed && now - g_last_refresh < kNearestRefreshMs) return;

  Search s{lat, lon, variation};
  g_nav_db.nearest_ndb.count = 0;
  g_nav_db.nearest_vor.count = 0;
  g_nav_db.nearest_airport.count = 0;

  if (std::isfinite(s.lat) && std::isfinite(s.lon)) {
    int centre = CellColumnOf(s.lon);
    for (int step = -4; step <= 4; ++step) {
      double row_lat = s.lat + step;
      double row_index = std::trunc(row_lat + 90.0);
      // Rows beyond the poles have no cells.
      if (row_lat + 90.0 < 0.0 || row_index > kCellRows - 1) continue;
      double w = GreatCircleDistanceKm(row_lat, 0.0, row_lat, 1.0);
      // Near a pole a degree of longitude shrinks to nothing and the span to the whole row:
      // then every column is visited once.
      double span = 1.0 + std::trunc(kRowSpanKm / w);
      int n = (std::isfinite(span) && span < kCellColumns / 2) ? static_cast<int>(span) : kCellColumns;
      if (2 * n + 1 > kCellColumns) {
        for (int c = 0; c < kCellColumns; ++c) VisitCell(c, static_cast<int>(row_index), s);
      } else {
        for (int m = -n; m <= n; ++m) VisitCell(centre + m, static_cast<int>(row_index), s);
      }
    }
  }

  KeepNearest(&g_nav_db.nearest_ndb);
  KeepNearest(&g_nav_db.nearest_vor);
  KeepNearest(&g_nav_db.nearest_airport);
  g_last_refresh = now;
  g_refreshed = true;
}
