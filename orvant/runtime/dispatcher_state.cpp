// The dispatcher's state and the queries every part of the runtime shares: the group on view in
// each window, the NAV page numbers, PULL SCAN.
#include "runtime/dispatcher_state.h"

#include "runtime/page_groups.h"

// The state is a function-local static, built once on the first call, so every file of the
// dispatcher shares one instance that starts on left index 2 and right index 3.
DispatcherState& Dispatcher() {
  static DispatcherState state;
  return state;
}

// The index is checked against 0..kGroupsPerWindow-1 before g_left_groups is read; any index
// outside that range answers -1 cast to LeftGroup.
LeftGroup LeftGroupType() {
  int32_t i = Dispatcher().left_index.load(std::memory_order_relaxed);
  return static_cast<LeftGroup>(i >= 0 && i < kGroupsPerWindow ? g_left_groups[i].type
                                                                        : -1);
}

RightGroup RightGroupType() {
  int32_t i = Dispatcher().right_index.load(std::memory_order_relaxed);
  return static_cast<RightGroup>(i >= 0 && i < kGroupsPerWindow ? g_right_groups[i].type
                                                                          : -1);
}

// A number outside 1..5 is dropped and the stored page stays as it was; a window that is neither
// left nor right changes nothing.
void SetNavPage(PageWindow window, int32_t n) {
  if (n < 1 || n > 5) return;
  if (window == kWindowLeft) {
    Dispatcher().left_nav_page.store(n, std::memory_order_relaxed);
  } else if (window == kWindowRight) {
    Dispatcher().right_nav_page.store(n, std::memory_order_relaxed);
  }
}

// Any window other than kWindowLeft reads the right window's number.
int32_t NavPageNumber(PageWindow window) {
  const DispatcherState& d = Dispatcher();
  return window == kWindowLeft ? d.left_nav_page.load(std::memory_order_relaxed)
                               : d.right_nav_page.load(std::memory_order_relaxed);
}

int PullScanState() { return Dispatcher().pull_scan.load(std::memory_order_relaxed); }
// Any nonzero PULL SCAN state counts as on.
bool PullScanOn() { return PullScanState() != 0; }
