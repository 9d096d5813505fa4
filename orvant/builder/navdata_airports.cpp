// Airports, runways and frequencies from apt.dat.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "builder/navdata_fields.h"
#include "builder/navdata_readers.h"
#include "builder/record_text.h"
#include "builder/scenery_text.h"
#include "core/sphere_math.h"
#include "navdb/variation.h"

namespace {

constexpr int kRowLandAirport = 1;
constexpr int kRowSeaplaneBase = 16;
constexpr int kRowHeliport = 17;
constexpr int kRowRunway = 100;
constexpr int kRowWaterRunway = 101;
constexpr int kRowHelipad = 102;
constexpr int kRowMetadata = 1302;
// Frequency rows (10 kHz steps; the same plus 1000 in kHz).
constexpr int kRowRecordedWeather = 50, kRowUnicom = 51, kRowClearance = 52, kRowGround = 53,
              kRowTower = 54, kRowApproach = 55;
constexpr int kRowFirstCom = 50, kRowLastCom = 56;              // 10 kHz steps
constexpr int kRowFirstComKhz = 1050, kRowLastComKhz = 1056;    // kHz

// Rows of the format that the navigator does not use: old runways and taxiways, viewpoints,
// start positions, beacons, windsocks, signs, lighting objects, taxiways and their lines,
// boundaries, the taxi network, truck routes, flows and the other metadata.
bool RowNotUsed(int code) {
  return code == 10 || code == 14 || code == 15 || (code >= 18 && code <= 21) ||
         (code >= 110 && code <= 116) || code == 120 || code == 130 || code == 1000 ||
         (code >= 1001 && code <= 1004) || code == 1100 || code == 1101 ||
         (code >= 1200 && code <= 1204) || code == 1300 || code == 1301;
}

// Hard surfaces: asphalt (1, 20..38) and concrete (2, 50..57).
bool HardSurface(int64_t code) {
  return code == 1 || code == 2 || (code >= 20 && code <= 38) || (code >= 50 && code <= 57);
}

constexpr double kMinElevationFt = -1500.0, kMaxElevationFt = 30000.0;
// Light flags of a runway as the scenery keeps them, and the pattern flags (none in the files).
constexpr int64_t kEdgeLightsMask = 3;
constexpr int kCentreLightsBit = 4;
constexpr int kNoPatternFlags = 0;
constexpr double kMaxRunwayWidthM = 1000.0;
constexpr uint32_t kMinComHz = 100000000, kMaxComHz = 140000000;
// Line 2 of an airport is read up to about a megabyte: items beyond this are left out.
constexpr size_t kAirportLine2Room = 1000000;

// Frequency types of the database (the APT pages' labels).
enum ComType : int {
  kComAtis = 1, kComUnicom = 3, kComCtaf = 4, kComGround = 5, kComTower = 6, kComClearance = 7,
  kComApproach = 8, kComDeparture = 9, kComAsos = 12, kComAwos = 13,
};

int ComTypeOf(int row, std::string_view name) {
  switch (row) {
    case kRowRecordedWeather: {
      std::string upper(name);
      for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
      if (upper.find("ASOS") != std::string::npos) return kComAsos;
      if (upper.find("AWOS") != std::string::npos) return kComAwos;
      return kComAtis;
    }
    case kRowUnicom: {
      std::string upper(name);
      for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
      return upper.find("CTAF") != std::string::npos ? kComCtaf : kComUnicom;
    }
    case kRowClearance: return kComClearance;
    case kRowGround: return kComGround;
    case kRowTower: return kComTower;
    case kRowApproach: return kComApproach;
    default: return kComDeparture;
  }
}

constexpr double kDeg = 0.017453292519943295;

// Great-circle distance (km) on the navigator's sphere, and the initial bearing and midpoint.
double DistanceKm(double lat1, double lon1, double lat2, double lon2) {
  double p1 = lat1 * kDeg, p2 = lat2 * kDeg, dl = (lon2 - lon1) * kDeg;
  double a = std::sin((p2 - p1) / 2), b = std::sin(dl / 2);
  double h = a * a + std::cos(p1) * std::cos(p2) * b * b;
  return 2 * kEarthRadiusKm * std::asin(std::sqrt(std::min(1.0, h)));
}
double BearingDeg(double lat1, double lon1, double lat2, double lon2) {
  double p1 = lat1 * kDeg, p2 = lat2 * kDeg, dl = (lon2 - lon1) * kDeg;
  double y = std::sin(dl) * std::cos(p2);
  double x = std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl);
  double b = std::atan2(y, x) / kDeg;
  return b < 0 ? b + 360.0 : b;
}
void Midpoint(double lat1, double lon1, double lat2, double lon2, double* lat, double* lon) {
  double p1 = lat1 * kDeg, p2 = lat2 * kDeg, l1 = lon1 * kDeg, dl = (lon2 - lon1) * kDeg;
  double bx = std::cos(p2) * std::cos(dl), by = std::cos(p2) * std::sin(dl);
  double pm = std::atan2(std::sin(p1) + std::sin(p2),
                         std::sqrt((std::cos(p1) + bx) * (std::cos(p1) + bx) + by * by));
  double lm = l1 + std::atan2(by, std::cos(p1) + bx);
  *lat = pm / kDeg;
  *lon = std::remainder(lm / kDeg, 360.0);
  if (*lon == -180.0) *lon = 180.0;
}

// A runway end's number and letter: "09L" → 9 and 1 (L), "27R" → 27, 2 (R), "18C" → 18, 3 (C);
// an end without a number gives 0.
void RunwayEndName(std::string_view name, int* number, int* designator) {
  int n = 0;
  size_t i = 0;
  while (i < name.size() && i < 2 && name[i] >= '0' && name[i] <= '9') n = n * 10 + (name[i++] - '0');
  *number = n;
  *designator = 0;
  if (i < name.size()) {
    switch (name[i]) {
      case 'L': case 'l': *designator = 1; break;
      case 'R': case 'r': *designator = 2; break;
      case 'C': case 'c': *designator = 3; break;
      default: break;
    }
  }
}

// The box around an airport's runway ends, with longitudes kept beside the first one so that an
// airport on the 180th meridian gets its middle there and not on the far side of the earth.
struct PositionBox {
  bool any = false;
  double ref_lon = 0;
  double lat_min = 0, lat_max = 0, lon_min = 0, lon_max = 0;
  void Add(double lat, double lon) {
    if (!any) {
      any = true;
      ref_lon = lon;
      lat_min = lat_max = lat;
      lon_min = lon_max = lon;
      return;
    }
    if (lon - ref_lon > 180) lon -= 360;
    if (lon - ref_lon < -180) lon += 360;
    lat_min = std::min(lat_min, lat);
    lat_max = std::max(lat_max, lat);
    lon_min = std::min(lon_min, lon);
    lon_max = std::max(lon_max, lon);
  }
  void Middle(double* lat, double* lon) const {
    *lat = (lat_min + lat_max) / 2;
    double l = (lon_min + lon_max) / 2;
    if (l > 180) l -= 360;
    if (l < -180) l += 360;
    *lon = l;
  }
};

struct AirportBuild {
  bool open = false;
  char ident[kIdentText] = {};
  double elevation_m = 0;
  std::string name, city, country;
  bool datum_lat_given = false, datum_lon_given = false;
  double datum_lat = 0, datum_lon = 0;
  PositionBox box;
  RecordText items;  // runway and COM items of line 2
  int runways = 0, coms = 0;
};

void StartAirport(AirportBuild* a) {
  a->open = true;
  a->name.clear();
  a->city.clear();
  a->country.clear();
  a->datum_lat_given = a->datum_lon_given = false;
  a->box = PositionBox{};
  a->items.size = 0;
  a->runways = a->coms = 0;
}

void FinishAirport(AirportBuild* a, const NavdataRead& read, RecordText* text) {
  if (!a->open) return;
  a->open = false;
  double lat = 0, lon = 0;
  if (a->datum_lat_given && a->datum_lon_given && NavdataPositionValid(a->datum_lat, a->datum_lon)) {
    lat = a->datum_lat;
    lon = a->datum_lon;
  } else if (a->box.any) {
    a->box.Middle(&lat, &lon);
  } else {
    Skip(read, kSkipNoPosition);
    return;
  }
  const std::string_view eol = LineBreak(read.out);
  const double mv = read.variation_from_grid ? VariationAt(lon, lat) : 0.0;
  text->size = 0;
  Put(text, "Lon=[", Fixed{lon, 6}, "] Lat=[", Fixed{lat, 6}, "] Alt=[", Fixed{a->elevation_m, 6},
      "] ICAO_ID=[", a->ident, "] NAME=[");
  AppendNavdataName(text, a->name, kMaxSceneryName);
  Put(text, "] CITY=[");
  AppendNavdataName(text, a->city, kMaxSceneryName);
  Put(text, "] COUNTRY=[");
  AppendNavdataName(text, a->country, kMaxSceneryName);
  Put(text, "] MV=[", Fixed{mv, 2}, "]", eol);
  if (a->items.size > 0) Put(text, std::string_view(a->items.bytes.get(), a->items.size));
  Put(text, "RNWS=[", Int{a->runways}, "] COMS=[", Int{a->coms}, "]", eol);
  EmitRecord(read.out, kAirportFile, *text);
  ++read.tally->airports;
  read.tally->runways += static_cast<uint32_t>(a->runways);
  read.tally->coms += static_cast<uint32_t>(a->coms);
}

// Row 100: width, surface, shoulder, smoothness, centre lights, edge lights, signs, then per end
// its name, latitude, longitude, displaced threshold, overrun, markings, approach lights,
// touchdown lights and end lights.
constexpr int kRunwayFields = 26;
constexpr int kEndFields = 9;

void ReadRunway(const NavdataFields& f, AirportBuild* a, const NavdataRead& read) {
  if (f.count < kRunwayFields) return Skip(read, kSkipDamagedLine);
  double width = 0, lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
  int64_t surface = 0, centre_lights = 0, edge_lights = 0;
  if (!ParseNavdataDouble(f.field[1], &width) || !ParseNavdataInt(f.field[2], &surface) ||
      !ParseNavdataInt(f.field[5], &centre_lights) || !ParseNavdataInt(f.field[6], &edge_lights) ||
      !ParseNavdataDouble(f.field[9], &lat1) || !ParseNavdataDouble(f.field[10], &lon1) ||
      !ParseNavdataDouble(f.field[9 + kEndFields], &lat2) ||
      !ParseNavdataDouble(f.field[10 + kEndFields], &lon2))
    return Skip(read, kSkipDamagedLine);
  if (!NavdataPositionValid(lat1, lon1) || !NavdataPositionValid(lat2, lon2) || width < 0 ||
      width > kMaxRunwayWidthM)
    return Skip(read, kSkipOutOfRange);
  a->box.Add(lat1, lon1);
  a->box.Add(lat2, lon2);
  if (!HardSurface(surface)) return;
  if (a->items.size > kAirportLine2Room) return Skip(read, kSkipOutOfRange);
  int pn = 0, pd = 0, sn = 0, sd = 0;
  RunwayEndName(f.field[8], &pn, &pd);
  RunwayEndName(f.field[8 + kEndFields], &sn, &sd);
  double clat = 0, clon = 0;
  Midpoint(lat1, lon1, lat2, lon2, &clat, &clon);
  const double length_m = DistanceKm(lat1, lon1, lat2, lon2) * 1000.0;
  const double heading = BearingDeg(clat, clon, lat2, lon2);
  // Light flags as the scenery keeps them: edge light intensity in the low two bits, centre-line
  // lights in bit 2.
  const int lights = static_cast<int>(std::clamp<int64_t>(edge_lights, 0, kEdgeLightsMask)) |
                     (centre_lights != 0 ? kCentreLightsBit : 0);
  Put(&a->items, "RNW", Int{++a->runways}, "=[SRF={HRD} rLat={", Fixed{clat, 6}, "} rLon={",
      Fixed{clon, 6}, "} PN={", Int{pn}, "} PD={", Int{pd}, "} SN={", Int{sn}, "} SD={", Int{sd},
      "} LEN={", Fixed{length_m, 6}, "} WID={", Fixed{width, 6}, "} HDG={", Fixed{heading, 6},
      "} PF={", Int{kNoPatternFlags}, "} LF={", Int{lights}, "}] ");
}

void ReadCom(int row, const NavdataFields& f, AirportBuild* a, const NavdataRead& read) {
  int64_t value = 0;
  if (f.count < 2 || !ParseNavdataInt(f.field[1], &value)) return Skip(read, kSkipDamagedLine);
  const bool khz = row >= kRowFirstComKhz;
  const int64_t unit = khz ? 1000 : 10000;
  // Checked before it is multiplied: a number of any size may stand in the file.
  if (value < kMinComHz / unit || value > kMaxComHz / unit) return Skip(read, kSkipOutOfRange);
  const int64_t hz = value * unit;
  if (a->items.size > kAirportLine2Room) return Skip(read, kSkipOutOfRange);
  const int type = ComTypeOf(khz ? row - 1000 : row, RestFrom(f, 2));
  Put(&a->items, "COM", Int{++a->coms}, "=[TYPE={", Int{type}, "} FREQ={",
      Unsigned{static_cast<uint32_t>(hz), 1}, "}] ");
}

void ReadMetadata(const NavdataFields& f, AirportBuild* a, const NavdataRead& read) {
  if (f.count < 2) return Skip(read, kSkipDamagedLine);
  std::string_view key = f.field[1];
  std::string_view value = RestFrom(f, 2);
  double v = 0;
  if (key == "city") {
    a->city.assign(value);
  } else if (key == "country") {
    a->country.assign(value);
  } else if (key == "datum_lat" || key == "datum_lon") {
    if (value.empty()) return;  // given without a value: as if not given
    if (!ParseNavdataDouble(value, &v)) return Skip(read, kSkipDamagedLine);
    if (key == "datum_lat") {
      a->datum_lat = v;
      a->datum_lat_given = true;
    } else {
      a->datum_lon = v;
      a->datum_lon_given = true;
    }
  }
}

bool AirportVersionKnown(int32_t v) { return v == 850 || v == 1000 || v == 1100; }

}  // namespace

void ReadAirportData(NavdataLines* lines, const NavdataRead& read, NavdataFileReport* file) {
  if (!ReadNavdataHeader(lines, file)) {
    file->damaged = NavdataDamaged(lines);
    return;
  }
  file->version_known = AirportVersionKnown(file->version);
  if (!file->version_known) return;
  AirportBuild a;
  RecordText text;
  bool skipping_airport = false;  // rows of an airport that was not taken
  ForEachNavdataRow(lines, read, file, [&](const NavdataFields& f) {
    int64_t code = 0;
    if (!ParseNavdataInt(f.field[0], &code)) return Skip(read, kSkipDamagedLine);
    if (code == kRowLandAirport || code == kRowSeaplaneBase || code == kRowHeliport) {
      FinishAirport(&a, read, &text);
      skipping_airport = true;
      double elev = 0;
      if (f.count < 5 || !ParseNavdataDouble(f.field[1], &elev)) return Skip(read, kSkipDamagedLine);
      if (elev < kMinElevationFt || elev > kMaxElevationFt) return Skip(read, kSkipOutOfRange);
      char ident[kIdentText];
      if (!NavdataIdent(f.field[4], ident)) return Skip(read, kSkipUnusableIdent);
      StartAirport(&a);
      skipping_airport = false;
      std::memcpy(a.ident, ident, sizeof ident);
      a.elevation_m = elev * kFeetToMetres;
      a.name.assign(RestFrom(f, 5));
      return;
    }
    const int row = static_cast<int>(code);
    if (code == kRowRunway || code == kRowWaterRunway || code == kRowHelipad ||
        code == kRowMetadata || (code >= kRowFirstCom && code <= kRowLastCom) ||
        (code >= kRowFirstComKhz && code <= kRowLastComKhz)) {
      if (!a.open) {
        if (!skipping_airport) Skip(read, kSkipDamagedLine);  // before any airport
        return;
      }
      if (code == kRowRunway) return ReadRunway(f, &a, read);
      if (code == kRowMetadata) return ReadMetadata(f, &a, read);
      if (code == kRowWaterRunway || code == kRowHelipad) {
        // Water runway: width, buoys, then name, latitude, longitude per end; helipad: name,
        // latitude, longitude, ...
        const int lat_at = code == kRowWaterRunway ? 4 : 2;
        double lat = 0, lon = 0;
        if (f.count <= lat_at + 1 || !ParseNavdataDouble(f.field[lat_at], &lat) ||
            !ParseNavdataDouble(f.field[lat_at + 1], &lon))
          return Skip(read, kSkipDamagedLine);
        if (!NavdataPositionValid(lat, lon)) return Skip(read, kSkipOutOfRange);
        a.box.Add(lat, lon);
        return;
      }
      return ReadCom(row, f, &a, read);
    }
    if (RowNotUsed(row) && code == row) return Skip(read, kSkipNotUsed);
    Skip(read, kSkipUnknownRow);
  });
  FinishAirport(&a, read, &text);
}
