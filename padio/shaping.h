// The per-channel shaping chain: reverse, nonlinearity, sensitivity, centring offset,
// smoothing, limit. Pure: a channel's settings and filter memory in, its new state out.
#pragma once

#include <cstdint>

#include "pad_tables.h"

namespace padio {

constexpr double kAxisFullScale = 16383.0;  // device axes run -16383 .. +16383
constexpr double kCentringScale = 16384.0;
constexpr double kOutputLimit = 21300.0;

// Runs axis_value (-16383..+16383) through the channel: sets raw, smoothed and output.
void ShapeAxis(AxisChannel* ch, int32_t axis_value);

}  // namespace padio
