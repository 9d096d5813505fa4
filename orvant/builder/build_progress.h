// The database build's progress line: "%3d PERCENT COMPLETE" at row 3, column 1, published once
// per area before the area is read. Worker thread (the database build).
#pragma once

#include <cstdint>

// After publishing, the build pauses this long before reading the area: the worker is busy for
// the whole build, and the pause is the moment in which the simulator's next frame paints the
// new line (a host on virtual time shows one step per pause, also the screen shown just before
// the build starts). One millisecond per area is
// nothing beside the reading itself.
inline constexpr uint32_t kProgressPauseMs = 1;

// Pauses kProgressPauseMs after a screen has been published before a long stretch of work (the
// build itself, each area), so that the screen gets painted.
void PauseForPaint();

// progress: 100 per area already done; total: the number of listed areas. Shows
// progress / total (integer division), so the first area shows 0 and the line never reaches 100
// while the build runs. A total of 0 shows 0.
void ShowBuildProgress(int progress, int total);
