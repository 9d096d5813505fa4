// Where the scenery readers put their database lines: one sink per database file, each with
// the record counter that ends up in that file's trailer.
//
// A sink is a plain function and its context. The build gives the five files it writes
// (FileSink over a FileText each); tests give strings (StringSink). Readers hand a sink whole
// record texts whose lines end with the output's line break: CR LF for the database files, so
// that they come out the same on every platform, "\n" for texts in memory. Worker thread during
// a database build; a SceneryOutput and its FileTexts belong to one build and are never shared
// between threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "builder/record_text.h"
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
  bool crlf;  // lines end with CR LF (the database files), else with "\n"
};

// The line break the readers end each line with.
inline std::string_view LineBreak(const SceneryOutput* out) {
  return out->crlf ? std::string_view("\r\n", 2) : std::string_view("\n", 1);
}

// A database file being written: its text is gathered in memory and handed to the open file
// (binary mode) in pieces of kFileTextChunk bytes or more, so that a build makes a few large
// writes instead of one per record.
inline constexpr size_t kFileTextChunk = size_t{1} << 20;
struct FileText {
  FILE* file = nullptr;
  std::string pending;  // written at the next flush
  bool failed = false;  // a write fell short: the file is incomplete
};

// Appends the text to a std::string, as is.
LineSink StringSink(std::string* out);
// Appends to a FileText, as is, flushing it whenever kFileTextChunk bytes wait (the readers
// write CR LF line breaks when SceneryOutput::crlf is set).
LineSink FileSink(FileText* file);
// Writes what waits in the FileText to its file; false when this or an earlier write fell short.
bool FlushFileText(FileText* file);

// Writes one record's text to a file's sink and counts it.
void EmitRecord(SceneryOutput* out, DatabaseFile file, const RecordText& text);
