// A seeded, world-scale navigation database built in memory, for the completion comparison and
// the benchmarks: ~25 000 airports, 4 000 VORs, 6 000 NDBs, 120 000 intersections, 10 000
// supplementals at full scale, with realistic ident lengths and alphabets (so idents repeat
// across kinds and within a kind), a dense cluster of stations over central Europe, and a few
// user waypoints. No generated ident begins with "X", so a first character that no ident extends
// exists (the worst case of the completion lookup). Arrays are sorted by ident as the loader leaves them; the indexes are built.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "navdb/database.h"
#include "navdb/index_build.h"

namespace synthetic {

struct Scale {
  int airports, vors, ndbs, intersections, sups;
};
constexpr Scale kWorld{25000, 4000, 6000, 120000, 10000};

inline std::string RandomIdent(std::mt19937& rng, int min_len, int max_len, int digit_percent) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static const char kDigits[] = "0123456789";
  int len = std::uniform_int_distribution<int>(min_len, max_len)(rng);
  std::string s;
  for (int i = 0; i < len; ++i) {
    bool digit = std::uniform_int_distribution<int>(0, 99)(rng) < digit_percent;
    char c = digit ? kDigits[rng() % 10] : kLetters[rng() % 26];
    if (i == 0 && c == 'X') c = 'Y';
    s += c;
  }
  return s;
}

// Latitude/longitude: 30 % in a dense block over central Europe, the rest spread from 60 S to
// 72 N.
inline void RandomPosition(std::mt19937& rng, double* lat, double* lon) {
  if (std::uniform_int_distribution<int>(0, 99)(rng) < 30) {
    *lat = std::uniform_real_distribution<double>(46.0, 54.0)(rng);
    *lon = std::uniform_real_distribution<double>(4.0, 16.0)(rng);
  } else {
    *lat = std::uniform_real_distribution<double>(-60.0, 72.0)(rng);
    *lon = std::uniform_real_distribution<double>(-180.0, 180.0)(rng);
  }
}

inline bool IdentLess(const char* a, const char* b) {
  for (int i = 0; i < kIdentSize; ++i) {
    int ca = std::toupper(static_cast<unsigned char>(a[i]));
    int cb = std::toupper(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb;
    if (!ca) return false;
  }
  return false;
}

template <typename T>
void SortByIdent(T* records, int32_t count) {
  std::stable_sort(records, records + count,
                   [](const T& a, const T& b) { return IdentLess(a.ident, b.ident); });
}

inline void SetIdent(char* field, const std::string& s) {
  std::memset(field, 0, kIdentSize);
  std::memcpy(field, s.data(), std::min<size_t>(s.size(), kIdentSize - 1));
}

// Replaces the loaded database with a generated one. Returns false when memory runs out.
inline bool Build(uint32_t seed, const Scale& scale = kWorld) {
  UnloadDatabase();
  std::mt19937 rng(seed);
  if (!AllocateRecords(kNdb, scale.ndbs) || !AllocateRecords(kVor, scale.vors) ||
      !AllocateRecords(kAirport, scale.airports) ||
      !AllocateRecords(kIntersection, scale.intersections) ||
      !AllocateRecords(kSupplemental, scale.sups) || !AllocateUserTable()) {
    return false;
  }
  for (int32_t i = 0; i < scale.ndbs; ++i) {
    NdbRecord& r = g_nav_db.ndbs[i];
    SetIdent(r.ident, RandomIdent(rng, 1, 3, 0));
    RandomPosition(rng, &r.lat, &r.lon);
    r.frequency = 190000 + static_cast<int32_t>(rng() % 1500) * 500;
  }
  for (int32_t i = 0; i < scale.vors; ++i) {
    VorRecord& r = g_nav_db.vors[i];
    SetIdent(r.ident, RandomIdent(rng, 2, 3, 0));
    RandomPosition(rng, &r.lat, &r.lon);
    r.frequency = 108000000 + static_cast<int32_t>(rng() % 200) * 50000;
  }
  for (int32_t i = 0; i < scale.airports; ++i) {
    AirportRecord& r = g_nav_db.airports[i];
    // Mostly four letters; small fields with digits, three or four characters.
    bool small = rng() % 4 == 0;
    SetIdent(r.ident, small ? RandomIdent(rng, 3, 4, 40) : RandomIdent(rng, 4, 4, 0));
    RandomPosition(rng, &r.lat, &r.lon);
    r.runway_count = static_cast<int32_t>(rng() % 4);
    r.runways = static_cast<RunwayRecord*>(DbAllocZero(sizeof(RunwayRecord) * 4));
    if (!r.runways) return false;
    float len = 3500.0f;
    for (int k = 0; k < r.runway_count; ++k) {
      len = std::uniform_real_distribution<float>(500.0f, len)(rng);
      r.runways[k].length = len;
    }
    r.com_count = 0;
  }
  for (int32_t i = 0; i < scale.intersections; ++i) {
    PointRecord& r = g_nav_db.intersections[i];
    SetIdent(r.ident, rng() % 10 == 0 ? RandomIdent(rng, 2, 5, 30) : RandomIdent(rng, 5, 5, 0));
    RandomPosition(rng, &r.lat, &r.lon);
    r.origin = 2;
  }
  for (int32_t i = 0; i < scale.sups; ++i) {
    PointRecord& r = g_nav_db.sups[i];
    SetIdent(r.ident, RandomIdent(rng, 3, 5, 50));
    RandomPosition(rng, &r.lat, &r.lon);
  }
  for (int k = 0; k < 12; ++k) {
    PointRecord& r = g_nav_db.users[k * 3];
    SetIdent(r.ident, RandomIdent(rng, 3, 5, 20));
    RandomPosition(rng, &r.lat, &r.lon);
    r.type = k % 5;
  }
  SortByIdent(g_nav_db.ndbs, g_nav_db.ndb_count);
  SortByIdent(g_nav_db.vors, g_nav_db.vor_count);
  SortByIdent(g_nav_db.airports, g_nav_db.airport_count);
  SortByIdent(g_nav_db.intersections, g_nav_db.intersection_count);
  SortByIdent(g_nav_db.sups, g_nav_db.sup_count);
  return BuildIndexes();
}

}  // namespace synthetic
