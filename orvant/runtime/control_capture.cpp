#include "runtime/control_capture.h"

#include <atomic>

#include "display/screen_buffer.h"
#include "runtime/page_groups.h"

namespace {
std::atomic<int32_t> g_captured{0};  // shared: read by the renderer
LeftGroup g_capturing_page = kLeftNav;
}  // namespace

void CaptureControls(LeftGroup page) {
  g_capturing_page = page;
  g_captured.store(1, std::memory_order_relaxed);
  PublishArrangement();
}

void ReleaseControls() {
  g_captured.store(0, std::memory_order_relaxed);
  PublishArrangement();
  // SET 0 held the whole screen and cleared it on leaving: the right window's page is drawn
  // again (a waypoint page with its cursor on would otherwise stay blank until its next control).
  if (g_capturing_page == kLeftSet) {
    const int32_t right = RightGroupType();
    if (right == kRightNdb || right == kRightVor || right == kRightApt || right == kRightInt) {
      SendToRight(right, kWptRedrawNotice);
    }
  }
}

bool ControlsCaptured() { return g_captured.load(std::memory_order_relaxed) != 0; }

LeftGroup CapturingPage() { return g_capturing_page; }
