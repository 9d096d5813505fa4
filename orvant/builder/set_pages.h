// The SET pages (left window). Worker thread.
#pragma once

#include <cstdint>

int SetPageHandler(int code);
// Accepted-codes mask: 0x18380 (left CRSR, CLR, left inner knob, ENT); 0x1B380 while the
// SET 3 cursor is on.
extern uint32_t g_set_page_mask;
// True while SET 0 is shown: the mode line then blanks its centre.
bool SetPageWantsClearCentre();
