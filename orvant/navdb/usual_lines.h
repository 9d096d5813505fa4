// Record lines of the database files read in the form the builder writes them, in one walk over
// each line's bytes: the field names matched in their usual order, the numbers read as their
// digits are passed (plain_numbers.h), the texts copied into the record as they are passed, the
// line's end found on the way.
//
// Each reader starts at a line's first byte inside a file's bytes that end at limit (the line
// ends at the first LF, or at limit). When the line is exactly in the usual form — the fields of
// one of the layouts of its kind (FieldLayout, field_reader.h) with no '=' in a value, single
// blanks between them, nothing but blanks after them — and its record is whole (an ident of one
// to five characters, a position on the globe, every runway item readable), it fills the record
// exactly as the general reader of record_lines.h does and answers true with the line's extent.
// For any other line it answers false, and the record may be partly written: the caller clears
// it and reads the line the general way, which then gives what it gives for every line.
//
// The records must be zero-filled on entry, as for the general reader. Worker thread.
#pragma once

#include <cstddef>

#include "navdb/records.h"

// Where a line read by one of the readers ends: its last byte (a CR right before its LF not
// counted, as NextLine in text_lines.h counts it) and the start of the next line.
struct UsualLine {
  const char* end;
  const char* next;
};

bool ReadUsualNdbLine(const char* line, const char* limit, NdbRecord* out, UsualLine* extent);
bool ReadUsualVorLine(const char* line, const char* limit, VorRecord* out, UsualLine* extent);
bool ReadUsualIntersectionLine(const char* line, const char* limit, PointRecord* out,
                               UsualLine* extent);
bool ReadUsualSupplementalLine(const char* line, const char* limit, PointRecord* out,
                               UsualLine* extent);
bool ReadUsualAirportHeader(const char* line, const char* limit, AirportRecord* out,
                            UsualLine* extent);

// The answers of ReadUsualAirportDetails.
enum UsualDetails : int {
  kUsualDetailsOutOfMemory = -1,  // memory ran out: nothing kept
  kUsualDetailsNotUsual = 0,      // not in the usual form: nothing allocated, record untouched
  kUsualDetailsRead = 1,          // read; the runway and COM arrays from the array blocks
};

// The second line of an airport (ParseAirportDetails with kRunwayGeometryOnFirstUse): the
// runway and COM items in number order, each with its fields in the usual order, then
// "RNWS=[k] COMS=[m]". A line whose content is longer than max_line bytes is not usual.
UsualDetails ReadUsualAirportDetails(const char* line, const char* limit, size_t max_line,
                                     AirportRecord* out, UsualLine* extent);
