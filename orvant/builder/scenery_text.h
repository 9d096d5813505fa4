// Text helpers shared by the scenery readers: printf-style appending and the bounding and
// cleaning of names taken from scenery files. Pure functions; worker thread during a build.
#pragma once

#include <cstddef>
#include <string>

#include "builder/byte_reader.h"

// Longest name text written into a database line; longer names are cut.
inline constexpr size_t kMaxSceneryName = 259;

// Appends a printf-formatted text of any length.
void Appendf(std::string* out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// A name as a database value: the bytes up to the first NUL or the end of the view, at most
// kMaxSceneryName of them. Bytes that would break the line notation — control characters
// (a CR or LF would split the record) and the closing brackets "]" and "}" (they would end the
// value early) — become blanks.
std::string SceneryName(ByteView bytes);
