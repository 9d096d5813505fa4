#include "runtime/sim_link.h"

#include "guidance/sim_plan_import.h"
#include "runtime/device_state.h"
#include "runtime/sim_tables.h"

// Token variables, named variables and the heading command arrive with the simulator link's
// inputs and outputs; the menu commands work now.

void RegisterTokenVariables() {}
void RegisterNamedVariables() {}
void SimUpdate() {}
void UnregisterNamedVariables() {}

void FSAPI MenuCommand(UINT32 menu_id, PVOID context, UINT32 extra) {
  switch (menu_id) {
    case kMenuHideShow:
      if (PANELS* p = PanelTable(); p != nullptr && p->panel_window_toggle != nullptr)
        p->panel_window_toggle(kNavigatorWindow);
      break;
    case kMenuImportPlan:
      ImportSimFlightPlan();
      break;
    case kMenuApToggle: {
      std::atomic<int32_t>& f = Device().ap_heading_output;
      f.store(f.load(std::memory_order_relaxed) ? 0 : 1, std::memory_order_relaxed);
      break;
    }
    default:
      break;
  }
}
