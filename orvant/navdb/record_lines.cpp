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

// Reads the ident and the position common to every record; false when the record is unusable.
bool ReadHeader(const FieldLine& line, char ident[kIdentSize], double* lon, double* lat) {
  if (!CompleteRecordLine(line.text)) return false;
  std::string_view value;
  if (!FieldValue(line, "ICAO_ID=", &value) || !CopyIdent(value, ident)) return false;
  ReadFieldDouble(line, "Lon=", lon);
  ReadFieldDouble(line, "Lat=", lat);
  return ValidPosition(*lat, *lon);
}

void CutText(char* text, size_t length) { text[length] = '\0'; }

bool ReadPointLine(const FieldLine& line, PointRecord* out) {
  if (!ReadHeader(line, out->ident, &out->lon, &out->lat)) return false;
  ReadFieldText(line, "REG_ID=", out->region, sizeof out->region);
  ReadFieldText(line, "APT_ID=", out->airport, sizeof out->airport);
  ReadFieldInt(line, "TYPE=", &out->type);
  ReadFieldInt(line, "ROUTES=", &out->routes);
  return true;
}

// Single pass over an airport's second line: for the items "<prefix><n>=" (n = 1..count) the
// value of the first occurrence of each key, or an empty view when that occurrence is not
// followed by the opening bracket or the key does not occur at all.
struct ItemSlot {
  bool seen;
  bool valid;
  std::string_view value;
};

void FindItems(std::string_view line, std::string_view prefix, std::vector<ItemSlot>* slots) {
  size_t count = slots->size();
  size_t at = 0;
  while ((at = line.find(prefix, at)) != std::string_view::npos) {
    size_t p = at + prefix.size();
    at += 1;
    // The item number as printed by "%d": no sign, no leading zero, at most 9 digits here.
    size_t digits = 0;
    uint64_t n = 0;
    while (p + digits < line.size() && digits < 10 && line[p + digits] >= '0' &&
           line[p + digits] <= '9') {
      n = n * 10 + static_cast<uint64_t>(line[p + digits] - '0');
      ++digits;
    }
    if (digits == 0 || digits > 9 || line[p] == '0') continue;
    p += digits;
    if (p >= line.size() || line[p] != '=') continue;
    if (n < 1 || n > count) continue;
    ItemSlot& slot = (*slots)[n - 1];
    if (slot.seen) continue;
    slot.seen = true;
    ++p;
    if (p < line.size() && line[p] == '[') {
      size_t start = p + 1;
      size_t end = line.find(']', start);
      if (end == std::string_view::npos) end = line.size();
      slot.valid = true;
      slot.value = line.substr(start, end - start);
    }
  }
}

// Reads one runway item; false when it cannot give a runway.
bool ReadRunwayItem(std::string_view text, const AirportRecord& airport, RunwayRecord* rwy) {
  FieldLine item;
  IndexFieldLine(text, &item);
  double centre_lat = 0, centre_lon = 0, length = 0, heading = 0;
  int32_t lf = 0, pf = 0, pn = 0, pd = 0, sn = 0, sd = 0;
  if (!ReadFieldDouble(item, "rLat=", &centre_lat, '{', '}')) return false;
  if (!ReadFieldDouble(item, "rLon=", &centre_lon, '{', '}')) return false;
  if (!ValidPosition(centre_lat, centre_lon)) return false;
  ReadFieldDouble(item, "HDG=", &heading, '{', '}');
  ReadFieldDouble(item, "LEN=", &length, '{', '}');
  ReadFieldInt(item, "LF=", &lf, '{', '}');
  ReadFieldInt(item, "PF=", &pf, '{', '}');
  ReadFieldInt(item, "PN=", &pn, '{', '}');
  ReadFieldInt(item, "PD=", &pd, '{', '}');
  ReadFieldInt(item, "SN=", &sn, '{', '}');
  ReadFieldInt(item, "SD=", &sd, '{', '}');
  rwy->heading = static_cast<float>(heading);
  rwy->length = static_cast<float>(length);
  if (!std::isfinite(rwy->heading) || !std::isfinite(rwy->length) || rwy->length < 0) {
    return false;
  }
  rwy->light_flags = static_cast<uint8_t>(lf & 0x1F);
  rwy->pattern_flags = static_cast<uint8_t>(pf);
  rwy->primary_number = static_cast<uint8_t>(pn);
  rwy->primary_designator = static_cast<uint8_t>(pd);
  rwy->secondary_number = static_cast<uint8_t>(sn);
  rwy->secondary_designator = static_cast<uint8_t>(sd);
  ComputeRunwayGeometry(airport.lat, airport.lon, centre_lat, centre_lon, rwy);
  return true;
}

// A count read from the line, bounded by the number of items the line could hold at all
// (the shortest item, "RNW1=[]" or "COM1=[]", has 7 characters).
size_t BoundedCount(std::string_view line, const char* key) {
  int32_t n = 0;
  ReadFieldInt(line, key, &n);
  if (n <= 0) return 0;
  size_t most = line.size() / 7;
  return static_cast<size_t>(n) < most ? static_cast<size_t>(n) : most;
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

bool ValidPosition(double lat, double lon) {
  return std::isfinite(lat) && std::isfinite(lon) && lat >= -90.0 && lat <= 90.0 &&
         lon >= -180.0 && lon <= 180.0;
}

bool ParseNdbLine(std::string_view line, NdbRecord* out) {
  FieldLine f;
  IndexFieldLine(line, &f);
  if (!ReadHeader(f, out->ident, &out->lon, &out->lat)) return false;
  ReadFieldText(f, "REGION_ID=", out->region, sizeof out->region);
  ReadFieldText(f, "APT_ID=", out->airport, sizeof out->airport);
  ReadFieldInt(f, "FREQ=", &out->frequency);
  ReadFieldText(f, "NAME=", out->name, sizeof out->name);
  CutText(out->name, kNameLength);
  return true;
}

bool ParseVorLine(std::string_view line, VorRecord* out) {
  FieldLine f;
  IndexFieldLine(line, &f);
  if (!ReadHeader(f, out->ident, &out->lon, &out->lat)) return false;
  ReadFieldInt(f, "FREQ=", &out->frequency);
  ReadFieldInt(f, "TYPE=", &out->type);
  ReadFieldText(f, "REG_ID=", out->region, sizeof out->region);
  ReadFieldText(f, "APT_ID=", out->airport, sizeof out->airport);
  ReadFieldText(f, "NAME=", out->name, sizeof out->name);
  CutText(out->name, kNameLength);
  std::string_view dme;
  out->has_dme = FieldValue(f, "DME=", &dme) && EqualsIgnoreCase(dme, "YES") ? 1 : 0;
  ReadFieldDouble(f, "MV=", &out->variation);
  return true;
}

bool ParseIntersectionLine(std::string_view line, PointRecord* out) {
  FieldLine f;
  IndexFieldLine(line, &f);
  if (!ReadPointLine(f, out)) return false;
  std::string_view sub;
  out->origin = FieldValue(f, "SUB_TYPE=", &sub) && EqualsIgnoreCase(sub, "WPT") ? 2 : 1;
  return true;
}

bool ParseSupplementalLine(std::string_view line, PointRecord* out) {
  FieldLine f;
  IndexFieldLine(line, &f);
  if (!ReadPointLine(f, out)) return false;
  out->origin = 0;
  return true;
}

bool ParseAirportHeader(std::string_view line, AirportRecord* out) {
  FieldLine f;
  IndexFieldLine(line, &f);
  if (!ReadHeader(f, out->ident, &out->lon, &out->lat)) return false;
  ReadFieldDouble(f, "Alt=", &out->elevation);
  ReadFieldText(f, "NAME=", out->name, sizeof out->name);
  CutText(out->name, kNameLength);
  ReadFieldText(f, "CITY=", out->city, sizeof out->city);
  ReadFieldText(f, "COUNTRY=", out->country, sizeof out->country);
  std::memcpy(out->region, out->ident, 2);
  out->region[2] = '\0';
  return true;
}

void FreeAirportDetails(AirportRecord* airport) {
  DbFree(airport->runways);
  DbFree(airport->coms);
  airport->runways = nullptr;
  airport->coms = nullptr;
  airport->runway_count = 0;
  airport->com_count = 0;
}

int ParseAirportDetails(std::string_view line, AirportRecord* out) {
  FreeAirportDetails(out);
  out->diagram_extent = 0;
  if (!CompleteRecordLine(line)) return 0;
  std::vector<ItemSlot> runway_items(BoundedCount(line, "RNWS="));
  std::vector<ItemSlot> com_items(BoundedCount(line, "COMS="));
  FindItems(line, "RNW", &runway_items);
  FindItems(line, "COM", &com_items);

  size_t runways = 0, coms = 0;
  for (const ItemSlot& s : runway_items) runways += s.valid;
  for (const ItemSlot& s : com_items) coms += s.valid;
  if (runways > 0) {
    out->runways = static_cast<RunwayRecord*>(DbAllocZero(runways * sizeof(RunwayRecord)));
    if (out->runways == nullptr) return -1;
  }
  if (coms > 0) {
    out->coms = static_cast<ComRecord*>(DbAllocZero(coms * sizeof(ComRecord)));
    if (out->coms == nullptr) {
      FreeAirportDetails(out);
      return -1;
    }
  }

  double extent = 0;
  int32_t n = 0;
  for (const ItemSlot& s : runway_items) {
    if (!s.valid) continue;
    RunwayRecord* rwy = &out->runways[n];
    if (!ReadRunwayItem(s.value, *out, rwy)) {
      std::memset(rwy, 0, sizeof *rwy);
      continue;
    }
    double m = RunwayMaxOffset(*rwy);
    if (m > extent) extent = m;
    ++n;
  }
  out->runway_count = n;
  out->diagram_extent = 2.0 * extent;
  SortRunwaysLongestFirst(out->runways, n);

  int32_t m = 0;
  for (const ItemSlot& s : com_items) {
    if (!s.valid) continue;
    ReadFieldInt(s.value, "TYPE=", &out->coms[m].type, '{', '}');
    ReadFieldInt(s.value, "FREQ=", &out->coms[m].frequency, '{', '}');
    ++m;
  }
  out->com_count = m;
  return 1;
}
