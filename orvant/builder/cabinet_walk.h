// Reading the scenery files of a simulator disc area out of its cabinet file.
//
// Every file stored in the cabinet whose name, without any folder part and in lower case,
// contains ".bgl" is extracted into the simulator's folder under that lower-case name, read
// (first 16-bit value 513: a current-format file; 3 or 4: an old-format VOR file; anything else
// adds nothing) and deleted again, so each one exists there only while it is read. Other entries
// (readme.txt, ...) are skipped.
//
// Stored names are outside input and never reach outside the simulator's folder: only the last
// path component is used, and a name that is not a plain file name there ("..", a drive or
// stream colon, characters a Windows file name cannot hold, a trailing dot or blank) is skipped,
// as is one whose full path would not fit. An entry whose target already exists in the
// simulator's folder (the pilot's own file) is extracted under a spare name "<name>.<n>" that
// no file there has, read and deleted: the pilot's file is never touched.
//
// Worker thread (the database build).
#pragma once

#include <cstddef>

#include "builder/scenery_output.h"
#include "platform/platform.h"

// Walks the cabinet at cab_path (Windows form) with root (the simulator's folder, trailing
// backslash) as the extraction folder, appending the records read to out. False when the cabinet
// was not read whole: it cannot be opened or is damaged (what was read before the damage is
// kept), or a scenery entry found no free name to be extracted under.
bool WalkSceneryCabinet(const char* cab_path, const char* root, SceneryOutput* out);

// The decision for one stored name: kCabExtract with root + lower-case name in target (cap bytes
// with the terminator), or kCabSkip. Does not look at the disk.
plat::CabAction CabinetEntryTarget(const char* root, const char* stored_name, char* target,
                                   size_t cap);
