#include "navdb/usual_lines.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "navdb/database.h"
#include "navdb/field_reader.h"
#include "navdb/plain_numbers.h"
#include "navdb/record_lines.h"
#include "navdb/runway_geometry.h"
#include "navdb/text_words.h"

namespace {

constexpr size_t kNameLength = 22;  // station and airport names as shown

// A walk along one line: p is the next byte, limit the end of the file's bytes. No field name
// holds a line break and every value stops at one, so nothing read runs into the next line.
struct Walk {
  const char* p;
  const char* limit;
};

// A field name with the blank before it and its opening delimiter, as a template argument:
// its bytes packed into two words (the first byte lowest, as a little-endian load reads them)
// with the bytes that take part, for comparing it with a line eight bytes at a time.
template <size_t N>
struct Literal {
  static_assert(N >= 2 && N <= 17, "one to sixteen characters");
  char text[N] = {};
  constexpr Literal(const char (&s)[N]) {
    for (size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  static constexpr size_t kSize = N - 1;
  constexpr uint64_t Word(size_t from) const {
    uint64_t w = 0;
    for (size_t i = from; i < kSize && i < from + 8; ++i) {
      w |= uint64_t{static_cast<unsigned char>(text[i])} << (8 * (i - from));
    }
    return w;
  }
  constexpr uint64_t Mask(size_t from) const {
    uint64_t m = 0;
    for (size_t i = from; i < kSize && i < from + 8; ++i) m |= uint64_t{0xFF} << (8 * (i - from));
    return m;
  }
};

// The literal at p, passed when found.
template <Literal L>
[[gnu::always_inline]] inline bool Name(Walk& w) {
  constexpr size_t n = decltype(L)::kSize;
  const size_t left = static_cast<size_t>(w.limit - w.p);
  if (n <= 8 && left >= 8) {
    if (((TextWord(w.p) & L.Mask(0)) ^ L.Word(0)) != 0) return false;
  } else if (n > 8 && left >= 16) {
    if ((((TextWord(w.p) & L.Mask(0)) ^ L.Word(0)) |
         ((TextWord(w.p + 8) & L.Mask(8)) ^ L.Word(8))) != 0) {
      return false;
    }
  } else if (left < n || std::memcmp(w.p, L.text, n) != 0) {
    return false;
  }
  w.p += n;
  return true;
}

// The first byte from p that is one of the four stops, found eight bytes at a time while eight
// bytes remain before limit; where fewer remain, the position they start at (the caller reads
// on byte by byte from there).
template <char A, char B, char C, char D>
[[gnu::always_inline]] inline const char* PassOrdinary(const char* p, const char* limit) {
  while (limit - p >= 8) {
    const uint64_t w = TextWord(p);
    const uint64_t stops = BytesEqual(w, A) | BytesEqual(w, B) | BytesEqual(w, C) | BytesEqual(w, D);
    if (stops != 0) return p + (std::countr_zero(stops) >> 3);
    p += 8;
  }
  return p;
}

// n bytes (n < Size) from src to dest, in words where there are eight.
template <size_t Size>
[[gnu::always_inline]] inline void CopyBytes(char (&dest)[Size], const char* src, size_t n) {
  if (Size > 8 && n >= 8) {
    for (size_t i = 0; i + 8 <= n; i += 8) std::memcpy(dest + i, src + i, 8);
    std::memcpy(dest + n - 8, src + n - 8, 8);  // the last, overlapping what came before
  } else if (n >= 4) {
    std::memcpy(dest, src, 4);
    std::memcpy(dest + n - 4, src + n - 4, 4);
  } else {
    for (size_t i = 0; i < n; ++i) dest[i] = src[i];
  }
}

// The value from p up to the delimiter close, which is passed. False when an '=' (the usual
// form has none in a value), the line's end or, inside an item (close '}'), the item's closing
// ']' comes first.
[[gnu::always_inline]] inline bool Value(Walk& w, char close, std::string_view* value) {
  for (const char* p = w.p; p < w.limit; ++p) {
    const char c = *p;
    if (c == close) {
      *value = std::string_view(w.p, static_cast<size_t>(p - w.p));
      w.p = p + 1;
      return true;
    }
    if (c == '=' || c == '\n' || (close == '}' && c == ']')) return false;
  }
  return false;
}

[[gnu::always_inline]] inline bool Skip(Walk& w, char close) {
  std::string_view value;
  return Value(w, close, &value);
}

// A value not loaded that is usually a number (a width, an elevation, a variation): passed as
// the number reader passes it, any other text as Skip does (a plain number holds no '=', line
// end or ']', so both end at the same delimiter).
[[gnu::always_inline]] inline bool SkipNumber(Walk& w, char close) {
  double unused;
  if (const char* after = ScanPlainDecimal(w.p, w.limit, close, &unused)) {
    w.p = after;
    return true;
  }
  return Skip(w, close);
}

// Numbers: the plain form read on the way, any other value by the general conversion.
[[gnu::always_inline]] inline bool Double(Walk& w, char close, double* out) {
  if (const char* after = ScanPlainDecimal(w.p, w.limit, close, out)) {
    w.p = after;
    return true;
  }
  std::string_view value;
  if (!Value(w, close, &value)) return false;
  *out = FieldDouble(value);
  return true;
}

[[gnu::always_inline]] inline bool Int(Walk& w, char close, int32_t* out) {
  if (const char* after = ScanPlainInt(w.p, w.limit, close, out)) {
    w.p = after;
    return true;
  }
  std::string_view value;
  if (!Value(w, close, &value)) return false;
  *out = FieldInt(value);
  return true;
}

// What a short text up to ']' does when it does not fit its field.
enum ShortTextRule {
  kCutLonger,            // cut to the field (a text)
  kRefuseLongerOrEmpty,  // not read, nor when empty (an ident)
};

// A few bytes up to ']' copied one by one into dest (with its NUL), by rule; false, besides, for
// an '=', a line end or a NUL before the ']'.
template <ShortTextRule kRule, size_t Size>
[[gnu::always_inline]] inline bool FewBytes(Walk& w, char (&dest)[Size]) {
  size_t n = 0;
  const char* p = w.p;
  for (;; ++p) {
    if (p == w.limit) return false;
    const char c = *p;
    if (c == ']') break;
    if (c == '=' || c == '\n' || c == '\0') return false;
    if (n < Size - 1) {
      dest[n++] = c;
    } else if (kRule == kRefuseLongerOrEmpty) {
      return false;
    }
  }
  if (kRule == kRefuseLongerOrEmpty && n == 0) return false;
  dest[n] = '\0';
  w.p = p + 1;
  return true;
}

// A text up to ']' copied into dest as StoreFieldText copies it, cut to Size - 1 characters.
// False, besides as Value, for a value holding a NUL (the general way cuts the text there).
template <size_t Size>
[[gnu::always_inline]] inline bool Text(Walk& w, char (&dest)[Size]) {
  if constexpr (Size <= kIdentSize) {  // a region or an airport ident: a few bytes, one by one
    return FewBytes<kCutLonger>(w, dest);
  }
  // Names: found eight bytes at a time, then copied in words.
  const char* p = PassOrdinary<']', '=', '\n', '\0'>(w.p, w.limit);
  for (;; ++p) {
    if (p == w.limit) return false;
    const char c = *p;
    if (c == ']') break;
    if (c == '=' || c == '\n' || c == '\0') return false;
  }
  const size_t length = static_cast<size_t>(p - w.p);
  const size_t n = length < Size - 1 ? length : Size - 1;
  CopyBytes(dest, w.p, n);
  dest[n] = '\0';
  w.p = p + 1;
  return true;
}

// An ident of one to five characters up to ']' (CopyIdent); false for any other.
[[gnu::always_inline]] inline bool Ident(Walk& w, char (&dest)[kIdentSize]) {
  return FewBytes<kRefuseLongerOrEmpty>(w, dest);
}

// A value up to ']' that equals text (upper case) without regard to letter case.
template <size_t N>
[[gnu::always_inline]] inline bool EqualsIgnoringCase(Walk& w, const char (&text)[N], bool* equal) {
  std::string_view value;
  if (!Value(w, ']', &value)) return false;
  *equal = value.size() == N - 1;
  for (size_t i = 0; *equal && i < N - 1; ++i) {
    char c = value[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    *equal = c == text[i];
  }
  return true;
}

// Nothing but blanks up to the line's end: its LF (with a CR right before it) or limit.
[[gnu::always_inline]] inline bool LineEnd(Walk& w, UsualLine* extent) {
  const char* p = w.p;
  while (p < w.limit && (*p == ' ' || *p == '\t')) ++p;
  if (p == w.limit) {
    extent->end = extent->next = p;
    return true;
  }
  if (*p == '\n') {
    extent->end = p;
    extent->next = p + 1;
    return true;
  }
  if (*p == '\r' && w.limit - p >= 2 && p[1] == '\n') {
    extent->end = p;
    extent->next = p + 2;
    return true;
  }
  return false;
}

// Nothing but blanks up to an item's closing ']'.
[[gnu::always_inline]] inline bool ItemEnd(Walk& w) {
  while (w.p < w.limit && (*w.p == ' ' || *w.p == '\t')) ++w.p;
  if (w.p == w.limit || *w.p != ']') return false;
  ++w.p;
  return true;
}

// The start common to every record line: "Lon=[x] Lat=[y]".
[[gnu::always_inline]] inline bool Position(Walk& w, double* lon, double* lat) {
  return Name<"Lon=[">(w) && Double(w, ']', lon) && Name<" Lat=[">(w) && Double(w, ']', lat);
}

// A runway item's fields after "RNW<n>=[", up to its closing ']'; false when it is not in the
// usual form or gives no runway (ReadRunwayItem).
bool RunwayItem(Walk& w, RunwayRecord* r) {
  double lat, lon, length, heading;
  int32_t pn, pd, sn, sd, pf, lf;
  if (!(Name<"SRF={">(w) && Skip(w, '}') && Name<" rLat={">(w) && Double(w, '}', &lat) &&
        Name<" rLon={">(w) && Double(w, '}', &lon) && Name<" PN={">(w) && Int(w, '}', &pn) &&
        Name<" PD={">(w) && Int(w, '}', &pd) && Name<" SN={">(w) && Int(w, '}', &sn) &&
        Name<" SD={">(w) && Int(w, '}', &sd) && Name<" LEN={">(w) && Double(w, '}', &length) &&
        Name<" WID={">(w) && SkipNumber(w, '}') && Name<" HDG={">(w) && Double(w, '}', &heading) &&
        Name<" PF={">(w) && Int(w, '}', &pf) && Name<" LF={">(w) && Int(w, '}', &lf) &&
        ItemEnd(w))) {
    return false;
  }
  if (!ValidPosition(lat, lon)) return false;
  std::memset(r, 0, sizeof *r);
  r->heading = static_cast<float>(heading);
  r->length = static_cast<float>(length);
  if (!std::isfinite(r->heading) || !std::isfinite(r->length) || r->length < 0) return false;
  r->light_flags = static_cast<uint8_t>(lf & 0x1F);
  r->pattern_flags = static_cast<uint8_t>(pf);
  r->primary_number = static_cast<uint8_t>(pn);
  r->primary_designator = static_cast<uint8_t>(pd);
  r->secondary_number = static_cast<uint8_t>(sn);
  r->secondary_designator = static_cast<uint8_t>(sd);
  r->end_lat = lat;  // the centre, until the geometry is worked out (CompleteRunwayGeometry)
  r->end_lon = lon;
  return true;
}

bool ComItem(Walk& w, ComRecord* c) {
  std::memset(c, 0, sizeof *c);
  return Name<"TYPE={">(w) && Int(w, '}', &c->type) && Name<" FREQ={">(w) &&
         Int(w, '}', &c->frequency) && ItemEnd(w);
}

// The most items an airport read here may have; one with more is read the general way.
constexpr int kMostRunways = 32;
constexpr int kMostComs = 64;

}  // namespace

bool ReadUsualNdbLine(const char* line, const char* limit, NdbRecord* out, UsualLine* extent) {
  Walk w{line, limit};
  if (!(Position(w, &out->lon, &out->lat) && Name<" ICAO_ID=[">(w) && Ident(w, out->ident) &&
        Name<" Type=[">(w) && Skip(w, ']') && Name<" REGION_ID=[">(w) && Text(w, out->region) &&
        Name<" APT_ID=[">(w) && Text(w, out->airport) && Name<" FREQ=[">(w) &&
        Int(w, ']', &out->frequency) && Name<" NAME=[">(w) && Text(w, out->name) &&
        LineEnd(w, extent))) {
    return false;
  }
  out->name[kNameLength] = '\0';
  return ValidPosition(out->lat, out->lon);
}

bool ReadUsualVorLine(const char* line, const char* limit, VorRecord* out, UsualLine* extent) {
  Walk w{line, limit};
  if (!(Position(w, &out->lon, &out->lat) && Name<" FREQ=[">(w) &&
        Int(w, ']', &out->frequency) && Name<" TYPE=[">(w) && Int(w, ']', &out->type) &&
        Name<" ICAO_ID=[">(w) && Ident(w, out->ident))) {
    return false;
  }
  // With the station's elevation and variation, or without both.
  const bool elevation = Name<" Alt=[">(w);
  bool dme = false;
  if (!((!elevation || SkipNumber(w, ']')) && Name<" REG_ID=[">(w) && Text(w, out->region) &&
        Name<" APT_ID=[">(w) && Text(w, out->airport) && Name<" NAME=[">(w) &&
        Text(w, out->name) && Name<" DME=[">(w) && EqualsIgnoringCase(w, "YES", &dme) &&
        (!elevation || (Name<" MV=[">(w) && Double(w, ']', &out->variation))) &&
        LineEnd(w, extent))) {
    return false;
  }
  out->name[kNameLength] = '\0';
  out->has_dme = dme ? 1 : 0;
  return ValidPosition(out->lat, out->lon);
}

bool ReadUsualIntersectionLine(const char* line, const char* limit, PointRecord* out,
                               UsualLine* extent) {
  Walk w{line, limit};
  if (!(Position(w, &out->lon, &out->lat) && Name<" ICAO_ID=[">(w) && Ident(w, out->ident))) {
    return false;
  }
  bool wpt = false;
  if (Name<" REG_ID=[">(w)) {  // a waypoint
    if (!(Text(w, out->region) && Name<" APT_ID=[">(w) && Text(w, out->airport) &&
          Name<" TYPE=[">(w) && Int(w, ']', &out->type) && Name<" ROUTES=[">(w) &&
          Int(w, ']', &out->routes))) {
      return false;
    }
  } else if (!(Name<" REGION_ID=[">(w) && Skip(w, ']') && Name<" TYPE=[">(w) &&
               Int(w, ']', &out->type))) {  // a marker beacon: its region is not loaded
    return false;
  }
  if (!(Name<" SUB_TYPE=[">(w) && EqualsIgnoringCase(w, "WPT", &wpt) && LineEnd(w, extent))) {
    return false;
  }
  out->origin = wpt ? 2 : 1;
  return ValidPosition(out->lat, out->lon);
}

bool ReadUsualSupplementalLine(const char* line, const char* limit, PointRecord* out,
                               UsualLine* extent) {
  Walk w{line, limit};
  if (!(Position(w, &out->lon, &out->lat) && Name<" ICAO_ID=[">(w) && Ident(w, out->ident) &&
        Name<" REG_ID=[">(w) && Text(w, out->region) && Name<" APT_ID=[">(w) &&
        Text(w, out->airport) && Name<" TYPE=[">(w) && Int(w, ']', &out->type) &&
        Name<" ROUTES=[">(w) && Int(w, ']', &out->routes) && LineEnd(w, extent))) {
    return false;
  }
  out->origin = 0;
  return ValidPosition(out->lat, out->lon);
}

bool ReadUsualAirportHeader(const char* line, const char* limit, AirportRecord* out,
                            UsualLine* extent) {
  Walk w{line, limit};
  if (!(Position(w, &out->lon, &out->lat) && Name<" Alt=[">(w) &&
        Double(w, ']', &out->elevation) && Name<" ICAO_ID=[">(w) && Ident(w, out->ident) &&
        Name<" NAME=[">(w) && Text(w, out->name) && Name<" CITY=[">(w) && Text(w, out->city) &&
        Name<" COUNTRY=[">(w) && Text(w, out->country) && Name<" MV=[">(w) && SkipNumber(w, ']') &&
        LineEnd(w, extent))) {
    return false;
  }
  out->name[kNameLength] = '\0';
  std::memcpy(out->region, out->ident, 2);
  out->region[2] = '\0';
  return ValidPosition(out->lat, out->lon);
}

UsualDetails ReadUsualAirportDetails(const char* line, const char* limit, size_t max_line,
                                     AirportRecord* out, UsualLine* extent) {
  RunwayRecord runways[kMostRunways];
  ComRecord coms[kMostComs];
  int32_t runway_count = 0, com_count = 0;
  Walk w{line, limit};
  for (bool first = true;; first = false) {
    if (!first && !Name<" ">(w)) return kUsualDetailsNotUsual;
    if (w.limit - w.p < 4) return kUsualDetailsNotUsual;
    bool com;
    if (std::memcmp(w.p, "RNW", 3) == 0) {
      com = false;
    } else if (std::memcmp(w.p, "COM", 3) == 0) {
      com = true;
    } else {
      return kUsualDetailsNotUsual;
    }
    w.p += 3;
    if (*w.p == 'S') {  // "RNWS=": the items are over
      if (com) return kUsualDetailsNotUsual;
      break;
    }
    // The item's number: 1 to 9 digits, no leading zero, the next of its kind.
    const char* const digits = w.p;
    uint32_t n = 0;
    while (w.p < w.limit && w.p - digits < 9 && static_cast<unsigned char>(*w.p - '0') < 10) {
      n = n * 10 + static_cast<uint32_t>(*w.p - '0');
      ++w.p;
    }
    if (w.p == digits || *digits == '0' || !Name<"=[">(w)) return kUsualDetailsNotUsual;
    if (com) {
      if (n != static_cast<uint32_t>(com_count) + 1 || com_count == kMostComs ||
          !ComItem(w, &coms[com_count])) {
        return kUsualDetailsNotUsual;
      }
      ++com_count;
    } else {
      if (com_count > 0 || n != static_cast<uint32_t>(runway_count) + 1 ||
          runway_count == kMostRunways || !RunwayItem(w, &runways[runway_count])) {
        return kUsualDetailsNotUsual;
      }
      ++runway_count;
    }
  }
  int32_t runways_said = -1, coms_said = -1;
  if (!(Name<"S=[">(w) && Int(w, ']', &runways_said) && runways_said == runway_count &&
        Name<" COMS=[">(w) && Int(w, ']', &coms_said) && coms_said == com_count &&
        LineEnd(w, extent))) {
    return kUsualDetailsNotUsual;
  }
  if (static_cast<size_t>(extent->end - line) > max_line) return kUsualDetailsNotUsual;

  if (runway_count > 0) {
    out->runways = static_cast<RunwayRecord*>(
        DbAirportArrayAllocZero(static_cast<size_t>(runway_count) * sizeof(RunwayRecord)));
    if (out->runways == nullptr) return kUsualDetailsOutOfMemory;
  }
  if (com_count > 0) {
    out->coms = static_cast<ComRecord*>(
        DbAirportArrayAllocZero(static_cast<size_t>(com_count) * sizeof(ComRecord)));
    if (out->coms == nullptr) {
      FreeAirportDetails(out);
      return kUsualDetailsOutOfMemory;
    }
  }
  SortRunwaysLongestFirst(runways, runway_count);
  if (runway_count > 0) {
    std::memcpy(out->runways, runways, static_cast<size_t>(runway_count) * sizeof(RunwayRecord));
  }
  if (com_count > 0) {
    std::memcpy(out->coms, coms, static_cast<size_t>(com_count) * sizeof(ComRecord));
  }
  out->runway_count = runway_count;
  out->com_count = com_count;
  out->diagram_extent = 0;
  out->runway_geometry_pending = runway_count > 0 ? 1 : 0;
  return kUsualDetailsRead;
}
