// The navigation mode, OBS course and CDI scale.
#include "guidance/nav_mode.h"

#include <cmath>

#include "guidance/nav_math.h"

namespace {

// One copy for the worker thread; ResetNavMode puts back these same starting values.
NavMode g_mode = kModeLeg;
double g_obs_course = 0.0;
int32_t g_scale = kCdiScale5;

}  // namespace

void ResetNavMode() {
  g_mode = kModeLeg;
  g_obs_course = 0.0;
  g_scale = kCdiScale5;
}

// Any value other than kModeObs becomes LEG.
void SetNavigationMode(NavMode mode) { g_mode = mode == kModeObs ? kModeObs : kModeLeg; }
NavMode NavigationMode() { return g_mode; }

void SetObsCourse(double course) {
  if (!std::isfinite(course)) return;
  g_obs_course = RoundDegreesDisplay(course);
}

void StepObsCourse(int steps) {
  // Not rounded here: the course starts whole from the reset or SetObsCourse, and whole steps keep
  // it whole.
  double c = g_obs_course + steps;
  if (c > 360.0) {
    c -= 360.0;
  } else if (c < 0.0) {
    c += 360.0;
  }
  g_obs_course = c;
}

double ObsCourse() { return g_obs_course; }

void SetCdiScaleIndex(int32_t index) {
  // An index outside 0..2 falls back to the 5 NM scale.
  g_scale = index >= 0 && index < kCdiScaleCount ? index : kCdiScale5;
}
int32_t CdiScaleIndex() { return g_scale; }

double CdiFullScaleNm() {
  switch (g_scale) {
    case kCdiScale1: return 1.0;
    // Widening the float gives 0.30000001192..., not an exact 0.3.
    case kCdiScale03: return static_cast<double>(0.3f);
    default: return 5.0;
  }
}
