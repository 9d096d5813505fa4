/*
 * Brings the page-side runtime back to a fresh load by resetting each module in turn, the group
 * tables first.
 */
#include "runtime/runtime_reset.h"

#include "runtime/control_capture.h"
#include "runtime/dispatcher_state.h"
#include "runtime/dup_chooser.h"
#include "runtime/message_list.h"
#include "runtime/page_groups.h"
#include "runtime/plan_hand_over.h"
#include "runtime/status_line.h"

void ResetRuntimeState() {
  ResetPageGroups();
  DispatcherState& d = Dispatcher();
  // A default-constructed state supplies the fresh values. The atomic fields cannot be
  // copy-assigned, so each one is stored separately.
  const DispatcherState fresh;
  d.left_index.store(fresh.left_index.load());
  d.right_index.store(fresh.right_index.load());
  d.left_nav_page.store(fresh.left_nav_page.load());
  d.right_nav_page.store(fresh.right_nav_page.load());
  d.pull_scan.store(0);
  d.combined_map.store(0);
  d.combined_nav1.store(0);
  d.type_before_msg = fresh.type_before_msg;
  ReleaseControls();
  ResetChooser();
  ClearMessages();
  // The status line redraws here only when the device is Operating.
  StatusLine(kStatusReset, nullptr);
  ClearPlanHandOver();
}
