// The database build: the navigator's five database files made from the simulator's scenery.
//
// Walks the scenery library list (scenery_cfg.h) area by area in section-number order. A local
// area (Local given) has its "<folder>\Scenery\*.BGL" files read when their first 16-bit value is
// 513; a disc area (Remote containing "[FS_DISC4]") is read out of the cabinet named by CDPATH of
// section "ORLEX" in the settings file followed by the Remote value after its first ten
// characters (cabinet_walk.h); a Remote area without the marker counts in the progress and adds
// nothing. Before each listed area the progress line is published (build_progress.h). At the end
// each file gets its record-count trailer ("%.8X" CR LF).
//
// Area folders: Local is taken relative to the simulator's folder unless it is an absolute path
// (a drive, or a leading backslash), which is opened as given.
//
// The new files are written beside the old ones under temporary names and put in their place
// only when all five are complete, so a build that cannot write its files, or that is cut short,
// leaves the previous database as it was. The in-memory database is not touched.
//
// When the settings name a navigation data folder (navdata_build.h), that folder is read instead
// of the scenery, into the same five files.
//
// Worker thread: runs to its end once started, handling no key meanwhile.
#pragma once

#include <cstdint>

// What a build that wrote its files could not read: the first disc area (its section number in
// the library list) whose cabinet was not read whole — it could not be opened or was damaged —,
// or kNoUnreadArea. What was read is kept in the files all the same.
inline constexpr int32_t kNoUnreadArea = -1;
struct BuildReport {
  int32_t unread_area = kNoUnreadArea;
};

// root: the simulator's folder with its trailing backslash. Uses the database paths set by
// CheckDatabaseFiles (set here from root when none are set yet). True when the five files were
// written; false when one could not be created or written (nothing replaced). report, when
// given, is filled in.
bool BuildDatabase(const char* root, BuildReport* report = nullptr);
