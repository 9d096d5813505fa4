// The MOD pages (LEG and OBS modes), left window. Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"
#include "guidance/nav_mode.h"

int ModPageHandler(int code);

// Accepted-codes mask: ENT, CLR, left CRSR and the left inner knob; the left outer
// knob joins it while the cursor is on.
extern uint32_t g_mod_page_mask;

// The MOD pages' group entry (left window); it takes the power-on reset.
extern const PageGroup kModPageGroup;
