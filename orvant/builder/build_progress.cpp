// The database build's progress line.
#include "builder/build_progress.h"

#include "display/screen_buffer.h"
#include "platform/platform.h"

void PauseForPaint(uint32_t ms) {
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
  PauseForPaint(kProgressPauseMs);
}
