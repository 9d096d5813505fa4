// Where the database files came from: "QXD_SRC.DAT" in the database folder, written by a build
// from navigation data ("SOURCE=[NAVDATA] CYCLE=[2013.10]") and removed by a scenery build, so
// that its absence means the scenery. The warm-up screen and the SET 0 page show it.
//
// Worker thread (builds, pages) or the command-line tool.
#pragma once

#include <cstddef>

inline constexpr const char* kDatabaseSourceName = "QXD_SRC.DAT";
inline constexpr const char* kSourceNavdata = "NAVDATA";

struct DatabaseSource {
  char kind[16];   // "NAVDATA"
  char cycle[16];  // as the data's header gives it, may be empty
};

// From the current database folder (database_files.h); false when the files came from the
// scenery (or the folder is not known yet).
bool ReadDatabaseSource(DatabaseSource* out);
// From "<root>QXD_ORVANT\", before the database paths are set (the warm-up screen).
bool ReadDatabaseSourceAt(const char* root, DatabaseSource* out);
// Writes the file in the current database folder.
void WriteDatabaseSource(const char* kind, const char* cycle);
// Removes it (a scenery build has replaced the files).
void ForgetDatabaseSource();

// The line the pages show for a source: " NAVDATA CYCLE 2013.10", at most 23 characters, into
// out (24 bytes).
void DatabaseSourceLine(const DatabaseSource& source, char out[24]);
