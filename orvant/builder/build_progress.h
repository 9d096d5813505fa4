// The database build's progress line: "%3d PERCENT COMPLETE" at row 3, column 1, published once
// per area before the area is read. Worker thread (the database build).
#pragma once

#include <cstdint>

// After publishing, the build pauses this long before reading the area: the worker is busy for
// the whole build, and the pause is the moment in which the simulator's next frame paints the
// new line (a host on virtual time shows one step per pause). One millisecond per area, unless
// SetProgressPause says otherwise.
inline constexpr uint32_t kProgressPauseMs = 1;

// The pause after each progress step from now on (module-level; kProgressPauseMs until set).
// 0 publishes the steps without pausing: the build's own work alone, as its benchmark measures
// it. Any thread; read by the build on the worker.
void SetProgressPause(uint32_t ms);
uint32_t ProgressPause();

// Before the build starts, the screen saying why the database is being created stays this long:
// the screen is painted at most every 200 ms, so without a pause the pilot would never see it.
// Once per build.
inline constexpr uint32_t kReasonPauseMs = 500;

// Pauses ms milliseconds (through the platform's clock) after a screen has been published before
// a long stretch of work, so that the screen gets painted.
void PauseForPaint(uint32_t ms);

// progress: 100 per area already done; total: the number of listed areas. Shows
// progress / total (integer division), so the first area shows 0 and the line never reaches 100
// while the build runs. A total of 0 shows 0.
void ShowBuildProgress(int progress, int total);

// The end of a build that could not read a disc area whole (BuildReport): " DISC AREA %.3d NOT
// READ" on row 2, above "UPDATE PUBLISHED DB" and "COMPLITED", so that the pilot knows the
// database lacks what that area holds. Nothing for kNoUnreadArea (any negative area).
void ShowUnreadArea(int32_t area);
