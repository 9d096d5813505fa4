// Reading a current-format scenery file (first 16-bit value 513) into database lines.
//
// In: the file's bytes. Out: lines appended to the database-file sinks of SceneryOutput, each
// record counted in its file's counter:
//   airports (section 3)        -> airport file, two lines each: position, name, city, country
//                                  and variation; then the hard-surface runways and the COM
//                                  frequencies with their counts;
//   VOR stations (section 19)   -> VOR file (stations of type 4, the ILS, are left out);
//   NDBs (section 23)           -> NDB file;
//   waypoints (section 34)      -> intersection file, type 2 to the supplemental file;
//   marker beacons (section 24) -> intersection file;
// idents starting with "0" or one character long give no waypoint or marker line. Names, cities
// and countries of airports come from the file's name list (section 39; the last one in the file
// is in force; its tables are read within its subsection); an airport without an entry there
// gets empty texts.
//
// Nothing in the file is trusted: every offset, count and size is checked against the bytes
// present. A table reaching past the end of the file is read as far as it is present; a record
// smaller than its own header or larger than the rest of its subsection ends that subsection;
// a record too short for its fields, or a sub-record too short for its fields, is skipped; names
// are cut at kMaxSceneryName characters. Tables that point back into data already walked cannot
// make the reader loop: each pass reads at most as many subsection entries and data bytes as the
// file holds. What can be read is kept.
//
// Pure function over the bytes; worker thread during a database build.
#pragma once

#include <cstddef>
#include <cstdint>

#include "builder/scenery_output.h"

inline constexpr uint16_t kSceneryFileMagic = 513;  // first 16-bit value of a current file

void ReadSceneryFile(const uint8_t* data, size_t size, SceneryOutput* out);

// Reads the file at a Windows-form path and then as above; false when it cannot be read.
bool ReadSceneryFileAt(const char* path, SceneryOutput* out);
