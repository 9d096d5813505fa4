// Reading the simulator's GPS flight-plan block and handing it over to FPL 0.
#include "guidance/sim_plan_import.h"

#include <cmath>
#include <cstring>

#include "guidance/active_route.h"
#include "guidance/fpl0_changes.h"
#include "guidance/plan_file.h"
#include "navdb/database.h"
#include "navdb/ident_map.h"
#include "navdb/packed_ident.h"
#include "core/device_state.h"
#include "gauge_interface.h"

namespace {

ImportBuffer g_buffer;
SimAddressResolver g_resolver = nullptr;

constexpr double kLatUnit = 2.0951091487837895e-15;  // 90 / (10001750 * 2^32)
constexpr double kLonUnit = 1.9515639e-17;           // 360 / 2^64
constexpr double kMatchDegrees = 0.5;

uint32_t Word(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

int64_t Long(const uint8_t* p) {
  int64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The simulator's 64-bit position units with the low 16 bits cleared, in degrees.
double Latitude(const uint8_t* element) {
  return static_cast<double>(Long(element + GPS_WAYPOINT_LATITUDE) & ~int64_t{0xFFFF}) * kLatUnit;
}
double Longitude(const uint8_t* element) {
  double lon = static_cast<double>(Long(element + GPS_WAYPOINT_LONGITUDE) & ~int64_t{0xFFFF}) * kLonUnit;
  if (lon > 180.0) lon -= 360.0;
  return lon;
}

bool KindOf(GlobalIndex global, int32_t kind) {
  int32_t local = 0;
  switch (kind) {
    case kNdb: return IsNdbIndex(global, &local);
    case kVor: return IsVorIndex(global, &local);
    case kAirport: return IsAirportIndex(global, &local);
    case kIntersection: return IsIntersectionIndex(global, &local);
    default: return IsSupIndex(global, &local);
  }
}

// The record for one element: kinds tried in the order NDB .. supplemental, the first record of
// that kind within 0.5 degrees in both latitude and longitude. The database lock is held.
bool MatchElement(const uint8_t* element, FlightPlanEntry* out) {
  char ident[kIdentSize + 1] = {};
  const char* text = reinterpret_cast<const char*>(element + GPS_WAYPOINT_IDENT);
  size_t len = 0;
  while (len < GPS_WAYPOINT_SIZE - GPS_WAYPOINT_IDENT && text[len] != '\0') ++len;
  if (len == 0 || len >= kIdentSize) return false;  // no ident, or longer than any record's
  std::memcpy(ident, text, len);
  double lat = Latitude(element), lon = Longitude(element);
  IdentList list = IdentMapFind(PackedIdent(ident));
  for (int32_t kind = kNdb; kind <= kSupplemental; ++kind) {
    for (int32_t i = 0; i < list.count; ++i) {
      if (!KindOf(list.items[i], kind)) continue;
      const Waypoint* w = RecordAtGlobal(list.items[i]);
      if (w == nullptr || w->ident[0] == '\0') continue;
      if (std::fabs(w->lon - lon) <= kMatchDegrees && std::fabs(w->lat - lat) <= kMatchDegrees) {
        std::memset(out, 0, sizeof *out);
        out->type = static_cast<PlanEntryType>(kind);
        out->waypoint = w;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void SetSimAddressResolver(SimAddressResolver fn) { g_resolver = fn; }

const uint8_t* SimAddress32(uint32_t address, uint32_t bytes) {
  if (address == 0) return nullptr;
  if constexpr (sizeof(void*) == sizeof(uint32_t)) {
    return reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(address));
  } else {
    // No 64-bit simulator exists: the stand-in that hands a 64-bit module this block places the
    // array below 4 GB, so the 32-bit field is its whole address. A resolver, where installed,
    // decides instead.
    if (g_resolver != nullptr) return g_resolver(address, bytes);
    return reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(address));
  }
}

const ImportBuffer& PendingImport() { return g_buffer; }

int32_t FillImportBuffer(const uint8_t* block) {
  if (block == nullptr || CurrentDeviceState() != kDeviceOperating) return 0;
  if (Word(block + GPS_DATA_PLAN_LOADED) == 0 || Word(block + GPS_DATA_MUST_BE_ZERO) != 0) return 0;
  uint32_t count = Word(block + GPS_DATA_WAYPOINT_COUNT);
  if (count < 2) return 0;
  uint32_t n = count < kImportCapacity ? count : kImportCapacity;
  // The whole array must lie in the simulator's 32-bit address space.
  uint64_t bytes = static_cast<uint64_t>(count) * GPS_WAYPOINT_SIZE;
  if (bytes > UINT32_MAX) return 0;
  const uint8_t* array = SimAddress32(Word(block + GPS_DATA_WAYPOINT_ARRAY), static_cast<uint32_t>(bytes));
  if (array == nullptr) return 0;

  EnterDatabaseLock();
  int32_t filled = 0;
  // The worker may have left the operating state (and released the database) meanwhile; it
  // releases it only inside the database lock, so this look is final until the lock is left.
  if (CurrentDeviceState() == kDeviceOperating) {
    ImportBuffer found;
    std::memset(&found, 0, sizeof found);
    for (uint32_t i = 0; i < n; ++i) {
      uint32_t element = (i == kImportCapacity - 1 && count > kImportCapacity) ? count - 1 : i;
      FlightPlanEntry e;
      if (found.count < kImportCapacity && MatchElement(array + element * GPS_WAYPOINT_SIZE, &e))
        found.entries[found.count++] = e;
    }
    if (found.count > 1) {
      g_buffer = found;
      filled = found.count;
    }
  }
  LeaveDatabaseLock();
  return filled;
}

bool ApplySimPlanImportFor(const AircraftFix& a) {
  if (g_buffer.count < 2) return true;
  if (NavigationType() == kNavDirectPlan) DeactivateLeg(kNavDirectPlan);
  FlightPlan& fpl0 = g_flight_plans[0];
  std::memset(&fpl0, 0, sizeof fpl0);
  for (int32_t i = 0; i < g_buffer.count && i < kImportCapacity; ++i) fpl0.entries[i] = g_buffer.entries[i];
  fpl0.count = g_buffer.count;
  const bool written = SavePlan(0);
  NoteFpl0Replaced();
  ChooseLegOnNextEvaluation();
  ReevaluateRouteFor(a);
  g_buffer.count = 0;
  return written;
}

bool ApplySimPlanImport(const AircraftSnapshot& a) { return ApplySimPlanImportFor(FixOf(a)); }
