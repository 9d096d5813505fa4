// Reading and writing fpls.dat.
#include "guidance/plan_file.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "core/page_services.h"
#include "core/sphere_math.h"
#include "guidance/flight_plan.h"
#include "navdb/database.h"
#include "navdb/database_files.h"
#include "navdb/field_reader.h"
#include "navdb/ident_map.h"
#include "navdb/packed_ident.h"
#include "platform/platform.h"
#include "platform/profile_file.h"

namespace {

constexpr uint32_t kValueRoom = 259;
constexpr const char* kAbsent = "NULL";

// The record of a kind (0..4) behind a global index, or nullptr when the index is of another
// kind. Kind 4 takes supplementals and user waypoints alike.
const Waypoint* RecordOfKind(GlobalIndex global, int32_t kind) {
  int32_t local = 0;
  bool of_kind = false;
  switch (kind) {
    case kNdb: of_kind = IsNdbIndex(global, &local); break;
    case kVor: of_kind = IsVorIndex(global, &local); break;
    case kAirport: of_kind = IsAirportIndex(global, &local); break;
    case kIntersection: of_kind = IsIntersectionIndex(global, &local); break;
    case kSupplemental: of_kind = IsSupIndex(global, &local); break;
    default: return nullptr;
  }
  return of_kind ? RecordAtGlobal(global) : nullptr;
}

// What became of one point value.
enum PointLookup : int {
  kPointFound = 0,
  kPointDamaged = 1,   // a field missing or out of range: the plan is emptied
  kPointNotFound = 2,  // sound, but no record of its kind and ident near it: left out
};

// A point saved against another database (the scenery's, or an older navigation data cycle)
// finds its record when one of the same kind and ident lies this close; the exact position is
// preferred.
constexpr double kPointMovedKm = 1.852;

// One point value to an entry.
PointLookup ResolvePoint(std::string_view value, FlightPlanEntry* out) {
  int32_t type = -1;
  double lon = 0, lat = 0;
  char ident[32] = {};
  if (!ReadFieldInt(value, "TYPE=", &type) || !ReadFieldDouble(value, "Lon=", &lon) ||
      !ReadFieldDouble(value, "Lat=", &lat) ||
      !ReadFieldText(value, "ICAO_ID=", ident, sizeof ident))
    return kPointDamaged;
  if (type < kEntryNdb || type > kEntrySupplemental) return kPointDamaged;
  size_t len = std::strlen(ident);
  if (len == 0 || len >= kIdentSize) return kPointDamaged;  // a longer ident would match a cut one
  IdentList list = IdentMapFind(PackedIdent(ident));
  const Waypoint* nearest = nullptr;
  double nearest_km = kPointMovedKm;
  for (int32_t i = 0; i < list.count; ++i) {
    const Waypoint* w = RecordOfKind(list.items[i], type);
    if (w == nullptr || w->ident[0] == '\0') continue;
    if (w->lat == lat && w->lon == lon) {
      nearest = w;
      break;
    }
    double km = GreatCircleDistanceKm(lat, lon, w->lat, w->lon);
    if (km <= nearest_km) {
      nearest_km = km;
      nearest = w;
    }
  }
  if (nearest == nullptr) return kPointNotFound;
  std::memset(out, 0, sizeof *out);
  out->type = static_cast<PlanEntryType>(type);  // kEntryNdb .. kEntrySupplemental, checked above
  out->waypoint = nearest;
  return kPointFound;
}

void LoadOnePlan(int plan, const plat::ProfileTable* file) {
  FlightPlan* p = PlanAt(plan);
  MakeEmptyPlan(p);
  char section[16];
  std::snprintf(section, sizeof section, "FPL.%d", plan);
  char value[kValueRoom];
  plat::TableString(file, section, "PointsCount", kAbsent, value, kValueRoom);
  if (std::strcmp(value, kAbsent) == 0) return;
  double wanted = ParseDecimal(value);
  if (!(wanted > 0)) return;  // none, negative or not a number: an empty plan
  int n = wanted > kPlanPilotEntries ? kPlanPilotEntries : static_cast<int>(wanted);
  FlightPlan read;
  std::memset(&read, 0, sizeof read);
  int kept = 0, left_out = 0;
  for (int j = 0; j < n; ++j) {
    char key[24];
    std::snprintf(key, sizeof key, "Point.%d", j);
    plat::TableString(file, section, key, kAbsent, value, kValueRoom);
    if (std::strcmp(value, kAbsent) == 0) return;
    PointLookup found = ResolvePoint(value, &read.entries[kept]);
    if (found == kPointDamaged) return;
    if (found == kPointNotFound) {
      ++left_out;
      continue;
    }
    ++kept;
  }
  if (left_out > 0) {
    // The pilot learns which plan lost points (a database of other data does not have them).
    char text[32];
    std::snprintf(text, sizeof text, "FPL%d: %d WPT NOT FOUND", plan, left_out);
    AddMessage(text);
  }
  if (kept == 0) return;
  read.count = kept;
  *p = read;
}

}  // namespace

bool PlanFilePath(char* out, size_t cap) {
  if (CurrentDatabasePaths().data_folder[0] == '\0') return false;
  return DataFilePath(kPlanFileName, out, cap);
}

void LoadAllPlansFrom(const char* file) {
  plat::ProfileTable* table = plat::LoadProfileTable(file, nullptr);
  for (int plan = 0; plan < kPlanCount; ++plan) {
    LoadOnePlan(plan, table);
    RecomputeLegFigures(PlanAt(plan));
  }
  plat::FreeProfileTable(table);
}

namespace {

// The keys of one plan's section edited in the file's text: the points with a waypoint that
// are not procedure points, numbered from 0, then their count.
bool EditPlanSection(void* ctx, std::string* text) {
  const int plan = *static_cast<const int*>(ctx);
  const FlightPlan* p = PlanAt(plan);
  char section[16];
  std::snprintf(section, sizeof section, "FPL.%d", plan);
  int written = 0;
  for (int i = 0; i < p->count && i < kPlanEntryCapacity; ++i) {
    const FlightPlanEntry& e = p->entries[i];
    if (e.waypoint == nullptr || e.type == kEntryProcedurePoint) continue;
    if (e.type < kEntryNdb || e.type > kEntrySupplemental) continue;
    char key[24];
    std::snprintf(key, sizeof key, "Point.%d", written++);
    char ident[kIdentSize];
    std::memcpy(ident, e.waypoint->ident, kIdentSize);
    ident[kIdentSize - 1] = '\0';
    char value[160];
    std::snprintf(value, sizeof value, "TYPE=[%d] ICAO_ID=[%s] Lat=[%f] Lon=[%f]", e.type, ident,
                  e.waypoint->lat, e.waypoint->lon);
    plat::EditProfileText(text, section, key, value);
  }
  char count[16];
  std::snprintf(count, sizeof count, "%d", written);
  plat::EditProfileText(text, section, "PointsCount", count);
  return true;
}

}  // namespace

bool SavePlanTo(int plan, const char* file) {
  FlightPlan* p = PlanAt(plan);
  if (p == nullptr) return false;
  const bool written = plat::UpdateProfileFile(file, EditPlanSection, &plan);
  if (!written) {
    // Memory follows the file: the plan is what the next power-up would find.
    plat::ProfileTable* table = plat::LoadProfileTable(file, nullptr);
    LoadOnePlan(plan, table);
    plat::FreeProfileTable(table);
  }
  RecomputeLegFigures(p);
  return written;
}

void LoadAllPlans() {
  char file[plat::kMaxPath];
  if (PlanFilePath(file, sizeof file)) {
    LoadAllPlansFrom(file);
  } else {
    for (int plan = 0; plan < kPlanCount; ++plan) MakeEmptyPlan(PlanAt(plan));
  }
}

bool SavePlan(int plan) {
  char file[plat::kMaxPath];
  if (PlanFilePath(file, sizeof file)) return SavePlanTo(plan, file);
  RecomputeLegFigures(PlanAt(plan));
  return true;
}
