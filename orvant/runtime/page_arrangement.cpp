#include "runtime/page_arrangement.h"

#include "display/screen_buffer.h"
#include "guidance/nav_pages.h"
#include "pages/apt_pages.h"
#include "runtime/control_capture.h"
#include "core/device_state.h"
#include "runtime/dispatcher_state.h"
#include "runtime/page_groups.h"

namespace {

// Group types from the shared indexes (any thread: the tables themselves change only in tests).
int32_t LeftType(const DispatcherState& d) {
  int i = d.left_index.load(std::memory_order_relaxed);
  return i >= 0 && i < kGroupsPerWindow ? g_left_groups[i].type : -1;
}

int32_t RightType(const DispatcherState& d) {
  int i = d.right_index.load(std::memory_order_relaxed);
  return i >= 0 && i < kGroupsPerWindow ? g_right_groups[i].type : -1;
}

bool BothOnNavPage(const DispatcherState& d, int n) {
  return LeftType(d) == kLeftNav && RightType(d) == kRightNav &&
         d.left_nav_page.load(std::memory_order_relaxed) == n &&
         d.right_nav_page.load(std::memory_order_relaxed) == n;
}

}  // namespace

void ArrangePages() {
  DispatcherState& d = Dispatcher();
  if (BothOnNavPage(d, 5)) {
    d.combined_nav1.store(0, std::memory_order_relaxed);
    d.combined_map.store(1, std::memory_order_relaxed);
    SetLayoutMode(kLayoutNone);
    NavMapCursorsOff();
    return;
  }
  if (BothOnNavPage(d, 1)) {
    d.combined_map.store(0, std::memory_order_relaxed);
    d.combined_nav1.store(1, std::memory_order_relaxed);
    SetLayoutMode(kLayoutFull);
    NavMapCursorsOff();
    return;
  }
  if (LeftType(d) != kLeftMsg) SetLayoutMode(kLayoutSplit);
  d.combined_map.store(0, std::memory_order_relaxed);
  d.combined_nav1.store(0, std::memory_order_relaxed);
  PutChar(0, 11, ' ');
  NavMapRangeReset();
}

bool CombinedMapShown() { return Dispatcher().combined_map.load(std::memory_order_relaxed) != 0; }

bool CombinedNav1Shown() {
  return Dispatcher().combined_nav1.load(std::memory_order_relaxed) != 0;
}

int32_t ArrangementState() {
  if (CombinedMapShown()) return 1;
  if (CombinedNav1Shown()) return 0;
  return 2;
}

bool LeftNavPageShown(int n) {
  const DispatcherState& d = Dispatcher();
  return LeftType(d) == kLeftNav && d.left_nav_page.load(std::memory_order_relaxed) == n;
}

bool RightNavPageShown(int n) {
  const DispatcherState& d = Dispatcher();
  return RightType(d) == kRightNav && d.right_nav_page.load(std::memory_order_relaxed) == n;
}

bool LeftPageOwnsScreen() { return ControlsCaptured(); }

bool LeftIsMsgPage() { return LeftType(Dispatcher()) == kLeftMsg; }

bool RightShowsRunwayDiagram() {
  return RightType(Dispatcher()) == kRightApt && AptRunwayDiagramShown();
}
