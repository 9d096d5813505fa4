// Where the scenery readers put their database lines: one sink per database file, each with
// the record counter that ends up in that file's trailer.
//
// A sink is a plain function and its context. The build gives the five files it holds open
// (FileSink); tests give strings (StringSink). Readers hand a sink whole record texts whose
// lines end with "\n"; the file sink writes each line break as CR LF, so the files come out the
// same on every platform (open them in binary mode). Worker thread during a database build; a
// SceneryOutput belongs to one build and is never shared between threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "navdb/database_files.h"

struct LineSink {
  void (*write)(void* ctx, const char* text, size_t len);  // nullptr: the text is dropped
  void* ctx;
};

// Sinks indexed by DatabaseFile (kNdbFile, kVorFile, kAirportFile, kIntersectionFile,
// kSupplementalFile). Intersection lines and marker-beacon lines share the intersection file and
// its counter. counts[] are increased by one per record (an airport's two lines are one record).
struct SceneryOutput {
  LineSink files[kDatabaseFileCount];
  uint32_t counts[kDatabaseFileCount];
};

// Appends the text to a std::string, as is.
LineSink StringSink(std::string* out);
// Writes to an open FILE*, each "\n" as CR LF.
LineSink FileSink(FILE* file);

// Writes one record's text to a file's sink and counts it.
void EmitRecord(SceneryOutput* out, DatabaseFile file, const std::string& text);
