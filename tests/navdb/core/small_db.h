// Hand-made databases for the tests: each kind given as a short list of records in ident order.
#pragma once

#include <cstring>
#include <initializer_list>

#include "navdb/database.h"
#include "navdb/index_build.h"

namespace small_db {

// One shape serves both NDBs and VORs, and frequency is copied into the record unchanged.
struct Station {
  const char* ident;
  double lat, lon;
  int32_t frequency;
};
// `runway_lengths` sets both `runway_count` and the runway lengths. `coms` is only a count: that
// many zeroed COM records are allocated with nothing filled in.
struct Airport {
  const char* ident;
  double lat, lon;
  std::initializer_list<float> runway_lengths;  // metres, longest first
  int32_t coms;
  const char* name;
};
struct Point {
  const char* ident;
  double lat, lon;
};

// `strncpy` cuts idents longer than `kIdentSize - 1` and pads shorter ones with NULs up to that
// length.
inline void CopyIdent(char* field, const char* ident) { std::strncpy(field, ident, kIdentSize - 1); }

// Fills the arrays (and an empty user table); the indexes are not built.
inline void Fill(std::initializer_list<Station> ndbs, std::initializer_list<Station> vors,
                 std::initializer_list<Airport> airports, std::initializer_list<Point> ints,
                 std::initializer_list<Point> sups) {
  // Unloading first drops whatever database an earlier test left before new arrays are allocated.
  UnloadDatabase();
  AllocateRecords(kNdb, static_cast<int32_t>(ndbs.size()));
  AllocateRecords(kVor, static_cast<int32_t>(vors.size()));
  AllocateRecords(kAirport, static_cast<int32_t>(airports.size()));
  AllocateRecords(kIntersection, static_cast<int32_t>(ints.size()));
  AllocateRecords(kSupplemental, static_cast<int32_t>(sups.size()));
  AllocateUserTable();
  // One counter serves every kind and is reset before each loop. Records land in list order and
  // nothing is sorted here.
  int i = 0;
  for (const Station& s : ndbs) {
    NdbRecord& r = g_nav_db.ndbs[i++];
    CopyIdent(r.ident, s.ident);
    r.lat = s.lat;
    r.lon = s.lon;
    r.frequency = s.frequency;
  }
  i = 0;
  for (const Station& s : vors) {
    VorRecord& r = g_nav_db.vors[i++];
    CopyIdent(r.ident, s.ident);
    r.lat = s.lat;
    r.lon = s.lon;
    r.frequency = s.frequency;
  }
  i = 0;
  for (const Airport& a : airports) {
    AirportRecord& r = g_nav_db.airports[i++];
    CopyIdent(r.ident, a.ident);
    r.lat = a.lat;
    r.lon = a.lon;
    // A null name becomes an empty string.
    std::strncpy(r.name, a.name ? a.name : "", sizeof r.name - 1);
    // The runway array is allocated only for a non-empty list. `DbAllocZero` leaves every runway
    // field but length at zero, so {3000, 1800} gives `runway_count` 2 and `runways[1].length`
    // 1800.
    r.runway_count = static_cast<int32_t>(a.runway_lengths.size());
    if (r.runway_count) {
      r.runways = static_cast<RunwayRecord*>(DbAllocZero(sizeof(RunwayRecord) * a.runway_lengths.size()));
      int k = 0;
      for (float len : a.runway_lengths) r.runways[k++].length = len;
    }
    r.com_count = a.coms;
    if (a.coms) r.coms = static_cast<ComRecord*>(DbAllocZero(sizeof(ComRecord) * a.coms));
  }
  i = 0;
  for (const Point& p : ints) {
    PointRecord& r = g_nav_db.intersections[i++];
    CopyIdent(r.ident, p.ident);
    r.lat = p.lat;
    r.lon = p.lon;
  }
  i = 0;
  for (const Point& p : sups) {
    PointRecord& r = g_nav_db.sups[i++];
    CopyIdent(r.ident, p.ident);
    r.lat = p.lat;
    r.lon = p.lon;
  }
}

// Occupies user slot k with a user waypoint of the given type (not indexed).
inline void SetUser(int k, const char* ident, int32_t type, double lat, double lon) {
  // Clearing the whole slot first keeps no field from a previous occupant. The caller must pass a
  // `k` inside the user table.
  PointRecord& r = g_nav_db.users[k];
  std::memset(&r, 0, sizeof r);
  CopyIdent(r.ident, ident);
  r.type = type;
  r.lat = lat;
  r.lon = lon;
}

}  // namespace small_db
