// One scenery file met by the database build, read by what its first 16-bit value says.
//
// The file is opened once; its first 64 KB (a whole file, for nearly all scenery files) are read
// into the caller's buffer in one piece, and its first 16-bit value (little-endian) says which
// record reader, if any, it is handed to; only then is the rest of a larger file read.
// Worker thread (the database build).
#pragma once

#include <cstdint>
#include <vector>

#include "builder/scenery_output.h"

enum SceneryFormat : int {
  kSceneryOther = 0,    // another format, too short, or the file cannot be read: nothing added
  kSceneryCurrent = 1,  // first value 513: ReadSceneryFile
  kSceneryOld = 2,      // first value 3 or 4: ReadOldSceneryFile (only when old files are read)
};

// Reads the file at a Windows-form path into out and answers the format it was read as.
// old_too: old-format files are read as well (cabinet files); else they are skipped.
// buffer: scratch storage kept between calls so that a build does not allocate per file; it
// only grows, and only its first bytes (as many as the file has) are this file's.
int ReadSceneryFileByFormat(const char* path, bool old_too, SceneryOutput* out,
                            std::vector<uint8_t>* buffer);
