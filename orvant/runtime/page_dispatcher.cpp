#include "runtime/page_dispatcher.h"

#include <atomic>

namespace {
std::atomic<int> g_pull_scan{0};  // written by the worker, read by the knob icon
}  // namespace

int Dispatch(int code) { return 0; }

int PullScanState() { return g_pull_scan.load(std::memory_order_relaxed); }
