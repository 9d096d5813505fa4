// Waypoint records of the navigation database.
//
// Every record derives from the Waypoint header (Ident, Lon, Lat) and so begins with those three
// fields: flight plans, procedure points and the map hold a pointer to any record as a
// const Waypoint* without a cast, and a downcast to the record of a known kind is a static_cast.
// Field order and text widths are those of the database; the records live in the module heap
// (see database.h) and are zero-filled when allocated.
//
// Idents are one to five upper-case letters or digits, NUL-terminated in six bytes; the text "0"
// means "none". Positions are degrees, latitude north-positive, longitude east-positive, within
// -180..+180. Frequencies are whole hertz.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The kind numbering shared by the database, flight-plan entries, user waypoint types and the
// pages (page labels NDB, VOR, APT, INT, SUP).
enum WaypointKind : int32_t {
  kNdb = 0,
  kVor = 1,
  kAirport = 2,
  kIntersection = 3,  // named waypoints and marker beacons
  kSupplemental = 4,  // supplemental waypoints; user waypoints share this kind
};
constexpr int kWaypointKindCount = 5;

// Position in the global index space: NDBs, VORs, airports, intersections, supplementals, then
// the 250 user slots (see database.h).
using GlobalIndex = int32_t;

constexpr int kIdentSize = 6;  // five characters and the terminator
constexpr int kShortTextSize = 23;  // station names: at most 22 characters
constexpr int kLongTextSize = 72;   // airport name, city, country, region

struct Waypoint {
  char ident[kIdentSize];
  double lon;
  double lat;
};

struct NdbRecord : Waypoint {
  char region[kIdentSize];   // two-letter ICAO region
  char airport[kIdentSize];  // owning airport's ident, "0" if none
  int32_t frequency;         // Hz (shown as kHz)
  char name[kShortTextSize];
};

// The station class code of a VOR as the scenery stores it (VorRecord::type, a whole number in
// the database files).
enum VorClassCode : int32_t {
  kVorClassUnknown = 0,
  kVorClassTerminal = 1,
  kVorClassLow = 2,   // low altitude
  kVorClassHigh = 3,  // high altitude
  kVorClassIls = 4,   // an ILS: the scenery readers leave it out
};

struct VorRecord : Waypoint {
  int32_t frequency;  // Hz (shown as MHz with two decimals)
  int32_t type;       // VorClassCode, as stored by the scenery
  char region[kIdentSize];
  char airport[kIdentSize];
  char name[kShortTextSize];
  int32_t has_dme;    // 1 when a DME is co-located
  double variation;   // station magnetic variation, degrees, east positive
};

struct RunwayRecord {
  double end_lat, end_lon;  // threshold of the primary direction
  double far_lat, far_lon;  // threshold of the reciprocal direction
  float length;             // metres; an airport's runways are ordered longest first
  uint8_t primary_number, primary_designator;      // designator 1 = L, 2 = R, else no letter
  uint8_t secondary_number, secondary_designator;
  float heading;            // true heading of the primary direction, degrees
  uint8_t light_flags;      // LF & 0x1F
  uint8_t pattern_flags;    // PF
  double x1, x2, y1, y2;    // east (X) / north (Y) offsets of the two ends from the reference point, NM
  double slope, intercept;  // centre line Y = slope * X + intercept (slope 129639999.8664856 when x1 == x2)
  char primary_label[4];    // "%02d" + designator letter, e.g. "09L", "27"
  char secondary_label[4];
};

struct ComRecord {
  int32_t frequency;  // Hz
  int32_t type;       // the scenery's frequency-type code (ATIS, TWR, GRND, ...)
};

// A growable list of texts (procedure names, runway texts or point names of an airport). The
// list, its items array and every text are module-heap blocks owned by the list; UnloadDatabase
// frees them with FreeNameList (database.h).
struct NameList {
  int32_t count;
  int32_t capacity;  // slots in items
  char** items;
};

struct AirportRecord : Waypoint {
  double elevation;  // metres
  char name[kLongTextSize];  // cut to 22 characters when loaded
  char city[kLongTextSize];
  char country[kLongTextSize];
  char region[kLongTextSize];  // the first two characters of the ident
  int32_t runway_count;
  // 1 while the runways hold only their centres (in end_lat / end_lon) and diagram_extent is
  // not yet known: LoadDatabase leaves the geometry of each airport until it is first needed
  // (EnsureRunwayGeometry, runway_geometry.h). 0 for every airport built otherwise.
  int32_t runway_geometry_pending;
  RunwayRecord* runways;  // runway_count records, longest first (module heap, owned)
  int32_t com_count;
  ComRecord* coms;        // com_count records in file order (module heap, owned)
  double diagram_extent;  // NM: twice the largest |east| or |north| offset of any runway end
  NameList* sid_names;    // empty (nullptr) until the airport's procedures are first needed
  NameList* star_names;
};

// Intersections, supplemental waypoints and user waypoints.
struct PointRecord : Waypoint {
  char region[kIdentSize];
  char airport[kIdentSize];
  int32_t type;    // scenery waypoint or marker type; for user waypoints the user type (a kind)
  int32_t routes;  // number of airways through the point
  int32_t origin;  // 2 intersection with SUB_TYPE WPT, 1 other intersection line, 0 SUP and user
};

// The header has no tail padding, so each record's own first field sits where it did when the
// three header fields were written out in every record; the records stay plain data (zero-filled,
// copied with memcpy).
static_assert(offsetof(Waypoint, lat) + sizeof(double) == sizeof(Waypoint));
static_assert(std::is_trivially_copyable_v<NdbRecord> && std::is_trivially_copyable_v<VorRecord>);
static_assert(std::is_trivially_copyable_v<AirportRecord> &&
              std::is_trivially_copyable_v<PointRecord>);

// One entry of a nearest list: an NDB, VOR or airport by its local index.
struct NearestEntry {
  int32_t local;
  double distance_km;
  double bearing_mag;  // degrees magnetic, from the aircraft to the station
};

constexpr int kNearestFillLimit = 256;  // candidates taken per kind during one refresh
constexpr int kNearestKeep = 9;         // entries kept after sorting by distance

struct NearestList {
  int32_t count;  // at most kNearestKeep once a refresh has completed
  NearestEntry entries[kNearestFillLimit];
};
