// Navigation mode (LEG or OBS), the selected OBS course and the CDI scale: set by the MOD pages,
// NAV 3 and the Direct-To page, read by the guidance, the status line and the deviation
// indicator. Worker thread.
#pragma once

#include <cstdint>

enum NavMode : int32_t { kModeLeg = 0, kModeObs = 1 };

enum CdiScale : int32_t { kCdiScale5 = 0, kCdiScale1 = 1, kCdiScale03 = 2, kCdiScaleCount = 3 };

// Power-on: LEG, OBS course 0, scale 5.00 NM.
void ResetNavMode();
void SetNavigationMode(NavMode mode);
// LEG or OBS (read by the mode line and the guidance).
NavMode NavigationMode();
// The selected OBS course, whole degrees 0..360.
double ObsCourse();
// The OBS course is kept in whole degrees, 0..360 (360 stays 360): the status line, MOD 2,
// NAV 3 and the guidance then all show and use the same number. A course given with a fraction
// (the desired track when OBS mode is chosen, the direct course of a Direct-To) is rounded as
// the displays round, halves away from zero; a value that is no number leaves it unchanged.
void SetObsCourse(double course);
// c + steps (steps -1 or +1): above 360 minus 360, below 0 plus 360 (359 + 1 = 360, 360 + 1 = 1).
void StepObsCourse(int steps);
void SetCdiScaleIndex(int32_t index);
int32_t CdiScaleIndex();
// Full-scale deflection in NM: 5.0, 1.0 or 0.3 (single precision, as shown "0.30").
double CdiFullScaleNm();
