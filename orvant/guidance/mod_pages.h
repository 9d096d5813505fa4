// The MOD pages (LEG and OBS modes), left window. Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

int ModPageHandler(int code);

// Accepted-codes mask: ENT, CLR, left CRSR and the left inner knob; the left outer
// knob joins it while the cursor is on.
extern uint32_t g_mod_page_mask;

// 0 LEG, 1 OBS (read by the mode line and the guidance).
int32_t NavigationMode();
// The selected OBS course, degrees 0..360.
double ObsCourse();

// The MOD pages' group entry (left window); it takes the power-on reset.
extern const PageGroup kModPageGroup;
