// The per-cell station index of the nearest search.
#include "navdb/nearest_index.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "core/sphere_math.h"
#include "navdb/cell_grid.h"
#include "navdb/database_tables.h"

namespace {

// Worker thread. starts[cell] .. starts[cell + 1] are the cell's stations; bounded holds one bit
// per cell, set when all its stations lie inside the cell's square.
struct Index {
  uint32_t* starts = nullptr;
  NearestStation* stations = nullptr;
  uint8_t* bounded = nullptr;
  bool built = false;
  uint32_t revision = 0;  // of the cell grid it was built from
};
Index g_index;

// The cell a position lies in geometrically, or -1 when it lies outside the grid's square
// (not a number, beyond the poles or beyond +-180).
int GeometricCell(double lat, double lon) {
  if (!(lat >= -90.0 && lat <= 90.0 && lon >= -180.0 && lon <= 180.0)) return -1;
  return CellNumberOf(lon, lat);
}

}  // namespace

void UnitVectorOf(double lat, double lon, double* x, double* y, double* z) {
  const double phi = lat * kDegToRadA;
  const double lambda = lon * kDegToRadB;
  const double c = std::cos(phi);
  *x = c * std::cos(lambda);
  *y = c * std::sin(lambda);
  *z = std::sin(phi);
}

namespace {

// The global index bases of the three station kinds, worked out once per use.
struct StationBases {
  GlobalIndex vor, airport, end;
  StationBases()
      : vor(g_nav_db.ndb_count),
        airport(vor + g_nav_db.vor_count),
        end(airport + g_nav_db.airport_count) {}
};

bool StationAt(const StationBases& b, GlobalIndex global, NearestStation* out,
               const Waypoint** record) {
  if (global < 0 || global >= b.end) return false;
  *out = NearestStation{};
  const Waypoint* w = nullptr;
  if (global < b.vor) {
    out->kind = kNdb;
    out->local = global;
    w = &g_nav_db.ndbs[global];
  } else if (global < b.airport) {
    out->kind = kVor;
    out->local = global - b.vor;
    w = &g_nav_db.vors[out->local];
  } else {
    out->kind = kAirport;
    out->local = global - b.airport;
    const AirportRecord& a = g_nav_db.airports[out->local];
    w = &a;
    if (a.runway_count >= 1 && a.runways) {
      out->has_runway = 1;
      out->longest_runway = a.runways[0].length;
    }
  }
  double x, y, z;
  UnitVectorOf(w->lat, w->lon, &x, &y, &z);
  out->x = static_cast<float>(x);
  out->y = static_cast<float>(y);
  out->z = static_cast<float>(z);
  *record = w;
  return true;
}

}  // namespace

bool StationOf(GlobalIndex global, NearestStation* out) {
  const Waypoint* w = nullptr;
  return StationAt(StationBases(), global, out, &w);
}

void ReleaseNearestIndex() {
  DbFree(g_index.starts);
  DbFree(g_index.stations);
  DbFree(g_index.bounded);
  g_index = Index{};
}

bool BuildNearestIndex() {
  ReleaseNearestIndex();
  Index index;
  index.revision = CellGridRevision();
  // Stations occupy the first global indexes: NDBs, VORs, airports.
  const StationBases bases;
  const GlobalIndex stations_end = bases.end;
  const CellGridLists grid = CellGridView();
  // The stations of each cell's list, in list order, by global index: the cells' starts, then
  // each station worked out once in the order of the arrays (one pass over the records) and
  // placed where its cells' lists put it.
  std::vector<GlobalIndex> placed;
  try {
    placed.reserve(static_cast<size_t>(stations_end));
  } catch (const std::bad_alloc&) {
    return false;
  }
  index.starts = static_cast<uint32_t*>(DbAllocZero(sizeof(uint32_t) * (kCellCount + 1)));
  index.bounded = static_cast<uint8_t*>(DbAllocZero(kCellCount / 8 + 1));
  // Unfilled where every element is written below before it is read.
  NearestStation* by_global = static_cast<NearestStation*>(
      DbAllocUnfilled(sizeof(NearestStation) * static_cast<size_t>(stations_end)));
  int32_t* cell_of =
      static_cast<int32_t*>(DbAllocUnfilled(sizeof(int32_t) * static_cast<size_t>(stations_end)));
  auto give_up = [&] {
    DbFree(by_global);
    DbFree(cell_of);
    DbFree(index.starts);
    DbFree(index.bounded);
    DbFree(index.stations);
    return false;
  };
  if (index.starts == nullptr || index.bounded == nullptr || by_global == nullptr ||
      cell_of == nullptr) {
    return give_up();
  }
  try {
    for (int cell = 0; cell < kCellCount; ++cell) {
      index.starts[cell] = static_cast<uint32_t>(placed.size());
      if (grid.starts == nullptr) continue;
      for (uint32_t i = grid.starts[cell]; i < grid.starts[cell + 1]; ++i) {
        const GlobalIndex g = grid.items[i];
        if (g >= 0 && g < stations_end) placed.push_back(g);
      }
    }
  } catch (const std::bad_alloc&) {
    return give_up();
  }
  const uint32_t total = static_cast<uint32_t>(placed.size());
  index.starts[kCellCount] = total;
  index.stations = static_cast<NearestStation*>(DbAllocUnfilled(sizeof(NearestStation) * total));
  if (index.stations == nullptr) return give_up();
  // An airport's longest runway lies in its runway array, away from the record: the arrays a
  // few airports ahead are asked for early, so that their reads overlap.
  constexpr int32_t kRunwaysAhead = 16;
  for (GlobalIndex g = 0; g < stations_end; ++g) {
    const int32_t ahead = g - bases.airport + kRunwaysAhead;
    if (ahead >= 0 && ahead < g_nav_db.airport_count) {
      __builtin_prefetch(g_nav_db.airports[ahead].runways);
    }
    const Waypoint* w = nullptr;
    StationAt(bases, g, &by_global[g], &w);
    cell_of[g] = GeometricCell(w->lat, w->lon);
  }
  for (int cell = 0; cell < kCellCount; ++cell) {
    bool bounded = true;
    for (uint32_t at = index.starts[cell]; at < index.starts[cell + 1]; ++at) {
      const GlobalIndex g = placed[at];
      if (cell_of[g] != cell) bounded = false;
      index.stations[at] = by_global[g];
    }
    if (bounded) index.bounded[cell / 8] |= static_cast<uint8_t>(1u << (cell % 8));
  }
  DbFree(by_global);
  DbFree(cell_of);
  index.built = true;
  g_index = index;
  return true;
}

bool EnsureNearestIndex() {
  if (g_index.built && g_index.revision == CellGridRevision()) return true;
  return BuildNearestIndex();
}

void NearestIndexKeepsUp(uint32_t before) {
  if (g_index.built && g_index.revision == before) g_index.revision = CellGridRevision();
}

NearestCellStations NearestStationsAt(int cell) {
  if (!g_index.built || cell < 0 || cell >= kCellCount) return NearestCellStations{nullptr, 0};
  const uint32_t begin = g_index.starts[cell];
  const uint32_t end = g_index.starts[cell + 1];
  if (end == begin) return NearestCellStations{nullptr, 0};
  return NearestCellStations{g_index.stations + begin, static_cast<int32_t>(end - begin)};
}

bool NearestCellBounded(int cell) {
  if (!g_index.built || cell < 0 || cell >= kCellCount) return false;
  return (g_index.bounded[cell / 8] >> (cell % 8)) & 1u;
}
