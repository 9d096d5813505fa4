// When the renderer paints: at most once every 200 ms, plus once at each blink change every
// 500 ms; other frames return at once. Simulator's thread.
#pragma once

#include <cstdint>

#include "display/render_state.h"

constexpr uint32_t kPaintIntervalMs = 200;
constexpr uint32_t kBlinkIntervalMs = 500;

// Decides whether the frame at tick `now` paints. When 500 ms or more (unsigned difference)
// have passed since the last blink change, inverts the blink phase, notes the time and paints;
// otherwise paints only when 200 ms or more have passed since the last paint. A painting frame
// notes its time as the last paint.
bool PaintDue(RenderState* r, uint32_t now);
