// The CAL 4 page (left window): the descent angle calculator. Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

int CalPageHandler(int code);
// Accepted-codes mask: left CRSR with the cursor off; with the cursor on also both left knobs.
extern uint32_t g_cal_page_mask;

// The CAL page's group entry (left window); it takes the power-on reset.
extern const PageGroup kCalPageGroup;

// The flight path angle in degrees for a ground speed in knots and a vertical speed in feet per
// minute: 90 below 1 kt.
double DescentAngle(int32_t ground_speed_kt, int32_t vertical_speed_fpm);
