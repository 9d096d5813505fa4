// The five database files a build writes. Each is gathered into "<file>.NEW" and renamed over the
// database file only once all five are complete, so a build that fails or is given up leaves the
// database as it was. Worker thread during a database build; one set belongs to one build.
#pragma once

#include "builder/scenery_output.h"
#include "navdb/database_files.h"
#include "platform/platform.h"

struct DatabaseOutput {
  FileText text[kDatabaseFileCount];
  char temp[kDatabaseFileCount][plat::kMaxPath + 8] = {};
};

// Opens the five new files and points out's sinks at them (lines end with CR LF). False when a
// file cannot be opened: nothing is left open or on the disc.
bool OpenDatabaseOutput(const DatabasePaths& paths, DatabaseOutput* files, SceneryOutput* out);

// Hands over the records that wait in out, ends each file with its record-count trailer ("%.8X"
// CR LF), closes them and renames them over the database files. False when a write, close or
// rename fails: the new files are deleted.
bool CommitDatabaseOutput(DatabaseOutput* files, const DatabasePaths& paths, SceneryOutput* out);

// Closes and deletes the new files of a build given up.
void AbandonDatabaseOutput(DatabaseOutput* files);
