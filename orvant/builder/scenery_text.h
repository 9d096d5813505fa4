// Names taken from scenery files, bounded and cleaned as database values. Pure functions; worker
// thread during a build.
#pragma once

#include <cstddef>

#include "builder/byte_reader.h"
#include "builder/record_text.h"

// Longest name text written into a database line; longer names are cut.
inline constexpr size_t kMaxSceneryName = 259;

// Appends a name as a database value: the bytes up to the first NUL or the end of the view, at
// most kMaxSceneryName of them. Bytes that would break the line notation — control characters
// (a CR or LF would split the record) and the closing brackets "]" and "}" (they would end the
// value early) — become blanks.
void AppendSceneryName(RecordText* out, ByteView bytes);
