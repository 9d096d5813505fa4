// The Direct-To page (left window) and its scan list of flight-plan waypoints. Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

// -10 opens the page; the page takes the left group it replaces from LeftGroupType()
// (page_dispatcher.h), which still names that group while -10 is handled. 1024 while shown:
// toggle DIRECT TO / ACTIVATE in OBS mode. Answers -1 for a code it consumed.
int DirectToPageHandler(int code);
// Accepted-codes mask: ENT, CLR, the left inner and outer knobs (0xB380).
extern uint32_t g_direct_to_mask;
// Operating periodic step and PULL SCAN: bring the scan list up to date.
void RefreshScanList();
// Power-on: empty the scan list.
void ResetScanList();

// The Direct-To page's group entry (left window, reached with its key); it takes the power-off
// notice.
extern const PageGroup kDirectToPageGroup;
