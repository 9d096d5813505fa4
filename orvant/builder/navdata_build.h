// The database build from navigation data in the open text formats (navdata_readers.h): the
// same five database files as the scenery build, written the same way (beside the old files
// under temporary names, put in place only when all five are complete), with the trailers the
// loader reads. Used by the navigator when a navigation data folder is set (key NAVDATA of
// section "ORVANT" in the settings file) and by the command-line tool.
//
// The folder is searched for one file of each kind: its name starts with "apt", "nav" or "fix"
// (or "earth_" and one of these) and ends with ".dat" or ".dat.gz", letter case aside; of several,
// the first by name. Compressed or not is told from the file's bytes. A kind without a file adds
// no records of it (the database files are still written, empty).
//
// Beside the five files the build leaves "QXD_SRC.DAT", saying where the data came from and its
// cycle, which the database page and the self-test show; a scenery build removes it.
//
// Worker thread (the navigator's build) or the tool's only thread.
#pragma once

#include <cstddef>
#include <cstdint>

#include "builder/database_source.h"
#include "builder/navdata_readers.h"

inline constexpr const char* kNavdataSection = "ORVANT";
inline constexpr const char* kNavdataKey = "NAVDATA";
// 0: build from the scenery although a navigation data folder is set (the choice on SET 0);
// absent or 1: from the folder.
inline constexpr const char* kNavdataUseKey = "NAVDATAUSE";

enum NavdataBuildResult : int {
  kNavdataBuilt = 0,
  kNavdataFolderMissing = 1,   // the folder does not exist or is not a folder
  kNavdataNoFiles = 2,         // none of the three kinds has a readable file of a known version
  kNavdataWriteFailed = 3,     // a database file could not be written: the old files are kept
};

struct NavdataBuildReport {
  char names[kNavdataFileKinds][260] = {};  // the file found for each kind, empty when none
  NavdataFileReport files[kNavdataFileKinds];
  NavdataTally tally;
  bool variation_from_grid = false;
};

// Progress of a build, 0..100 (never 100 while it runs).
using NavdataProgressFn = void (*)(void* ctx, int percent);

// root: the simulator's folder with its trailing backslash (the database folder and the
// variation grid are under it); folder: the navigation data folder. report may be nullptr.
NavdataBuildResult BuildNavdataDatabase(const char* root, const char* folder,
                                        NavdataBuildReport* report, NavdataProgressFn progress,
                                        void* progress_ctx);

// The navigation data folder set in the settings file, into out; false when none is set.
bool NavdataFolderSetting(char* out, size_t cap);
// The folder, when one is set and chosen for the build (kNavdataUseKey not 0).
bool NavdataFolderChosen(char* out, size_t cap);
// Chooses the folder (true) or the scenery (false) for the next builds.
void ChooseNavdataFolder(bool use);

// The navigator's build from the folder: BuildNavdataDatabase with the progress line of the
// database screens (build_progress.h). True when the five files were written.
bool BuildDatabaseFromNavdata(const char* root, const char* folder);
