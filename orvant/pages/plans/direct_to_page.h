// The Direct-To page (left window) and its scan list of flight-plan waypoints. Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"
#include "guidance/scan_list.h"

// kEventInitialise opens the page; the page takes the left group it replaces from LeftGroupType()
// (a page service), which still names that group while the event is handled. The Direct-To key
// while shown: toggle DIRECT TO / ACTIVATE in OBS mode. Answers kPageConsumed for a code it used
// up (ENT and CLR then do not reach the right window).
int DirectToPageHandler(int code);
// Accepted-codes mask: ENT, CLR, the left inner and outer knobs.
extern uint32_t g_direct_to_mask;

// The Direct-To page's group entry (left window, reached with its key); it takes the power-off
// notice.
extern const PageGroup kDirectToPageGroup;
