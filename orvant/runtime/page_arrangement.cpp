/*
 * Works out how the two page windows share the screen from the dispatcher's group indices and NAV
 * page numbers. It stores the combined flags in the dispatcher state and publishes the result. A
 * static object registers CurrentArrangement as the source the screen buffer copies on each
 * publish, so the queries here are what the renderer sees.
 */
#include "runtime/page_arrangement.h"

#include "core/device_state.h"
#include "display/screen_arrangement.h"
#include "display/screen_buffer.h"
#include "runtime/control_capture.h"
#include "runtime/dispatcher_state.h"

namespace {

bool BothOnNavPage(const DispatcherState& d, int n) {
  return LeftGroupType() == kLeftNav && RightGroupType() == kRightNav &&
         d.left_nav_page.load(std::memory_order_relaxed) == n &&
         d.right_nav_page.load(std::memory_order_relaxed) == n;
}

// What the renderer is told with every published screen.
ScreenArrangement CurrentArrangement() {
  ScreenArrangement a;
  a.combined_map = CombinedMapShown();
  a.combined_nav1 = CombinedNav1Shown();
  // A window matches at most one n, because the check compares against its single page number.
  // With no match, the field keeps its initial value.
  for (int n = 1; n <= 5; ++n) {
    if (LeftNavPageShown(n)) a.left_nav_page = n;
    if (RightNavPageShown(n)) a.right_nav_page = n;
  }
  a.left_owns_screen = LeftPageOwnsScreen();
  a.left_is_msg = LeftIsMsgPage();
  a.right_runway_diagram = RightShowsRunwayDiagram();
  return a;
}

// The published screen carries the arrangement from the first Publish on.
struct SourceInit {
  // Constructed at static initialisation, so the source is registered without any explicit call.
  SourceInit() { SetArrangementSource(CurrentArrangement); }
} g_source_init;

}  // namespace

void ArrangePages() {
  DispatcherState& d = Dispatcher();
  // NAV 5 is tested before NAV 1. The two cannot both hold, since each window has one page number.
  if (BothOnNavPage(d, 5)) {
    d.combined_nav1.store(0, std::memory_order_relaxed);
    d.combined_map.store(1, std::memory_order_relaxed);
    SetLayoutMode(kLayoutNone);
    NavigatorPages().combined_layout();
    PublishArrangement();
    return;
  }
  if (BothOnNavPage(d, 1)) {
    d.combined_map.store(0, std::memory_order_relaxed);
    d.combined_nav1.store(1, std::memory_order_relaxed);
    SetLayoutMode(kLayoutFull);
    NavigatorPages().combined_layout();
    PublishArrangement();
    return;
  }
  // The MSG page keeps the full-width layout it set when it opened.
  if (LeftGroupType() != kLeftMsg) SetLayoutMode(kLayoutSplit);
  // Clearing both flags keeps an earlier combined layout from carrying over into the split one.
  d.combined_map.store(0, std::memory_order_relaxed);
  d.combined_nav1.store(0, std::memory_order_relaxed);
  PutChar(0, 11, ' ');
  NavigatorPages().split_layout();
  PublishArrangement();
}

bool CombinedMapShown() { return Dispatcher().combined_map.load(std::memory_order_relaxed) != 0; }

bool CombinedNav1Shown() {
  return Dispatcher().combined_nav1.load(std::memory_order_relaxed) != 0;
}

bool LeftNavPageShown(int n) {
  const DispatcherState& d = Dispatcher();
  return LeftGroupType() == kLeftNav && d.left_nav_page.load(std::memory_order_relaxed) == n;
}

bool RightNavPageShown(int n) {
  const DispatcherState& d = Dispatcher();
  return RightGroupType() == kRightNav && d.right_nav_page.load(std::memory_order_relaxed) == n;
}

bool LeftPageOwnsScreen() { return ControlsCaptured(); }

bool LeftIsMsgPage() { return LeftGroupType() == kLeftMsg; }

bool RightShowsRunwayDiagram() {
  return RightGroupType() == kRightApt && NavigatorPages().runway_diagram_shown();
}
