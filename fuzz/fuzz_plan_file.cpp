// fpls.dat from arbitrary bytes over a small database: every plan loads within its 30 points
// and refers only to records of the database; one plan, saved and loaded again, comes back as it
// was, and the other plans are left as the file had them.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz_folder.h"
#include "fuzz_small_world.h"
#include "guidance/flight_plan.h"
#include "guidance/plan_file.h"

namespace {

void CheckPlans() {
  for (int plan = 0; plan < kPlanCount; ++plan) {
    const FlightPlan* p = PlanAt(plan);
    if (p->count < 1 || p->count > kPlanPilotEntries) std::abort();
    for (int i = 0; i < p->count; ++i) {
      const FlightPlanEntry& e = p->entries[i];
      if (e.waypoint == nullptr) {
        if (p->count != 1) std::abort();  // only an empty plan has an entry without a waypoint
        continue;
      }
      if (e.type < kEntryNdb || e.type > kEntrySupplemental || e.waypoint->ident[0] == '\0') std::abort();
    }
  }
}

bool SameWaypoints(const FlightPlan& a, const FlightPlan& b) {
  if (a.count != b.count) return false;
  for (int i = 0; i < a.count; ++i)
    if (a.entries[i].waypoint != b.entries[i].waypoint || (a.entries[i].waypoint && a.entries[i].type != b.entries[i].type))
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool world = (FillSmallWorld(), true);
  (void)world;
  FuzzFolderWrite("QXD_ORVANT/fpls.dat", data, size);
  char file[512];
  if (!PlanFilePath(file, sizeof file)) std::abort();
  LoadAllPlansFrom(file);
  CheckPlans();
  static FlightPlan loaded[kPlanCount];
  std::memcpy(loaded, g_flight_plans, sizeof loaded);
  const int plan = size > 0 ? data[0] % kPlanCount : 0;
  const bool written = SavePlanTo(plan, file);
  ClearAllPlans();
  LoadAllPlansFrom(file);
  CheckPlans();
  // A written plan comes back; an unwritten one (an oversized file) is what the file holds.
  for (int k = 0; k < kPlanCount; ++k)
    if ((written || k != plan) && !SameWaypoints(g_flight_plans[k], loaded[k])) std::abort();
  return 0;
}
