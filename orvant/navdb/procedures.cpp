/*
 * Reads SID and STAR data from an airport's INI-style procedure file through
 * plat::ReadProfileString. The results go into the airport record's sid_names or star_names list
 * and into two module-level point arrays. A Kind bundles the section formats, the list member and
 * the point array, so each helper serves SIDs and STARs alike. Each step (LoadNames, Select,
 * LoadPoints) starts from a fresh empty list made by FreshList and appends what it reads.
 * LoadPoints also rewrites the matching point array.
 */
#include "navdb/procedures.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "navdb/database.h"
#include "navdb/database_files.h"
#include "navdb/field_reader.h"
#include "navdb/record_lines.h"
#include "navdb/runway_geometry.h"
#include "platform/platform.h"

namespace {

// Size of every value buffer handed to ReadProfileString; the runway text buffer in Select adds
// two bytes for the "RW" prefix.
constexpr uint32_t kValueCap = 260;
// Upper bound on a section count, so a damaged Count cannot make the section loops run for long.
constexpr int32_t kMostSections = 1000;

struct PointArray {
  Waypoint points[kProcedurePointMax];
  int32_t count;
};
// SidPoint and StarPoint hand out pointers into these arrays, so the next load of the same kind
// overwrites what earlier pointers see.
PointArray g_sid_points;   // worker thread
PointArray g_star_points;  // worker thread

// Which procedures a call works on.
struct Kind {
  const char* count_section;  // "%s_SIDS" / "%s_STARS"
  const char* section;        // "%s_SID_%03d" / "%s_STAR_%03d"
  // Pointer to member: selects sid_names or star_names of whichever airport is passed.
  NameList* AirportRecord::*list;
  PointArray* points;
};
const Kind kSid = {"%s_SIDS", "%s_SID_%03d", &AirportRecord::sid_names, &g_sid_points};
const Kind kStar = {"%s_STARS", "%s_STAR_%03d", &AirportRecord::star_names, &g_star_points};

// Reads one key; false when it is missing (the "NULL" default came back).
bool ReadKey(const char* file, const char* section, const char* key, char* value) {
  // A key whose stored value is the text "NULL" reads as missing.
  plat::ReadProfileString(section, key, "NULL", value, kValueCap, file);
  return std::strcmp(value, "NULL") != 0;
}

// The number of sections from "Count", or -1 when it is missing.
int32_t SectionCount(const char* file, const AirportRecord* a, const Kind& kind) {
  char section[64], value[kValueCap];
  std::snprintf(section, sizeof section, kind.count_section, a->ident);
  if (!ReadKey(file, section, "Count", value)) return -1;
  // A negative count becomes 0 and one of 5000 becomes kMostSections; only a missing key gives -1.
  int32_t n = TruncateToInt32(ParseDecimal(value));
  return std::clamp(n, 0, kMostSections);
}

void SectionName(const AirportRecord* a, const Kind& kind, int32_t i, char* out, size_t cap) {
  // For ident "EDDF", SIDs and i = 7 this gives "EDDF_SID_007".
  std::snprintf(out, cap, kind.section, a->ident, static_cast<int>(i));
}

// Zero-filled, so count is 0 and the list exists but is empty.
NameList* EmptyList() { return static_cast<NameList*>(DbAllocZero(sizeof(NameList))); }

// Replaces one of the airport's lists by a new empty list.
NameList*& FreshList(AirportRecord* a, const Kind& kind) {
  // A reference to the record's own member, so NameListAppend through it updates the airport
  // itself.
  NameList*& list = a->*kind.list;
  FreeNameList(list);
  list = EmptyList();
  return list;
}

bool Contains(const NameList* list, const char* text) {
  for (int32_t i = 0; list && i < list->count; ++i) {
    if (std::strcmp(list->items[i], text) == 0) return true;
  }
  return false;
}

void SortList(NameList* list) {
  if (list == nullptr || list->count < 2) return;
  std::sort(list->items, list->items + list->count,
            [](const char* x, const char* y) { return std::strcmp(x, y) < 0; });
}

void LoadNames(AirportRecord* a, const Kind& kind, const char* file) {
  NameList*& list = a->*kind.list;
  // Without a file n is -1, the loop is skipped and the list stays empty.
  int32_t n = file ? SectionCount(file, a, kind) : -1;
  for (int32_t i = 0; i < n; ++i) {
    char section[64], id[kValueCap];
    SectionName(a, kind, i, section, sizeof section);
    if (!ReadKey(file, section, "Id", id)) continue;
    // Several sections share an Id when a procedure serves several runways; only the first is
    // listed.
    if (!Contains(list, id)) NameListAppend(&list, id);
  }
  SortList(list);
}

void Select(AirportRecord* a, const Kind& kind, const char* name) {
  if (a == nullptr || name == nullptr) return;
  NameList*& list = FreshList(a, kind);
  char file[plat::kMaxPath];
  // The list is already emptied here, so a missing file path leaves an empty list.
  if (!ProcedureFilePath(a, file, sizeof file)) return;
  int32_t n = SectionCount(file, a, kind);
  for (int32_t i = 0; i < n; ++i) {
    char section[64], id[kValueCap], rnw[kValueCap];
    SectionName(a, kind, i, section, sizeof section);
    if (!ReadKey(file, section, "Id", id) || std::strcmp(id, name) != 0) continue;
    ReadKey(file, section, "RNW", rnw);  // a missing RNW stays "NULL": RWNULL
    char text[kValueCap + 2];
    // An RNW of "9L" gives "RW9L".
    std::snprintf(text, sizeof text, "RW%s", rnw);
    NameListAppend(&list, text);
  }
  SortList(list);
}

// The runway point of a STAR for a runway text such as "27" or "9L"; false when no runway
// direction of the airport is written that way.
bool RunwayPoint(const AirportRecord* a, const char* runway, Waypoint* out) {
  // The threshold positions read below are valid only after the geometry has been worked out.
  EnsureRunwayGeometry(a);
  for (int32_t r = 0; r < a->runway_count; ++r) {
    const RunwayRecord& rwy = a->runways[r];
    for (int side = 0; side < 2; ++side) {
      uint8_t number = side == 0 ? rwy.primary_number : rwy.secondary_number;
      uint8_t designator = side == 0 ? rwy.primary_designator : rwy.secondary_designator;
      char text[16];
      // The number is unpadded to match texts such as "9L", while the ident below uses %02d and
      // gives "RW09L".
      std::snprintf(text, sizeof text, "%d%s", number, DesignatorLetter(designator));
      if (std::strcmp(text, runway) != 0) continue;
      std::memset(out, 0, sizeof *out);
      char ident[16];
      std::snprintf(ident, sizeof ident, "RW%02d%s", number, DesignatorLetter(designator));
      std::memcpy(out->ident, ident, kIdentSize - 1);
      out->ident[kIdentSize - 1] = '\0';
      out->lat = side == 0 ? rwy.end_lat : rwy.far_lat;
      out->lon = side == 0 ? rwy.end_lon : rwy.far_lon;
      return true;
    }
  }
  return false;
}

void LoadPoints(AirportRecord* a, const Kind& kind, const char* name, const char* runway,
                bool with_runway_point) {
  if (a == nullptr || name == nullptr || runway == nullptr) return;
  NameList*& list = FreshList(a, kind);
  // A load that finds no section leaves no points: the array always matches the list.
  PointArray* points = kind.points;
  std::memset(points, 0, sizeof *points);
  char file[plat::kMaxPath];
  if (!ProcedureFilePath(a, file, sizeof file)) return;
  int32_t n = SectionCount(file, a, kind);
  char section[64];
  bool found = false;
  // The loop stops at the first match and leaves its name in section, which the Point keys are
  // then read from.
  for (int32_t i = 0; i < n && !found; ++i) {
    char id[kValueCap], rnw[kValueCap];
    SectionName(a, kind, i, section, sizeof section);
    // RNW is read only when the Id matches.
    found = ReadKey(file, section, "Id", id) && std::strcmp(id, name) == 0 &&
            ReadKey(file, section, "RNW", rnw) && std::strcmp(rnw, runway) == 0;
  }
  if (!found) return;

  Waypoint runway_point;
  bool have_runway = with_runway_point && RunwayPoint(a, runway, &runway_point);
  // One slot is held back so the runway point always fits at the end.
  int32_t room = kProcedurePointMax - (have_runway ? 1 : 0);
  // Keys Point00 to Point99 are read in order; the first missing key ends the list, while an
  // unreadable value is only skipped.
  for (int k = 0; k < 100 && points->count < room; ++k) {
    char key[16], value[kValueCap];
    std::snprintf(key, sizeof key, "Point%02d", k);
    if (!ReadKey(file, section, key, value)) break;
    char point_name[kValueCap];
    double lat = 0, lon = 0;
    if (!ReadFieldText(value, "Name=", point_name, sizeof point_name) ||
        !ReadFieldDouble(value, "Lat=", &lat) || !ReadFieldDouble(value, "Lon=", &lon) ||
        !ValidPosition(lat, lon)) {
      continue;
    }
    Waypoint* p = &points->points[points->count++];
    // The ident keeps at most five characters; the list gets the full name.
    std::snprintf(p->ident, sizeof p->ident, "%.5s", point_name);
    p->lat = lat;
    p->lon = lon;
    NameListAppend(&list, point_name);
  }
  if (have_runway) points->points[points->count++] = runway_point;
}

}  // namespace

bool ProcedureFilePath(const AirportRecord* airport, char* out, size_t cap) {
  if (out == nullptr || cap == 0) return false;
  out[0] = '\0';
  // The file name needs the first two characters of the ident.
  if (airport == nullptr || airport->ident[0] == '\0' || airport->ident[1] == '\0') return false;
  char name[64];
  // Ident "EDDF" gives "SID_STAR\ORV_sid_star_ED.dat" relative to the data folder.
  std::snprintf(name, sizeof name, "SID_STAR\\ORV_sid_star_%c%c.dat", airport->ident[0],
                airport->ident[1]);
  return DataFilePath(name, out, cap);
}

void LoadProcedureNames(AirportRecord* airport) {
  if (airport == nullptr) return;
  // A reload happens only when a list is missing; ResetProcedureNames clears both to force one.
  if (airport->sid_names != nullptr && airport->star_names != nullptr) return;
  // Both lists are replaced, so when only one existed it does not keep runway or point texts.
  FreshList(airport, kSid);
  FreshList(airport, kStar);
  char file[plat::kMaxPath];
  bool have_file = ProcedureFilePath(airport, file, sizeof file);
  LoadNames(airport, kSid, have_file ? file : nullptr);
  LoadNames(airport, kStar, have_file ? file : nullptr);
}

void SelectSid(AirportRecord* airport, const char* name) { Select(airport, kSid, name); }
void SelectStar(AirportRecord* airport, const char* name) { Select(airport, kStar, name); }

void LoadSidPoints(AirportRecord* airport, const char* name, const char* runway) {
  LoadPoints(airport, kSid, name, runway, false);
}

void LoadStarPoints(AirportRecord* airport, const char* name, const char* runway) {
  LoadPoints(airport, kStar, name, runway, true);
}

// Negative k or k beyond the loaded count gives nullptr.
Waypoint* SidPoint(int32_t k) {
  return k >= 0 && k < g_sid_points.count ? &g_sid_points.points[k] : nullptr;
}
Waypoint* StarPoint(int32_t k) {
  return k >= 0 && k < g_star_points.count ? &g_star_points.points[k] : nullptr;
}
int32_t SidPointCount() { return g_sid_points.count; }
int32_t StarPointCount() { return g_star_points.count; }

void ResetProcedureNames(AirportRecord* airport) {
  if (airport == nullptr) return;
  FreeNameList(airport->sid_names);
  FreeNameList(airport->star_names);
  // Nulling both lists makes LoadProcedureNames' early return fail, so the names are read again.
  airport->sid_names = nullptr;
  airport->star_names = nullptr;
  LoadProcedureNames(airport);
}
