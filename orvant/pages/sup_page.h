// The SUP page and user waypoint creation (right window). Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

#include "navdb/records.h"

int SupPageHandler(int code);
// Accepted-codes mask: idle right CRSR and PULL SCAN; browsing adds the right inner knob; entry
// adds the right outer knob; SUP entry adds ENT and CLR.
extern uint32_t g_sup_page_mask;
// The supplemental or user waypoint shown (nullptr: none).
const PointRecord* SupPageCurrent();

// A user waypoint is being deleted: when it is the current one, current becomes the first SUP
// user waypoint left (or none).
struct Waypoint;
void SupPageDropUser(const Waypoint* w);

// The SUP page's group entry (right window); it takes the power-on reset.
extern const PageGroup kSupPageGroup;
