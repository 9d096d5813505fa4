// Where the navigation database lives on disk, and whether its files are there and current.
//
// Folder "QXD_ORVANT" under the simulator's root folder, holding one text file per record kind
// ("QXD_NDB.DAT", "QXD_VOR.DAT", "QXD_APT.DAT", "QXD_WPT.DAT", "QXD_SUP.DAT"), the optional
// intersection list "isec.txt", the user waypoints "users.dat", the flight plans "fpls.dat"
// and the procedure folder "SID_STAR". A database expires on the first day of every calendar
// month: files written in another month, or in the same month of another year, are stale.
//
// Paths are Windows-form texts resolved by the platform layer. The paths are set by
// CheckDatabaseFiles (worker thread) and stay valid until the module is unloaded; the loader,
// the builder, the user waypoints and the procedures read them on the worker thread.
#pragma once

#include <cstddef>

#include "platform/platform.h"

// File order of the five database files; also the order in which they are checked and loaded.
enum DatabaseFile : int {
  kNdbFile = 0,
  kVorFile = 1,
  kAirportFile = 2,
  kIntersectionFile = 3,
  kSupplementalFile = 4,
  kDatabaseFileCount = 5,
};

inline constexpr const char* kDatabaseFolderName = "QXD_ORVANT";
inline constexpr const char* kDatabaseFileNames[kDatabaseFileCount] = {
    "QXD_NDB.DAT", "QXD_VOR.DAT", "QXD_APT.DAT", "QXD_WPT.DAT", "QXD_SUP.DAT"};

// Result of CheckDatabaseFiles, as the database screens show it.
enum DatabaseState : int {
  kDatabaseCurrent = 0,
  kDatabaseMissing = 1,
  kDatabaseExpired = 2,
  kDatabaseCriticalError = 3,  // folder cannot be created, or the name is not a folder
};

struct DatabasePaths {
  char data_folder[plat::kMaxPath];  // "<root>QXD_ORVANT\" with its trailing backslash
  char files[kDatabaseFileCount][plat::kMaxPath];
};

// Sets the paths for a root folder (with its trailing backslash) without touching the disk.
// False when a path would not fit in kMaxPath or the root is empty (the paths are then empty).
bool SetDatabasePaths(const char* root);

// The paths last set; empty texts before the first SetDatabasePaths/CheckDatabaseFiles.
const DatabasePaths& CurrentDatabasePaths();

// "<data folder><name>", joined with exactly one backslash; false when it does not fit or no
// data folder is set.
bool DataFilePath(const char* name, char* out, size_t cap);

// Creates the folder when missing, sets the paths, then checks the five files in file order
// (an empty root, no simulator folder known, is a critical error):
// kDatabaseMissing for the first that cannot be opened, kDatabaseExpired for the first whose
// last write (local time) is not in the current local month of the current year.
int CheckDatabaseFiles(const char* root);

// True when a file written at `written` (local time) is current at `now` (local time): same
// year and same month.
bool WrittenThisMonth(const plat::DateTime& written, const plat::DateTime& now);
