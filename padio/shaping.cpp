#include "shaping.h"

#include <cmath>

namespace padio {
namespace {

double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

void ShapeAxis(AxisChannel* ch, int32_t axis_value) {
  // Inputs outside the device range are held to it, so the power below stays within 0..1.
  if (axis_value > 16383) axis_value = 16383;
  if (axis_value < -16383) axis_value = -16383;
  const int32_t p = -(axis_value * (ch->reverse < 0 ? -1 : 1));
  ch->raw = p;
  const double n = ch->nonlinearity;
  const double s = p > 0 ? std::pow(p / kAxisFullScale, n) * kAxisFullScale
                         : -std::pow(-p / kAxisFullScale, n) * kAxisFullScale;
  const double y = ch->sensitivity * s - ch->centring * kCentringScale;
  // A filter beyond 100 would make the memory diverge; below 0 overshoot.
  const double f = Clamp(ch->filter, kFilterMin, kFilterMax);
  ch->smoothed = ch->smoothed + (1.0 - f * 0.01) * (y - ch->smoothed);
  ch->output = Clamp(ch->smoothed, -kOutputLimit, kOutputLimit);
}

}  // namespace padio
