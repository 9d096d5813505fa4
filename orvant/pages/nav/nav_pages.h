// The NAV pages 1-5, one instance per window. Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

int NavPageLeft(int code);
int NavPageRight(int code);

// Accepted-codes masks of the two instances: left CRSR, CLR, ENT and the left inner knob; right
// CRSR and the right inner knob. A window's outer knob joins its mask
// while a NAV 3, NAV 4 or map cursor is on in that window.
extern uint32_t g_nav_left_mask;
extern uint32_t g_nav_right_mask;

// Page arrangement: a combined layout was chosen, so the single-window map cursors go off.
void NavMapCursorsOff();
// Page arrangement: neither combined layout is shown; the map makes its range index the
// position of its current range again.
void NavMapRangeReset();

// The group entries of the two instances; the left one takes the power-on reset for both.
extern const PageGroup kNavLeftPageGroup;
extern const PageGroup kNavRightPageGroup;
