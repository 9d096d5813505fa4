// The external intersection list "isec.txt", read instead of the intersection database file
// when the setting EXTINTDB is non-zero.
//
// Plain text, one intersection per line: optional blanks or tabs, the ident, blanks or tabs,
// the latitude and the longitude in decimal degrees. A line starting with ';' is a comment; a
// line that ends before the longitude, an ident longer than five characters and a position
// outside the globe are skipped. Region and airport stay empty; type, routes and origin 0.
//
// Pure function over one line's bytes; worker thread.
#pragma once

#include <string_view>

#include "navdb/records.h"

// Reads one line into a zero-filled record; false when the line holds no intersection.
bool ParseIsecLine(std::string_view line, PointRecord* out);
