/*
 * Reads one line of the external intersection list into a record: it skips comment lines, takes
 * the first three blank- or tab-separated words as ident, latitude and longitude, and writes them
 * only when the position is valid and the ident copies.
 */
#include "navdb/isec_reader.h"

#include "navdb/field_reader.h"
#include "navdb/record_lines.h"

namespace {

bool IsGap(char c) { return c == ' ' || c == '\t'; }

// The next blank- or tab-separated word at or after *pos; false when the line ends first.
bool NextWord(std::string_view line, size_t* pos, std::string_view* word) {
  size_t p = *pos;
  while (p < line.size() && IsGap(line[p])) ++p;
  if (p >= line.size()) return false;
  size_t start = p;
  while (p < line.size() && !IsGap(line[p])) ++p;
  *word = line.substr(start, p - start);
  *pos = p;
  return true;
}

}  // namespace

bool ParseIsecLine(std::string_view line, PointRecord* out) {
  if (!line.empty() && line[0] == ';') return false;
  size_t pos = 0;
  std::string_view ident, lat, lon;
  // Any words after the longitude are ignored.
  if (!NextWord(line, &pos, &ident) || !NextWord(line, &pos, &lat) ||
      !NextWord(line, &pos, &lon)) {
    return false;
  }
  double la = ParseDecimal(lat);
  double lo = ParseDecimal(lon);
  // The position is checked first, so lat and lon are written only when both checks pass.
  if (!ValidPosition(la, lo) || !CopyIdent(ident, out->ident)) return false;
  out->lat = la;
  out->lon = lo;
  return true;
}
