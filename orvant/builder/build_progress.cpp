// The database build's progress line.
#include "builder/build_progress.h"

#include <atomic>

#include "display/screen_buffer.h"
#include "platform/platform.h"

namespace {
std::atomic<uint32_t> g_progress_pause_ms{kProgressPauseMs};
}  // namespace

void SetProgressPause(uint32_t ms) { g_progress_pause_ms.store(ms); }

uint32_t ProgressPause() { return g_progress_pause_ms.load(); }

void PauseForPaint(uint32_t ms) {
  if (ms == 0) return;
  // A semaphore nobody releases: a plain timed pause through the platform's clock.
  if (plat::Semaphore* pause = plat::CreateSemaphore(0, 1)) {
    plat::WaitSemaphore(pause, ms);
    plat::CloseSemaphore(pause);
  }
}

void ShowBuildProgress(int progress, int total) {
  int percent = total > 0 ? progress / total : 0;
  PutText(3, 1, 0, "%3d PERCENT COMPLETE", percent);
  Publish();
  PauseForPaint(ProgressPause());
}

void ShowUnreadArea(int32_t area) {
  if (area < 0) return;
  PutText(2, 0, 0, " DISC AREA %.3d NOT READ", static_cast<int>(area % 1000));
}
