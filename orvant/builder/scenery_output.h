// Where the scenery readers put their database lines: one sink per database file, each with
// the record counter that ends up in that file's trailer.
//
// A sink is a plain function and its context. The build gives the five files it writes
// (FileSink over a FileText each); tests give strings (StringSink). Readers write each record
// straight into the output's text for its file, whose lines end with the output's line break:
// CR LF for the database files, so that they come out the same on every platform, "\n" for texts
// in memory. Sinks get whole records only: strings each one as it is complete, files in pieces of
// a megabyte or more. Worker thread during a database build; a SceneryOutput and its FileTexts
// belong to one build and are never shared between threads.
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
  // Bytes of whole records gathered in the output's own text for this file before they are
  // handed to write in one piece; 0 hands each record over as soon as it is complete.
  size_t gather;
};

// Sinks indexed by DatabaseFile (kNdbFile, kVorFile, kAirportFile, kIntersectionFile,
// kSupplementalFile). Intersection lines and marker-beacon lines share the intersection file and
// its counter. counts[] are increased by one per record (an airport's two lines are one record).
//
// Records are written straight into text[] of their file (StartRecord ... EndRecord), after the
// records that wait there to be handed over.
struct SceneryOutput {
  LineSink files[kDatabaseFileCount];
  uint32_t counts[kDatabaseFileCount];
  bool crlf;  // lines end with CR LF (the database files), else with "\n"
  RecordText text[kDatabaseFileCount];  // records not yet handed to their sink
};

// The line break the readers end each line with.
inline std::string_view LineBreak(const SceneryOutput* out) {
  return out->crlf ? std::string_view("\r\n", 2) : std::string_view("\n", 1);
}

// Hands what waits in a file's text to its sink.
void HandOverRecords(SceneryOutput* out, DatabaseFile file);
// The same for every file (the end of a build).
void HandOverAllRecords(SceneryOutput* out);

// Where a record of the file is written: the file's text, whose size is where the record
// starts (remember it to measure the record). Every record started is ended by EndRecord.
inline RecordText* StartRecord(SceneryOutput* out, DatabaseFile file) { return &out->text[file]; }

// Counts the record just written and hands the file's text over once it holds as much as its
// sink gathers.
inline void EndRecord(SceneryOutput* out, DatabaseFile file) {
  ++out->counts[file];
  if (out->text[file].size > out->files[file].gather) HandOverRecords(out, file);
}

// Appends a record's text written elsewhere to its file and counts it.
void EmitRecord(SceneryOutput* out, DatabaseFile file, const RecordText& text);

// A database file being written: the output's text for it is handed to the open file (binary
// mode, unbuffered) in pieces of kFileTextChunk bytes or more, so that a build makes a few large
// writes instead of one per record.
inline constexpr size_t kFileTextChunk = size_t{1} << 20;
struct FileText {
  FILE* file = nullptr;
  bool failed = false;  // a write fell short: the file is incomplete
};

// Appends each record's text to a std::string as soon as it is complete.
LineSink StringSink(std::string* out);
// Writes to a FileText's file in pieces of kFileTextChunk bytes or more (the readers write CR LF
// line breaks when SceneryOutput::crlf is set); a write that falls short marks it failed.
LineSink FileSink(FileText* file);
