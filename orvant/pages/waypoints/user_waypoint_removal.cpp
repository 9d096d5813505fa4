#include "pages/waypoints/user_waypoint_removal.h"

#include "guidance/flight_plan.h"
#include "guidance/plan_file.h"
#include "navdb/user_waypoints.h"
#include "pages/waypoints/sup_page.h"

namespace {

// Removes every entry of every plan that refers to w; saves each plan that changed. False when
// a plan could not be written.
bool DropFromPlans(const Waypoint* w) {
  bool written = true;
  for (int plan = 0; plan < kPlanCount; ++plan) {
    FlightPlan* p = PlanAt(plan);
    bool changed = false;
    for (int pos = p->count - 1; pos >= 0; --pos) {
      if (p->entries[pos].waypoint != w) continue;
      DeleteEntry(plan, pos);
      changed = true;
    }
    if (changed) {
      RecomputeLegFigures(p);
      written = SavePlan(plan) && written;
    }
  }
  return written;
}

}  // namespace

UserEditResult RemoveUserWaypoint(int32_t k) {
  PointRecord* slot = UserSlot(-1 - k);
  if (slot == nullptr || slot->ident[0] == '\0') return kUserEditRefused;
  const Waypoint* w = slot;
  const UserChange change = DeleteUserWaypoint(k);
  if (change == kUserFileNotWritten) return kUserEditNotWritten;
  if (change != kUserChangeDone) return kUserEditRefused;
  const bool plans_written = DropFromPlans(w);
  SupPageDropUser(w);
  return plans_written ? kUserEditDone : kUserEditNotWritten;
}
