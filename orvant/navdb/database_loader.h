// Reading the database files into the in-memory database.
//
// LoadDatabase runs on the worker thread on the way into the operating state. It holds the
// database lock (database.h) for the whole load, so the one reader on the simulator's thread
// never sees half-filled arrays.
#pragma once

#include <cstddef>
#include <cstdint>

#include "navdb/records.h"
#include "navdb/text_lines.h"  // kRecordLineMax

// Empties the database, then reads the five files of "<root>QXD_ORVANT\" (root with its
// trailing backslash): NDBs, VORs, airports, intersections — or "isec.txt" when the setting
// EXTINTDB is present and non-zero — and supplementals; each array is sorted by ident without
// regard to letter case. Then reads the user waypoints, builds the indexes, loads the variation
// grid from the root and announces kDatabaseLoaded. A file that cannot be opened
// leaves its kind empty. Returns false only when memory ran out (what was read stays loaded).
bool LoadDatabase(const char* root);

// The pure parts of LoadDatabase, for one kind at a time, over a file's bytes.
//
// LoadRecordsFromBytes: reads at most as many records as the file's trailer counts (every
// line's worth without a trailer; text_lines.h tells how the trailer is found), and never more
// than its lines before the trailer can hold (an airport takes two lines), into a new array of
// that kind (replacing the kind's previous array), drops the records that cannot be read and
// sorts the rest. The airports' runway geometry is left until it is first needed
// (EnsureRunwayGeometry, runway_geometry.h). Lines longer than the reader's buffers (258 characters; airport lines
// 1,048,574) are dropped with their record. A line that cannot be read costs only its own
// record: the next line is read in its place, and airport lines are paired again from the next
// airport's first line. Returns the number of records kept, or -1 when memory ran out. With
// places, each kept record's cell number and packed ident go into places' lists of the kind, in
// array order, for the index build (BuildIndexes).
struct RecordPlaces;
int32_t LoadRecordsFromBytes(WaypointKind kind, const char* data, size_t size,
                             RecordPlaces* places = nullptr);
// The same for the intersections from the text of "isec.txt" (no trailer: every line).
int32_t LoadIsecFromBytes(const char* data, size_t size);

inline constexpr size_t kAirportLineMax = 1048574;
