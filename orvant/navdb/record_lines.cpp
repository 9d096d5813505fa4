#include "navdb/record_lines.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "navdb/database.h"
#include "navdb/field_reader.h"
#include "navdb/runway_geometry.h"

namespace {

constexpr size_t kNameLength = 22;  // station and airport names as shown

bool EqualsIgnoreCase(std::string_view a, const char* b) {
  size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// The fields of one record line, all found in one pass over the line (FindFields). Every
// record line starts its key list with these three, the header common to every record.
enum HeaderField { kIcaoId = 0, kLon, kLat, kFirstOwnField };

struct Fields {
  static constexpr int kMaxKeys = 12;  // the largest key set of a record line, with room
  std::string_view values[kMaxKeys];
  uint32_t found;
  bool Has(int i) const { return (found >> i) & 1u; }
  void Text(int i, char* dest, size_t size) const {
    if (Has(i)) StoreFieldText(values[i], dest, size);
  }
  void Int(int i, int32_t* dest) const {
    if (Has(i)) *dest = FieldInt(values[i]);
  }
  void Double(int i, double* dest) const {
    if (Has(i)) *dest = FieldDouble(values[i]);
  }
};

// The layouts a kind of line is usually written in, tried in turn before the general search.
struct Layouts {
  const FieldLayout* first;
  const FieldLayout* second;  // or null
};

// Finds the fields of a record line and reads the ident and the position common to every
// record; false when the record is unusable.
bool ReadHeader(std::string_view line, const FieldKeySet& keys, Layouts layouts, Fields* f,
                char ident[kIdentSize], double* lon, double* lat) {
  if (!CompleteRecordLine(line) || keys.count > Fields::kMaxKeys) return false;
  if (!FindLayoutFields(line, keys, *layouts.first, f->values, &f->found) &&
      (layouts.second == nullptr ||
       !FindLayoutFields(line, keys, *layouts.second, f->values, &f->found))) {
    f->found = FindFields(line, keys, f->values);
  }
  if (!f->Has(kIcaoId) || !CopyIdent(f->values[kIcaoId], ident)) return false;
  f->Double(kLon, lon);
  f->Double(kLat, lat);
  return ValidPosition(*lat, *lon);
}

void CutText(char* text, size_t length) { text[length] = '\0'; }

enum PointField { kPointRegion = kFirstOwnField, kPointAirport, kPointType, kPointRoutes, kSubType };
constexpr FieldKeySet kPointKeys = {"ICAO_ID=", "Lon=",  "Lat=",     "REG_ID=",
                                           "APT_ID=",  "TYPE=", "ROUTES=", "SUB_TYPE="};
static_assert(kPointKeys.valid);
// A waypoint, a marker beacon or other intersection, and a supplemental point as written.
constexpr FieldLayout kWaypointLayout = {
    kPointKeys,
    {"Lon=", "Lat=", "ICAO_ID=", "REG_ID=", "APT_ID=", "TYPE=", "ROUTES=", "SUB_TYPE="}};
constexpr FieldLayout kMarkerLayout = {
    kPointKeys, {"Lon=", "Lat=", "ICAO_ID=", "REGION_ID=", "TYPE=", "SUB_TYPE="}};
constexpr FieldLayout kSupplementalLayout = {
    kPointKeys, {"Lon=", "Lat=", "ICAO_ID=", "REG_ID=", "APT_ID=", "TYPE=", "ROUTES="}};
static_assert(kWaypointLayout.valid && kMarkerLayout.valid && kSupplementalLayout.valid);

// An intersection or supplemental line; *is_wpt (intersections) tells whether its SUB_TYPE is
// "WPT" in any letter case.
bool ReadPointLine(std::string_view line, Layouts layouts, PointRecord* out, bool* is_wpt) {
  Fields f;
  if (!ReadHeader(line, kPointKeys, layouts, &f, out->ident, &out->lon, &out->lat)) return false;
  f.Text(kPointRegion, out->region, sizeof out->region);
  f.Text(kPointAirport, out->airport, sizeof out->airport);
  f.Int(kPointType, &out->type);
  f.Int(kPointRoutes, &out->routes);
  if (is_wpt != nullptr) *is_wpt = f.Has(kSubType) && EqualsIgnoreCase(f.values[kSubType], "WPT");
  return true;
}

// The items of an airport's second line, found in one pass over its '=' signs: for the items
// "<prefix><n>=" (n = 1..count) the value of the first occurrence of each key, or no value when
// that occurrence is not followed by the opening bracket; and the first "RNWS=" and "COMS=".
enum RunwayField { kRLat = 0, kRLon, kHdg, kLen, kLf, kPf, kPn, kPd, kSn, kSd, kRunwayFields };
constexpr FieldKeySet kRunwayKeys = {"rLat=", "rLon=", "HDG=", "LEN=", "LF=",
                                     "PF=",   "PN=",   "PD=",  "SN=",  "SD="};
static_assert(kRunwayKeys.valid);
constexpr FieldLayout kRunwayLayout = {
    kRunwayKeys,
    {"SRF=", "rLat=", "rLon=", "PN=", "PD=", "SN=", "SD=", "LEN=", "WID=", "HDG=", "PF=", "LF="}};
static_assert(kRunwayLayout.valid);

enum ComField { kComType = 0, kComFreq };
constexpr FieldKeySet kComKeys = {"TYPE=", "FREQ="};
static_assert(kComKeys.valid);
constexpr FieldLayout kComLayout = {kComKeys, {"TYPE=", "FREQ="}};
static_assert(kComLayout.valid);

struct ItemSlot {
  bool seen;
  bool valid;
  std::string_view value;
  // Set when the item's own fields were already found (an item in the usual order).
  bool fields_known;
  uint32_t found;
  std::string_view fields[kRunwayFields];
};

// An item key found on the line, before the counts are known.
struct ItemMark {
  uint32_t number;  // n of "RNW<n>=" or "COM<n>="
  bool com;
  size_t eq;  // position of its '='
};

// The scratch of ParseAirportDetails, kept between airports so that reading an airport
// allocates nothing but its runway and COM arrays.
struct AirportScratch {
  std::vector<ItemMark> marks;
  std::vector<ItemSlot> runways;
  std::vector<ItemSlot> coms;
};

AirportScratch& Scratch() {
  thread_local AirportScratch scratch;
  return scratch;
}

// The value after the key whose '=' is at eq, in square brackets; false when no '[' follows.
bool BracketValue(std::string_view line, size_t eq, std::string_view* value) {
  size_t start = eq + 1;
  if (start >= line.size() || line[start] != '[') return false;
  ++start;
  size_t end = line.find(']', start);
  if (end == std::string_view::npos) end = line.size();
  *value = line.substr(start, end - start);
  return true;
}

// A count read from the value after "RNWS=" or "COMS=", bounded by the number of items the line
// could hold at all (the shortest item, "RNW1=[]" or "COM1=[]", has 7 characters).
size_t BoundedCount(std::string_view line, size_t eq) {
  std::string_view value;
  if (eq == std::string_view::npos || !BracketValue(line, eq, &value)) return 0;
  int32_t n = FieldInt(value);
  if (n <= 0) return 0;
  size_t most = line.size() / 7;
  return static_cast<size_t>(n) < most ? static_cast<size_t>(n) : most;
}

// Walks the '=' signs of the line once. An '=' ends the key "RNW<n>=" when the digits right
// before it (as many as there are) follow "RNW", number 1 to 9 of them and do not start with 0:
// exactly the occurrences a search for "RNW" reading the digits after it would accept, in the
// same order. Likewise for "COM<n>=". "RNWS=" and "COMS=" are the first '=' after those texts.
void MarkItems(std::string_view line, AirportScratch* s, size_t* runway_count_eq,
               size_t* com_count_eq) {
  s->marks.clear();
  *runway_count_eq = *com_count_eq = std::string_view::npos;
  const char* base = line.data();
  const char* p = base;
  const char* end = base + line.size();
  while (p < end) {
    const char* eq = static_cast<const char*>(std::memchr(p, '=', static_cast<size_t>(end - p)));
    if (eq == nullptr) break;
    p = eq + 1;
    size_t e = static_cast<size_t>(eq - base);
    size_t d = e;
    while (d > 0 && base[d - 1] >= '0' && base[d - 1] <= '9' && e - d < 10) --d;
    size_t digits = e - d;
    if (d < 3) continue;
    bool rnw = base[d - 3] == 'R' && base[d - 2] == 'N' && base[d - 1] == 'W';
    bool com = base[d - 3] == 'C' && base[d - 2] == 'O' && base[d - 1] == 'M';
    if (digits == 0) {
      // "RNWS=" / "COMS=": the letter S right before the '='.
      if (e >= 4 && base[e - 1] == 'S') {
        const char* t = base + e - 4;
        if (*runway_count_eq == std::string_view::npos && t[0] == 'R' && t[1] == 'N' &&
            t[2] == 'W') {
          *runway_count_eq = e;
        } else if (*com_count_eq == std::string_view::npos && t[0] == 'C' && t[1] == 'O' &&
                   t[2] == 'M') {
          *com_count_eq = e;
        }
      }
      continue;
    }
    if (!rnw && !com) continue;
    // Ten or more digits, or a leading zero: no item number. (The backward walk stops after
    // ten digits; a longer run then does not start right after the letters.)
    if (digits > 9 || base[d] == '0') continue;
    uint32_t n = 0;
    for (size_t i = d; i < e; ++i) n = n * 10 + static_cast<uint32_t>(base[i] - '0');
    s->marks.push_back(ItemMark{n, com, e});
  }
}

// Assigns the marks to the item slots 1..count of their kind: the first mark of each number.
void FillSlots(std::string_view line, const AirportScratch& s, bool com,
               std::vector<ItemSlot>* slots) {
  size_t count = slots->size();
  for (const ItemMark& m : s.marks) {
    if (m.com != com || m.number < 1 || m.number > count) continue;
    ItemSlot& slot = (*slots)[m.number - 1];
    if (slot.seen) continue;
    slot.seen = true;
    slot.valid = BracketValue(line, m.eq, &slot.value);
  }
}

// The second line as the builder writes it: runway items "RNW1=[...]" to "RNW<k>=[...]", then
// COM items "COM1=[...]" to "COM<m>=[...]", each item's own fields in their usual order, then
// "RNWS=[k] COMS=[m]", single blanks between, nothing but blanks after. Every '=' of such a line
// ends a known key, so the items are exactly those MarkItems and FillSlots find, each with its
// fields as FindFields finds them. False for any other line (the scratch is then to be
// refilled by the general search).
bool SlotsInUsualOrder(std::string_view line, AirportScratch* s) {
  s->runways.clear();
  s->coms.clear();
  const char* p = line.data();
  const char* end = p + line.size();
  for (bool first = true;; first = false) {
    if (!first) {
      if (p == end || *p != ' ') return false;
      ++p;
    }
    if (end - p < 5) return false;
    bool com = p[0] == 'C' && p[1] == 'O' && p[2] == 'M';
    if (!com && !(p[0] == 'R' && p[1] == 'N' && p[2] == 'W')) return false;
    p += 3;
    if (*p == 'S') {
      if (com) return false;
      break;
    }
    const char* digits = p;
    uint32_t n = 0;
    while (p < end && p - digits < 9 && static_cast<unsigned char>(*p - '0') < 10) {
      n = n * 10 + static_cast<uint32_t>(*p - '0');
      ++p;
    }
    if (p == digits || *digits == '0' || end - p < 2 || p[0] != '=' || p[1] != '[') return false;
    p += 2;
    std::vector<ItemSlot>& slots = com ? s->coms : s->runways;
    if ((!com && !s->coms.empty()) || n != slots.size() + 1) return false;
    const char* close = static_cast<const char*>(std::memchr(p, ']', static_cast<size_t>(end - p)));
    if (close == nullptr) return false;
    ItemSlot slot;
    slot.seen = slot.valid = slot.fields_known = true;
    slot.value = std::string_view(p, static_cast<size_t>(close - p));
    if (!FindLayoutFields(slot.value, com ? kComKeys : kRunwayKeys,
                          com ? kComLayout : kRunwayLayout, slot.fields, &slot.found, '{',
                          '}')) {
      return false;
    }
    slots.push_back(slot);
    p = close + 1;
  }
  // p is at the 'S' of "RNWS=".
  auto count_field = [&](const char* name, size_t expected) {
    size_t length = std::strlen(name);
    if (static_cast<size_t>(end - p) < length || std::memcmp(p, name, length) != 0) return false;
    p += length;
    const char* start = p;
    while (p < end && *p != ']' && *p != '=') ++p;
    if (p == end || *p != ']') return false;
    int32_t value = FieldInt(std::string_view(start, static_cast<size_t>(p - start)));
    ++p;
    return value >= 0 && static_cast<size_t>(value) == expected;
  };
  if (!count_field("S=[", s->runways.size()) || p == end || *p++ != ' ' ||
      !count_field("COMS=[", s->coms.size())) {
    return false;
  }
  for (; p < end; ++p) {
    if (*p != ' ' && *p != '\t') return false;
  }
  return true;
}

// Reads one runway item; false when it cannot give a runway.
bool ReadRunwayItem(const ItemSlot& slot, const AirportRecord& airport, RunwayGeometryTime when,
                    RunwayRecord* rwy) {
  std::string_view v[kRunwayFields];
  uint32_t found;
  if (slot.fields_known) {
    found = slot.found;
    for (int i = 0; i < kRunwayFields; ++i) v[i] = slot.fields[i];
  } else {
    found = FindFields(slot.value, kRunwayKeys, v, '{', '}');
  }
  auto has = [found](int i) { return ((found >> i) & 1u) != 0; };
  if (!has(kRLat) || !has(kRLon)) return false;
  double centre_lat = FieldDouble(v[kRLat]);
  double centre_lon = FieldDouble(v[kRLon]);
  if (!ValidPosition(centre_lat, centre_lon)) return false;
  double heading = has(kHdg) ? FieldDouble(v[kHdg]) : 0.0;
  double length = has(kLen) ? FieldDouble(v[kLen]) : 0.0;
  rwy->heading = static_cast<float>(heading);
  rwy->length = static_cast<float>(length);
  if (!std::isfinite(rwy->heading) || !std::isfinite(rwy->length) || rwy->length < 0) {
    return false;
  }
  auto integer = [&](int i) { return has(i) ? FieldInt(v[i]) : 0; };
  rwy->light_flags = static_cast<uint8_t>(integer(kLf) & 0x1F);
  rwy->pattern_flags = static_cast<uint8_t>(integer(kPf));
  rwy->primary_number = static_cast<uint8_t>(integer(kPn));
  rwy->primary_designator = static_cast<uint8_t>(integer(kPd));
  rwy->secondary_number = static_cast<uint8_t>(integer(kSn));
  rwy->secondary_designator = static_cast<uint8_t>(integer(kSd));
  if (when == kRunwayGeometryNow) {
    ComputeRunwayGeometry(airport.lat, airport.lon, centre_lat, centre_lon, rwy);
  } else {
    rwy->end_lat = centre_lat;  // until CompleteRunwayGeometry
    rwy->end_lon = centre_lon;
  }
  return true;
}

}  // namespace

bool CompleteRecordLine(std::string_view line) {
  size_t n = line.size();
  while (n > 0 && (line[n - 1] == ' ' || line[n - 1] == '\t')) --n;
  return n > 0 && line[n - 1] == ']';
}

bool CopyIdent(std::string_view value, char out[kIdentSize]) {
  if (value.empty() || value.size() > kIdentSize - 1) return false;
  if (std::memchr(value.data(), '\0', value.size()) != nullptr) return false;
  std::memcpy(out, value.data(), value.size());
  out[value.size()] = '\0';
  return true;
}

bool ParseNdbLine(std::string_view line, NdbRecord* out) {
  enum { kRegion = kFirstOwnField, kAirportId, kFreq, kName };
  static constexpr FieldKeySet kKeys = {"ICAO_ID=", "Lon=",  "Lat=", "REGION_ID=",
                                               "APT_ID=",  "FREQ=", "NAME="};
  static_assert(kKeys.valid);
  static constexpr FieldLayout kLayout = {
      kKeys,
      {"Lon=", "Lat=", "ICAO_ID=", "Type=", "REGION_ID=", "APT_ID=", "FREQ=", "NAME="}};
  static_assert(kLayout.valid);
  Fields f;
  if (!ReadHeader(line, kKeys, {&kLayout, nullptr}, &f, out->ident, &out->lon, &out->lat)) {
    return false;
  }
  f.Text(kRegion, out->region, sizeof out->region);
  f.Text(kAirportId, out->airport, sizeof out->airport);
  f.Int(kFreq, &out->frequency);
  f.Text(kName, out->name, sizeof out->name);
  CutText(out->name, kNameLength);
  return true;
}

bool ParseVorLine(std::string_view line, VorRecord* out) {
  enum { kFreq = kFirstOwnField, kType, kRegion, kAirportId, kName, kDme, kMv };
  static constexpr FieldKeySet kKeys = {"ICAO_ID=", "Lon=",   "Lat=",  "FREQ=",
                                               "TYPE=",    "REG_ID=", "APT_ID=", "NAME=",
                                               "DME=",     "MV="};
  static_assert(kKeys.valid);
  // With and without the station's elevation and variation.
  static constexpr FieldLayout kLayout = {
      kKeys, {"Lon=", "Lat=", "FREQ=", "TYPE=", "ICAO_ID=", "Alt=", "REG_ID=", "APT_ID=",
              "NAME=", "DME=", "MV="}};
  static constexpr FieldLayout kShortLayout = {
      kKeys,
      {"Lon=", "Lat=", "FREQ=", "TYPE=", "ICAO_ID=", "REG_ID=", "APT_ID=", "NAME=", "DME="}};
  static_assert(kLayout.valid && kShortLayout.valid);
  Fields f;
  if (!ReadHeader(line, kKeys, {&kLayout, &kShortLayout}, &f, out->ident, &out->lon,
                  &out->lat)) {
    return false;
  }
  f.Int(kFreq, &out->frequency);
  f.Int(kType, &out->type);
  f.Text(kRegion, out->region, sizeof out->region);
  f.Text(kAirportId, out->airport, sizeof out->airport);
  f.Text(kName, out->name, sizeof out->name);
  CutText(out->name, kNameLength);
  out->has_dme = f.Has(kDme) && EqualsIgnoreCase(f.values[kDme], "YES") ? 1 : 0;
  f.Double(kMv, &out->variation);
  return true;
}

bool ParseIntersectionLine(std::string_view line, PointRecord* out) {
  bool is_wpt = false;
  if (!ReadPointLine(line, {&kWaypointLayout, &kMarkerLayout}, out, &is_wpt)) return false;
  out->origin = is_wpt ? 2 : 1;
  return true;
}

bool ParseSupplementalLine(std::string_view line, PointRecord* out) {
  if (!ReadPointLine(line, {&kSupplementalLayout, nullptr}, out, nullptr)) return false;
  out->origin = 0;
  return true;
}

bool ParseAirportHeader(std::string_view line, AirportRecord* out) {
  enum { kAlt = kFirstOwnField, kName, kCity, kCountry };
  static constexpr FieldKeySet kKeys = {"ICAO_ID=", "Lon=",  "Lat=",
                                               "Alt=",     "NAME=", "CITY=", "COUNTRY="};
  static_assert(kKeys.valid);
  static constexpr FieldLayout kLayout = {
      kKeys, {"Lon=", "Lat=", "Alt=", "ICAO_ID=", "NAME=", "CITY=", "COUNTRY=", "MV="}};
  static_assert(kLayout.valid);
  Fields f;
  if (!ReadHeader(line, kKeys, {&kLayout, nullptr}, &f, out->ident, &out->lon, &out->lat)) {
    return false;
  }
  f.Double(kAlt, &out->elevation);
  f.Text(kName, out->name, sizeof out->name);
  CutText(out->name, kNameLength);
  f.Text(kCity, out->city, sizeof out->city);
  f.Text(kCountry, out->country, sizeof out->country);
  std::memcpy(out->region, out->ident, 2);
  out->region[2] = '\0';
  return true;
}

void FreeAirportDetails(AirportRecord* airport) {
  airport->runway_geometry_pending = 0;
  DbFreeAirportArray(airport->runways);
  DbFreeAirportArray(airport->coms);
  airport->runways = nullptr;
  airport->coms = nullptr;
  airport->runway_count = 0;
  airport->com_count = 0;
}

int ParseAirportDetails(std::string_view line, AirportRecord* out, RunwayGeometryTime geometry) {
  FreeAirportDetails(out);
  out->diagram_extent = 0;
  out->runway_geometry_pending = 0;
  if (!CompleteRecordLine(line)) return 0;
  AirportScratch& s = Scratch();
  size_t runway_count_eq, com_count_eq;
  if (!SlotsInUsualOrder(line, &s)) {
    MarkItems(line, &s, &runway_count_eq, &com_count_eq);
    s.runways.assign(BoundedCount(line, runway_count_eq), ItemSlot{});
    s.coms.assign(BoundedCount(line, com_count_eq), ItemSlot{});
    FillSlots(line, s, false, &s.runways);
    FillSlots(line, s, true, &s.coms);
  }

  size_t runways = 0, coms = 0;
  for (const ItemSlot& slot : s.runways) runways += slot.valid;
  for (const ItemSlot& slot : s.coms) coms += slot.valid;
  if (runways > 0) {
    out->runways = static_cast<RunwayRecord*>(DbAirportArrayAllocZero(runways * sizeof(RunwayRecord)));
    if (out->runways == nullptr) return -1;
  }
  if (coms > 0) {
    out->coms = static_cast<ComRecord*>(DbAirportArrayAllocZero(coms * sizeof(ComRecord)));
    if (out->coms == nullptr) {
      FreeAirportDetails(out);
      return -1;
    }
  }

  double extent = 0;
  int32_t n = 0;
  for (const ItemSlot& slot : s.runways) {
    if (!slot.valid) continue;
    RunwayRecord* rwy = &out->runways[n];
    if (!ReadRunwayItem(slot, *out, geometry, rwy)) {
      std::memset(rwy, 0, sizeof *rwy);
      continue;
    }
    if (geometry == kRunwayGeometryNow) {
      double m = RunwayMaxOffset(*rwy);
      if (m > extent) extent = m;
    }
    ++n;
  }
  out->runway_count = n;
  out->diagram_extent = 2.0 * extent;
  // The order and the extent do not depend on each other: the geometry worked out later, after
  // the sort, is the same as now.
  out->runway_geometry_pending = geometry == kRunwayGeometryOnFirstUse && n > 0 ? 1 : 0;
  SortRunwaysLongestFirst(out->runways, n);

  int32_t m = 0;
  for (const ItemSlot& slot : s.coms) {
    if (!slot.valid) continue;
    std::string_view v[2];
    uint32_t found;
    if (slot.fields_known) {
      found = slot.found;
      v[kComType] = slot.fields[kComType];
      v[kComFreq] = slot.fields[kComFreq];
    } else {
      found = FindFields(slot.value, kComKeys, v, '{', '}');
    }
    if (found & 1u) out->coms[m].type = FieldInt(v[kComType]);
    if (found & 2u) out->coms[m].frequency = FieldInt(v[kComFreq]);
    ++m;
  }
  out->com_count = m;
  return 1;
}
