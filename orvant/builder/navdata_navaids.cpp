// VORs and NDBs from nav.dat, intersections from fix.dat.
#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "builder/navdata_fields.h"
#include "builder/navdata_readers.h"
#include "builder/record_text.h"
#include "core/sphere_math.h"
#include "navdb/records.h"
#include "navdb/text_lines.h"
#include "navdb/variation.h"

namespace {

// Row codes in a row's first field. Only 2 and 3 become records; 12 and 13 are only gathered so
// that a VOR with no DME in its name can still be marked as having one.
constexpr int kRowNdb = 2;
constexpr int kRowVor = 3;
constexpr int kRowDmeWithVor = 12;
constexpr int kRowDme = 13;
// ILS localisers (4, 5), glide slopes (6), markers (7..9), approach path points (14..16).
bool NavaidRowNotUsed(int64_t code) { return (code >= 4 && code <= 9) || (code >= 14 && code <= 16); }

// Intersections: a named waypoint of the scenery's waypoint types, on no airway the files tell of.
constexpr int kNamedWaypointType = 1;
constexpr int kNoRoutes = 0;

// Ranges in Hz, checked against the file's units by dividing: VORs 10800..11795 (10 kHz steps,
// 113.90 MHz stands as 11390), NDBs 100..1750 kHz.
constexpr uint32_t kMinVorHz = 108000000, kMaxVorHz = 117950000;
constexpr int64_t kHzPerKhz = 1000;        // NDB frequencies: kHz
constexpr int64_t kHzPerVorStep = 10000;   // VOR frequencies: 10 kHz steps
constexpr uint32_t kMinNdbHz = 100000, kMaxNdbHz = 1750000;
constexpr double kMinElevationFt = -1500.0, kMaxElevationFt = 30000.0;

// A navaid row: type, latitude, longitude, elevation (ft), frequency, range (NM), variation,
// ident, then (1150) terminal area and region, then the name.
struct NavaidRow {
  double lat, lon, elevation_ft, variation;
  int64_t frequency, range;
  char ident[kIdentText];
  char region[kIdentText];   // empty when the file has none
  char airport[kIdentText];  // "0" when none
  std::string_view name;
};

// false (and the line counted) when the row cannot be taken.
bool ParseNavaidRow(const NavdataFields& f, bool with_regions, const NavdataRead& read,
                    NavaidRow* r) {
  // A 1150 row has terminal area and region before the name, so its name starts two fields later.
  // A row with fewer fields than that is counted as damaged.
  const int name_at = with_regions ? 10 : 8;
  if (f.count < name_at) {
    Skip(read, kSkipDamagedLine);
    return false;
  }
  // The parses stop at the first field that is not a number; whatever they already put into *r is
  // dropped with the row.
  if (!ParseNavdataDouble(f.field[1], &r->lat) || !ParseNavdataDouble(f.field[2], &r->lon) ||
      !ParseNavdataDouble(f.field[3], &r->elevation_ft) ||
      !ParseNavdataInt(f.field[4], &r->frequency) || !ParseNavdataInt(f.field[5], &r->range) ||
      !ParseNavdataDouble(f.field[6], &r->variation)) {
    Skip(read, kSkipDamagedLine);
    return false;
  }
  // A variation is accepted from -180 to 360; the range only has to be non-negative.
  if (!NavdataPositionValid(r->lat, r->lon) || r->elevation_ft < kMinElevationFt ||
      r->elevation_ft > kMaxElevationFt || r->range < 0 || r->variation < -180 ||
      r->variation > 360) {
    Skip(read, kSkipOutOfRange);
    return false;
  }
  if (!NavdataIdent(f.field[7], r->ident)) {
    Skip(read, kSkipUnusableIdent);
    return false;
  }
  // Set on every row: the caller's NavaidRow is not initialised, and an 810 row leaves these
  // defaults.
  r->region[0] = '\0';
  std::strcpy(r->airport, "0");
  if (with_regions) {
    char text[kIdentText];
    // "ENRT" or an unusable ident keeps the airport at "0".
    if (f.field[8] != "ENRT" && NavdataIdent(f.field[8], text)) std::strcpy(r->airport, text);
    if (NavdataIdent(f.field[9], text)) std::strcpy(r->region, text);
  }
  // A view into the current line, valid only until the next line is read.
  r->name = RestFrom(f, name_at);
  return true;
}

// Room for a name that keeps the line within the loader's line length.
size_t NameRoom(size_t used) { return used < kRecordLineMax ? kRecordLineMax - used : 0; }

// The station class the VOR page shows from the service range: terminal, low, high.
VorClassCode VorClassOf(int64_t range_nm) {
  // 25 NM or less is terminal, 26..40 is low, and anything above 40 is high.
  return range_nm <= 25 ? kVorClassTerminal : range_nm <= 40 ? kVorClassLow : kVorClassHigh;
}
// The NDB type of the scenery (not shown): compass locator, MH, H, HH by range.
int NdbTypeOf(int64_t range_nm) {
  // 15 NM gives 0, 16..25 gives 1, 26..50 gives 2, and more gives 3.
  return range_nm <= 15 ? 0 : range_nm <= 25 ? 1 : range_nm <= 50 ? 2 : 3;
}

// A VOR held until every DME is known. name owns a copy because row.name points into the line
// buffer, which the next line replaces.
struct PendingVor {
  NavaidRow row;
  std::string name;
  bool dme;
};
struct Dme {
  std::string ident;
  int64_t frequency;
  double lat, lon;
};

// Only ASCII letters are upper-cased, so "Vortac" or "vor-dme" still match.
bool NameSaysDme(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return upper.find("DME") != std::string::npos || upper.find("VORTAC") != std::string::npos;
}

void WriteNdb(const NavaidRow& r, const NavdataRead& read, RecordText* text) {
  text->size = 0;
  Put(text, "Lon=[", Fixed{r.lon, 6}, "] Lat=[", Fixed{r.lat, 6}, "] ICAO_ID=[", r.ident,
      "] Type=[", Int{NdbTypeOf(r.range)}, "] REGION_ID=[", r.region, "] APT_ID=[", r.airport,
      "] FREQ=[", Unsigned{static_cast<uint32_t>(r.frequency * kHzPerKhz), 8}, "] ");
  // The 7 keeps room for "NAME=[" and the closing "]".
  const size_t room = NameRoom(text->size + 7);
  Put(text, "NAME=[");
  AppendNavdataName(text, r.name, room);
  Put(text, "]", LineBreak(read.out));
  EmitRecord(read.out, kNdbFile, *text);
  ++read.tally->ndbs;
}

void WriteVor(const PendingVor& v, const NavdataRead& read, RecordText* text) {
  const NavaidRow& r = v.row;
  // Taken from the grid at the station's position, or else from the row itself.
  const double mv = read.variation_from_grid ? VariationAt(r.lon, r.lat) : r.variation;
  text->size = 0;
  // The file's 10 kHz steps become Hz: 11390 is written as 113900000.
  Put(text, "Lon=[", Fixed{r.lon, 6}, "] Lat=[", Fixed{r.lat, 6}, "] FREQ=[",
      Unsigned{static_cast<uint32_t>(r.frequency * kHzPerVorStep), 1}, "] TYPE=[", Int{VorClassOf(r.range)},
      "] ICAO_ID=[", r.ident, "] Alt=[", Fixed{r.elevation_ft * kFeetToMetres, 6}, "] REG_ID=[",
      r.region, "] APT_ID=[", r.airport, "] ");
  RecordText tail;
  Put(&tail, "DME=[", v.dme ? "YES" : "NO", "] MV=[", Fixed{mv, 2}, "]");
  // The tail is built first so that its length is known. The 8 covers "NAME=[" and "] ", so the
  // whole line stays within the loader's limit.
  const size_t room = NameRoom(text->size + 8 + tail.size);
  Put(text, "NAME=[");
  AppendNavdataName(text, v.name, room);
  Put(text, "] ", std::string_view(tail.bytes.get(), tail.size), LineBreak(read.out));
  EmitRecord(read.out, kVorFile, *text);
  ++read.tally->vors;
}

}  // namespace

// On a bad header only the damage flag is set. An unknown version returns before any row is read,
// so nothing of that file is written.
void ReadNavaidData(NavdataLines* lines, const NavdataRead& read, NavdataFileReport* file) {
  if (!ReadNavdataHeader(lines, file)) {
    file->damaged = NavdataDamaged(lines);
    return;
  }
  file->version_known = file->version == 810 || file->version == 1150;
  if (!file->version_known) return;
  const bool with_regions = file->version == 1150;
  RecordText text;
  // VORs wait for the DMEs, which the file lists after them.
  std::vector<PendingVor> vors;
  std::vector<Dme> dmes;
  ForEachNavdataRow(lines, read, file, [&](const NavdataFields& f) {
    int64_t code = 0;
    // A first field that is not a number is counted as damaged, not as an unknown row.
    if (!ParseNavdataInt(f.field[0], &code)) return Skip(read, kSkipDamagedLine);
    if (code == kRowNdb || code == kRowVor || code == kRowDmeWithVor || code == kRowDme) {
      NavaidRow r;
      if (!ParseNavaidRow(f, with_regions, read, &r)) return;
      // Frequencies are checked in the file's units: a number of any size may stand there.
      if (code == kRowNdb) {
        if (r.frequency < kMinNdbHz / kHzPerKhz || r.frequency > kMaxNdbHz / kHzPerKhz)
          return Skip(read, kSkipOutOfRange);
        return WriteNdb(r, read, &text);
      }
      if (code == kRowVor) {
        if (r.frequency < kMinVorHz / kHzPerVorStep || r.frequency > kMaxVorHz / kHzPerVorStep)
          return Skip(read, kSkipOutOfRange);
        // The name's DME check is done now, while the line is still present.
        vors.push_back(PendingVor{r, std::string(r.name), NameSaysDme(r.name)});
        return;
      }
      // Rows 12 and 13 land here, as they are the only codes left.
      dmes.push_back(Dme{r.ident, r.frequency, r.lat, r.lon});
      return Skip(read, kSkipNotUsed);  // a DME is not a record of its own
    }
    if (NavaidRowNotUsed(code)) return Skip(read, kSkipNotUsed);
    Skip(read, kSkipUnknownRow);
  });
  // The DMEs are sorted by ident then frequency, so each VOR finds its candidates with lower_bound
  // and scans only the run of equal keys.
  auto key = [](const Dme& d) { return std::tie(d.ident, d.frequency); };
  std::sort(dmes.begin(), dmes.end(), [&](const Dme& a, const Dme& b) { return key(a) < key(b); });
  for (PendingVor& v : vors) {
    // VORs whose name already says DME skip the search.
    if (!v.dme) {
      Dme probe{v.row.ident, v.row.frequency, 0, 0};
      auto at = std::lower_bound(dmes.begin(), dmes.end(), probe,
                                 [&](const Dme& a, const Dme& b) { return key(a) < key(b); });
      for (; at != dmes.end() && key(*at) == key(probe); ++at) {
        // Longitude differences wrap across the antimeridian. For example, 179.98 and -179.99
        // differ by 359.97, which becomes 0.03 and is within 0.05.
        double dlon = std::abs(at->lon - v.row.lon);
        if (dlon > 180) dlon = 360 - dlon;
        if (std::abs(at->lat - v.row.lat) <= kDmeCoLocatedDeg && dlon <= kDmeCoLocatedDeg) {
          v.dme = true;
          break;
        }
      }
    }
    // By now the line row.name points into is long gone; WriteVor uses the owned copy.
    v.row.name = {};
    WriteVor(v, read, &text);
  }
}

void ReadFixData(NavdataLines* lines, const NavdataRead& read, NavdataFileReport* file) {
  if (!ReadNavdataHeader(lines, file)) {
    file->damaged = NavdataDamaged(lines);
    return;
  }
  // Only versions 600 and 1101 are read; any other version leaves the file unwritten.
  file->version_known = file->version == 600 || file->version == 1101;
  if (!file->version_known) return;
  const bool with_regions = file->version == 1101;
  RecordText text;
  ForEachNavdataRow(lines, read, file, [&](const NavdataFields& f) {
    // Fields are latitude, longitude and ident, then terminal area and region in 1101.
    if (f.count < (with_regions ? 5 : 3)) return Skip(read, kSkipDamagedLine);
    double lat = 0, lon = 0;
    if (!ParseNavdataDouble(f.field[0], &lat) || !ParseNavdataDouble(f.field[1], &lon))
      return Skip(read, kSkipDamagedLine);
    if (!NavdataPositionValid(lat, lon)) return Skip(read, kSkipOutOfRange);
    char ident[kIdentText];
    // The extra ident check applies to intersections only; VOR and NDB idents pass with
    // NavdataIdent alone.
    if (!NavdataIdent(f.field[2], ident) || !PointIdentUsable(ident))
      return Skip(read, kSkipUnusableIdent);
    char region[kIdentText] = "";
    char airport[kIdentText] = "0";
    if (with_regions) {
      char t[kIdentText];
      if (f.field[3] != "ENRT" && NavdataIdent(f.field[3], t)) std::strcpy(airport, t);
      if (NavdataIdent(f.field[4], t)) std::strcpy(region, t);
    }
    text.size = 0;
    Put(&text, "Lon=[", Fixed{lon, 6}, "] Lat=[", Fixed{lat, 6}, "] ICAO_ID=[", ident,
        "] REG_ID=[", region, "] APT_ID=[", airport, "] TYPE=[", Int{kNamedWaypointType}, "] ROUTES=[", Int{kNoRoutes},
        "] SUB_TYPE=[WPT]", LineBreak(read.out));
    // Every intersection gets the same type and route count; the row gives no name, so none is
    // written.
    EmitRecord(read.out, kIntersectionFile, text);
    ++read.tally->intersections;
  });
}
