/*
 * Keeps the SUP page's current point record and its right-window group entry; the handler answers
 * every code with 0, and deleting the current user waypoint moves current on.
 */
#include "pages/sup_page.h"

#include "navdb/user_waypoints.h"

namespace {
const PointRecord* g_sup_current = nullptr;
}  // namespace

int SupPageHandler(int code) { return 0; }

uint32_t g_sup_page_mask = kKeyPullScan | kKeyRightCursor;

constinit const PageGroup kSupPageGroup = {kRightSup, SupPageHandler, &g_sup_page_mask, kNoticePowerOn};

const PointRecord* SupPageCurrent() { return g_sup_current; }

void SupPageDropUser(const Waypoint* w) {
  // Only the deletion of the record currently shown changes anything; current then becomes
  // whatever UserRecordOfType gives for kSupplemental and 0.
  if (w == nullptr || reinterpret_cast<const Waypoint*>(g_sup_current) != w) return;
  g_sup_current = UserRecordOfType(kSupplemental, 0);
}
