// The kind of a database record reached through a plan entry's Waypoint pointer (a procedure
// point, type 8, does not carry its kind). Worker thread.
#pragma once

#include <cstdint>

#include "navdb/records.h"

// 0 NDB ... 4 SUP (user waypoints too); a record outside the five arrays counts as an
// intersection, -1 for nullptr.
int32_t RecordKind(const Waypoint* w);
