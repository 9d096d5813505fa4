#include "runtime/control_capture.h"

#include <atomic>

#include "display/screen_buffer.h"

namespace {
std::atomic<int32_t> g_captured{0};  // shared: read by the renderer
int32_t g_capturing_page = 0;
}  // namespace

void CaptureControls(int32_t page) {
  g_capturing_page = page;
  g_captured.store(1, std::memory_order_relaxed);
  PublishArrangement();
}

void ReleaseControls() {
  g_captured.store(0, std::memory_order_relaxed);
  PublishArrangement();
}

bool ControlsCaptured() { return g_captured.load(std::memory_order_relaxed) != 0; }

int32_t CapturingPage() { return g_capturing_page; }
