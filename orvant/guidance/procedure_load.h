// Loading a SID or STAR into FPL 0 ("LOAD IN FPL" on APT 7).
//
// FPL 0 keeps its own copies of the procedure points: the point arrays of the procedure files
// are refilled by the next SID or STAR selection, so an entry pointing into them would change
// under the aircraft. The copies live in a module-level pool; a copy stays untouched while an
// FPL 0 entry or the active route refers to it.
//
// Worker thread only.
#pragma once

#include <cstdint>

#include "navdb/records.h"

enum ProcedureSide : int32_t { kProcedureStar = 0, kProcedureSid = 1 };

enum ProcedureLoadResult : int32_t {
  kProcedureLoaded = 0,
  kProcedurePlanFull = 1,  // header and points do not fit: nothing was inserted
  kProcedureNoPoints = 2,  // nothing to insert
};

// Entries the procedure needs in FPL 0: its header and one entry per point.
int ProcedureEntriesNeeded(int point_count);

// SID: a header "<name cut to 6>-SID" at position 1, then the points from position 2.
// STAR: a header "<name cut to 5>-STAR" before FPL 0's last entry, then the points, so the
// destination stays last. Checks the room first: all or nothing.
ProcedureLoadResult LoadProcedureIntoFpl0(ProcedureSide side, const char* name,
                                          const Waypoint* const* points, int point_count);

// The header label of a procedure (at least 12 bytes of room).
void ProcedureHeaderLabel(ProcedureSide side, const char* name, char* out, int cap);
