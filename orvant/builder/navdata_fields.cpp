// Fields, numbers, headers, idents and names of the navigation data files.
#include "builder/navdata_fields.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "builder/byte_reader.h"
#include "builder/scenery_text.h"

namespace {

// Line breaks are not blanks here, since lines arrive already cut at them.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

}  // namespace

const char* NavdataSkipName(int reason) {
  switch (reason) {
    case kSkipUnknownRow: return "unknown row code";
    case kSkipDamagedLine: return "damaged line";
    case kSkipOutOfRange: return "value out of range";
    case kSkipUnusableIdent: return "unusable ident";
    case kSkipNoPosition: return "airport without position";
    case kSkipLongLine: return "line too long";
    case kSkipNotUsed: return "row not used";
    default: return "other";
  }
}

// Fields are views into line; beyond kMaxNavdataFields fields the rest is not split, but RestFrom
// from an earlier field still reaches the line's end.
void SplitNavdataLine(std::string_view line, NavdataFields* out) {
  out->line = line;
  out->count = 0;
  size_t i = 0;
  while (i < line.size() && out->count < kMaxNavdataFields) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) break;
    size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    out->field[out->count++] = line.substr(start, i - start);
  }
}

// Relies on field k pointing into f.line; leading blanks are already gone because a field starts
// at a non-blank, so only trailing ones are trimmed.
std::string_view RestFrom(const NavdataFields& f, int k) {
  if (k >= f.count) return {};
  size_t start = static_cast<size_t>(f.field[k].data() - f.line.data());
  std::string_view rest = f.line.substr(start);
  while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
  return rest;
}

// One leading plus is passed over; any text after the number, "inf", "nan" or a value beyond
// double range gives false and leaves out unchanged.
bool ParseNavdataDouble(std::string_view text, double* out) {
  if (text.empty()) return false;
  const char* p = text.data();
  const char* end = p + text.size();
  if (*p == '+') ++p;  // from_chars takes no plus sign
  double v = 0;
  std::from_chars_result r = std::from_chars(p, end, v);
  if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

// A value outside the int64_t range or a fraction such as "3.5" gives false, leaving out
// unchanged.
bool ParseNavdataInt(std::string_view text, int64_t* out) {
  if (text.empty()) return false;
  const char* p = text.data();
  const char* end = p + text.size();
  if (*p == '+') ++p;
  int64_t v = 0;
  std::from_chars_result r = std::from_chars(p, end, v);
  if (r.ec != std::errc() || r.ptr != end) return false;
  *out = v;
  return true;
}

bool NavdataPositionValid(double lat, double lon) {
  return lat >= -90.0 && lat <= 90.0 && lon >= -180.0 && lon <= 180.0;
}

// Every line read, the blank ones too, adds to the line count; the header line is accepted even
// when its first field is no number, and the version is then left as it was.
bool ReadNavdataHeader(NavdataLines* lines, NavdataFileReport* file) {
  std::string_view line;
  NavdataFields f;
  while (NextNavdataLine(lines, &line)) {
    ++file->lines;
    SplitNavdataLine(line, &f);
    if (f.count == 0) continue;
    if (f.count == 1 && (f.field[0] == "I" || f.field[0] == "A")) continue;
    int64_t version = 0;
    if (ParseNavdataInt(f.field[0], &version) && version > 0 && version < 100000) {
      file->version = static_cast<int32_t>(version);
    }
    // Only digits and dots right after "cycle " are copied, cut to fit the cycle buffer and always
    // ended with a zero.
    size_t at = line.find("cycle ");
    if (at != std::string_view::npos) {
      std::string_view c = line.substr(at + 6);
      size_t n = 0;
      while (n < c.size() && n + 1 < sizeof file->cycle &&
             ((c[n] >= '0' && c[n] <= '9') || c[n] == '.')) {
        file->cycle[n] = c[n];
        ++n;
      }
      file->cycle[n] = '\0';
    }
    return true;
  }
  return false;
}

// Texts of six bytes or more are refused, so an ident has one to five characters; on a refusal out
// may already be partly written.
bool NavdataIdent(std::string_view text, char out[kIdentText]) {
  if (text.empty() || text.size() >= kIdentText) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    out[i] = c;
  }
  out[text.size()] = '\0';
  return true;
}

// A second byte other than zero means the ident has at least two characters.
bool PointIdentUsable(const char* ident) { return ident[0] != '0' && ident[1] != '\0'; }

void AppendNavdataName(RecordText* out, std::string_view name, size_t max_chars) {
  char buf[kMaxSceneryName];
  size_t n = 0;
  const size_t cap = max_chars < sizeof buf ? max_chars : sizeof buf;
  // The limit counts output characters: a multi-byte UTF-8 letter uses one, so "Zürich" becomes
  // "Z?RICH".
  for (size_t i = 0; i < name.size() && n < cap; ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (c >= 0x80) {
      // One "?" for a whole UTF-8 sequence (its continuation bytes are 10xxxxxx).
      if ((c & 0xC0) == 0x80 && n > 0 && buf[n - 1] == '?') continue;
      buf[n++] = '?';
      continue;
    }
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    buf[n++] = static_cast<char>(c);
  }
  AppendSceneryName(out, ByteView{reinterpret_cast<const uint8_t*>(buf), n});
}
