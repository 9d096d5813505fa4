// fpls.dat: the twenty-six flight plans in the database folder, a private-profile file with one
// section "FPL.<n>" per plan holding "PointsCount" and the keys "Point.<j>" with the value
// "TYPE=[%d] ICAO_ID=[%s] Lat=[%f] Lon=[%f]".
//
// Only entries with a waypoint that are not procedure points are written, numbered from 0; the
// point keys of an earlier, longer plan stay in the file and are not read (PointsCount says how
// many count). A point is taken back by the database record of the same kind and ident at the
// written six-decimal position, or else by the nearest such record within a nautical mile (the
// plan was saved against other data: the scenery's, or another navigation data cycle). A sound
// point with no such record is left out of its plan, and the plan's loss is reported on the MSG
// list ("FPL3: 2 WPT NOT FOUND"); a damaged point (a field missing or out of range, or a key
// missing) empties its plan and no other. At most 30 points are read per plan and a negative or non-numeric
// count empties the plan, so no file content reaches past the 31 entries.
//
// The file is read once per load (one table for the 26 plans).
// Worker thread; the database must be loaded (plans refer to its records).
#pragma once

#include <cstddef>

constexpr const char* kPlanFileName = "fpls.dat";

// The path of fpls.dat in the current database folder; false when it is not set or too long.
bool PlanFilePath(char* out, size_t cap);

// Reads all 26 plans from the file (missing file or section: empty plans) and recomputes
// their leg figures.
void LoadAllPlansFrom(const char* file);
// Writes the section of one plan, then recomputes its leg figures. The file is read once and
// replaced whole in one step, so a cut save leaves the old file or the new one. False when it
// could not be written (read-only, folder gone, disc full, unreadable file): the plan in memory
// is then read back from the file, so that memory and file stay in step; the caller shows
// "NOT WRITTEN".
bool SavePlanTo(int plan, const char* file);

// The same on the database folder's fpls.dat (nothing happens when the folder is not set).
void LoadAllPlans();
// True also when no folder is set (nothing to write).
bool SavePlan(int plan);
