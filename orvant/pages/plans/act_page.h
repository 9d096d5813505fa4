// The ACT page (right window): the waypoints of the active route one at a time. Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

#include "navdb/records.h"

int ActPageHandler(int code);
// Accepted-codes mask: the right inner knob only.
extern uint32_t g_act_page_mask;

// The waypoint chosen on the page and its kind (0 NDB ... 4 SUP); nullptr when none is shown.
const Waypoint* ActPageChosen(int32_t* kind);

// The ACT page's group entry (right window).
extern const PageGroup kActPageGroup;

// The APT page and sub-page the page turns to for an airport.
void ActAirportPage(int32_t* page, int32_t* sub_page);
