// The PULL SCAN list.
#include "guidance/scan_list.h"

#include <cstring>

#include "guidance/active_route.h"

namespace {

// items are copies of plan entries; position is the index of the shown item within items.
struct ScanList {
  FlightPlanEntry items[kScanCapacity];
  int count;
  int position;
};
ScanList g_scan;

// The list as it should be now: the Direct-To waypoint first in plain Direct-To navigation,
// then the FPL 0 waypoints.
void Wanted(ScanList* out) {
  std::memset(out, 0, sizeof *out);
  const RouteState& r = Route();
  if (NavigationType() == kNavDirect && r.direct_entry.waypoint != nullptr)
    out->items[out->count++] = r.direct_entry;
  const FlightPlan& p = g_flight_plans[0];
  // Entries without a waypoint are skipped, and the list stops at kScanCapacity even if FPL 0
  // holds more.
  for (int i = 0; i < p.count && i < kPlanEntryCapacity && out->count < kScanCapacity; ++i)
    if (p.entries[i].waypoint != nullptr) out->items[out->count++] = p.entries[i];
}

// Only the count and the waypoint pointers are compared, so changed labels or leg figures keep the
// list and the pilot's position.
bool SameItems(const ScanList& a, const ScanList& b) {
  if (a.count != b.count) return false;
  for (int i = 0; i < a.count; ++i)
    if (a.items[i].waypoint != b.items[i].waypoint) return false;
  return true;
}

}  // namespace

void RefreshScanList() {
  ScanList wanted;
  Wanted(&wanted);
  if (SameItems(wanted, g_scan)) return;
  wanted.position = 0;
  const ActiveLeg* leg = ActiveLegRecord();
  // In plan navigation no Direct-To item leads the list, so the active waypoint's place is the
  // number of waypoint entries before the active index: entries 0 (waypoint), 1 (header), 2
  // (active) give place 1.
  if (NavigationType() == kNavPlan && leg != nullptr) {
    // The list place of the active waypoint's record (the entry at the active index).
    const FlightPlan& p = g_flight_plans[0];
    int i = ActiveIndex();
    const Waypoint* active = (i >= 0 && i < p.count) ? p.entries[i].waypoint : leg->to_waypoint;
    int place = 0;
    for (int k = 0; k < i && k < p.count; ++k)
      if (p.entries[k].waypoint != nullptr) ++place;
    // When the place falls past the capacity cut or holds another record, the position stays at 0.
    if (place < wanted.count && wanted.items[place].waypoint == active) wanted.position = place;
  }
  g_scan = wanted;
}

void ResetScanList() { std::memset(&g_scan, 0, sizeof g_scan); }
int ScanCount() { return g_scan.count; }
int ScanPosition() { return g_scan.position; }
const FlightPlanEntry* ScanItem() { return g_scan.count > 0 ? &g_scan.items[g_scan.position] : nullptr; }

void StepScan(int step) {
  if (g_scan.count <= 0) return;
  // Only the sign of step counts, and zero moves back; the position wraps, so with 3 items a step
  // forward from 2 gives 0.
  int p = g_scan.position + (step > 0 ? 1 : -1);
  if (p >= g_scan.count) p = 0;
  if (p < 0) p = g_scan.count - 1;
  g_scan.position = p;
}

const FlightPlanEntry* ScanItemAt(int i) { return i >= 0 && i < g_scan.count ? &g_scan.items[i] : nullptr; }
