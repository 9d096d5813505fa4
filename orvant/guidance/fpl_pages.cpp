#include "guidance/fpl_pages.h"

#include "guidance/flight_plan.h"
#include "guidance/plan_file.h"
#include "navdb/database.h"

uint32_t g_fpl_page_mask = kKeyEnt | kKeyClear | kKeyLeftCursor | kLeftInnerKnob;

constinit const PageGroup kFplPageGroup = {kLeftFpl, FplPageHandler, &g_fpl_page_mask};

// Until the FPL editor is written the page only keeps the store in step with the database (it
// listens to it from power-on, see the NAV pages): the plans are read after every database load
// (kEventInitialise from the loader) and dropped when the database is released
// (kEventPowerOff), so no entry outlives its record.
int FplPageHandler(int code) {
  if (code == kEventInitialise) {
    LoadAllPlans();
  } else if (code == kEventPowerOff) {
    ClearAllPlans();
  }
  return kPageDone;
}

void EndFpl0Edit() {}
