// The hand-off of an unknown ident from a left page to the user waypoint page (worker thread).
#include "core/page_services.h"
#include "pages/waypoints/sup_page.h"

int32_t StartUserWaypointCreation(const char* ident, LeftGroup opener) {
  return SupStartCreation(ident, opener) < 0 ? -1 : 0;
}
