#include "navdb/field_reader.h"

#include "navdb/powers_of_ten.h"
#include "navdb/text_words.h"
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Powers of ten that a double holds exactly.
constexpr const double (&kExactPowersOfTen)[23] = kExactPowersOfTenF64;


// The plain decimals the database files are made of ("%f", "%.2f", "%d", "%lu"): digits, an
// optional point and fraction digits, no exponent. When the digits, read as a whole number,
// fit the 53 bits of a double's mantissa and there are at most 22 fraction digits, one
// division of two exactly held numbers gives the correctly rounded value — the value the full
// conversion gives. Answers false (and the full conversion is used) for anything else, and
// where the arithmetic is carried out in a wider format than double (x87), which could round
// twice.
bool PlainDecimal(const char* p, const char* last, double* out) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
  // The whole part and the fraction are read as two numbers, independently, and then joined:
  // the same digits make the same mantissa.
  uint64_t whole = 0;
  const char* start = p;
  while (p < last && static_cast<unsigned char>(*p - '0') < 10) {
    whole = whole * 10 + static_cast<uint64_t>(*p - '0');
    ++p;
  }
  int digits = static_cast<int>(p - start);
  if (digits > 19) return false;
  uint64_t part = 0;
  int fraction = 0;
  if (p < last && *p == '.') {
    const char* f = ++p;
    while (p < last && static_cast<unsigned char>(*p - '0') < 10) {
      part = part * 10 + static_cast<uint64_t>(*p - '0');
      ++p;
    }
    fraction = static_cast<int>(p - f);
    digits += fraction;
  }
  if (digits == 0 || digits > 19 || fraction > 22) return false;
  if (p < last && (*p == 'e' || *p == 'E')) return false;
  // At most 19 digits in all, so neither part nor their join overflows 64 bits.
  uint64_t mantissa = fraction ? whole * kPowersOfTenU64[fraction] + part : whole;
  if (mantissa > (uint64_t{1} << 53)) return false;
  double value = static_cast<double>(mantissa);
  *out = fraction ? value / kExactPowersOfTen[fraction] : value;
  return true;
#else
  (void)p;
  (void)last;
  (void)out;
  return false;
#endif
}

#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
// The fraction of a number as "%f" writes it (six digits) ends the text: when the text holds at
// least eight bytes and one to eight of them from f to its end are all digits, their value is
// worked out from one eight-byte load of the text's last bytes (those before f taken as '0'),
// joined in pairs, fours and eights. False (and *value untouched) for anything else.
bool EightDigitsToEnd(const char* text, const char* f, const char* last, uint64_t* value) {
  const size_t n = static_cast<size_t>(last - f);
  if (std::endian::native != std::endian::little || n < 1 || n > 8 || last - text < 8) {
    return false;
  }
  constexpr uint64_t kZeros = 0x3030303030303030ull;
  constexpr uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0ull;
  constexpr uint64_t kSixes = 0x0606060606060606ull;
  uint64_t w;
  std::memcpy(&w, last - 8, 8);
  const uint64_t before = n == 8 ? 0 : (uint64_t{1} << (8 * (8 - n))) - 1;  // bytes before f
  w = (w & ~before) | (kZeros & before);
  // A byte is a digit when its high nibble is 3 and adding 6 keeps it so; a byte that is no
  // digit is flagged by one of the two tests whatever a carry does to its neighbours.
  if ((((w & kHighNibbles) ^ kZeros) | (((w + kSixes) & kHighNibbles) ^ kZeros)) != 0) {
    return false;
  }
  uint64_t d = w - kZeros;  // the first character in the lowest byte, the most significant digit
  d = (d * 10 + (d >> 8)) & 0x00FF00FF00FF00FFull;
  d = (d * 100 + (d >> 16)) & 0x0000FFFF0000FFFFull;
  d = (d * 10000 + (d >> 32)) & 0x00000000FFFFFFFFull;
  *value = d;
  return true;
}
#endif

}  // namespace

double ParseDecimal(std::string_view text) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
  {
    // The value as the database files write it, "[-]digits[.digits]" and nothing else, read in
    // one walk: all its digits make the mantissa that PlainDecimal makes of the two parts, and
    // the same division gives the same value. Anything else takes the general way below.
    const char* p = text.data();
    const char* const last = p + text.size();
    const bool negative = p < last && *p == '-';
    p += negative;
    const char* const start = p;
    uint64_t mantissa = 0;
    while (p < last && static_cast<unsigned char>(*p - '0') < 10) {
      mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
      ++p;
    }
    int digits = static_cast<int>(p - start);
    int fraction = 0;
    if (p < last && *p == '.') {
      const char* const f = ++p;
      uint64_t part = 0;
      if (EightDigitsToEnd(text.data(), f, last, &part)) {
        mantissa = mantissa * kPowersOfTenU64[last - f] + part;
        p = last;
      }
      while (p < last && static_cast<unsigned char>(*p - '0') < 10) {
        mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
        ++p;
      }
      fraction = static_cast<int>(p - f);
      digits += fraction;
    }
    // At most 19 digits: the mantissa did not wrap.
    if (p == last && digits > 0 && digits <= 19 && mantissa <= (uint64_t{1} << 53)) {
      double value = static_cast<double>(mantissa);
      if (fraction) value /= kExactPowersOfTen[fraction];
      return negative ? -value : value;
    }
  }
#endif
  size_t i = 0;
  // The C conversion skips leading white space (blank, tab, line breaks, vertical tab, form feed).
  while (i < text.size() &&
         (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // from_chars accepts no sign of its own after ours: "--5" is no number, as for strtod.
  if (i >= text.size() || text[i] == '-' || text[i] == '+') return 0.0;
  double value = 0.0;
  const char* first = text.data() + i;
  const char* last = text.data() + text.size();
  if (!PlainDecimal(first, last, &value)) {
    auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
  }
  return negative ? -value : value;
}

int32_t TruncateToInt32(double v) {
  if (!std::isfinite(v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);  // truncates toward zero
}

namespace {

// The value of the key found at `at`.
bool ValueAt(std::string_view line, size_t at, std::string_view key, std::string_view* value,
             char open, char close) {
  size_t start = at + key.size();
  if (start >= line.size() || line[start] != open) return false;
  ++start;
  // Values are short: a plain walk to the closing delimiter beats a library search here.
  size_t end = start;
  while (end < line.size() && line[end] != close) ++end;
  *value = line.substr(start, end - start);
  return true;
}

bool StoreValue(std::string_view value, int kind, void* dest, size_t dest_size) {
  switch (kind) {
    case kFieldText: {
      if (dest_size == 0) return false;
      // A NUL inside the value ends the text, as it would in a C string.
      size_t n = value.size();
      const void* nul = std::memchr(value.data(), '\0', n);
      if (nul != nullptr) n = static_cast<const char*>(nul) - value.data();
      if (n > dest_size - 1) n = dest_size - 1;
      char* out = static_cast<char*>(dest);
      std::memcpy(out, value.data(), n);
      out[n] = '\0';
      return true;
    }
    case kFieldInt:
      *static_cast<int32_t*>(dest) = TruncateToInt32(ParseDecimal(value));
      return true;
    case kFieldDouble:
      *static_cast<double*>(dest) = ParseDecimal(value);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool FieldValue(std::string_view line, std::string_view key, std::string_view* value, char open,
                char close) {
  if (key.empty()) return false;
  size_t at = line.find(key);
  if (at == std::string_view::npos) return false;
  return ValueAt(line, at, key, value, open, close);
}

uint32_t FindFields(std::string_view line, const FieldKeySet& keys, std::string_view* values,
                    char open, char close) {
  if (!keys.valid || keys.count <= 0) return 0;
  uint32_t pending = keys.count == 32 ? ~0u : (1u << keys.count) - 1;
  uint32_t found = 0;
  const char* base = line.data();
  const char* p = base;
  const char* end = base + line.size();
  while (pending != 0 && p < end) {
    const char* eq = static_cast<const char*>(std::memchr(p, '=', static_cast<size_t>(end - p)));
    if (eq == nullptr) break;
    p = eq + 1;
    size_t e = static_cast<size_t>(eq - base);
    // The eight bytes before the '=' (zeros before the start of the line), the byte right before
    // it highest.
    uint64_t word = 0;
    if (e >= 8) {
      unsigned char b[8];
      std::memcpy(b, eq - 8, 8);
      for (int i = 0; i < 8; ++i) word |= static_cast<uint64_t>(b[i]) << (8 * i);
    } else {
      for (size_t i = 1; i <= e; ++i) {
        word |= static_cast<uint64_t>(static_cast<unsigned char>(eq[-static_cast<ptrdiff_t>(i)]))
                << (64 - 8 * i);
      }
    }
    for (uint32_t bits = pending; bits != 0; bits &= bits - 1) {
      int i = std::countr_zero(bits);
      if ((word & keys.mask[i]) != keys.tail[i]) continue;
      size_t head = keys.head[i];
      if (head > e) continue;
      if (head > 8 && std::memcmp(eq - head, keys.keys[i].data(), head - 8) != 0) continue;
      pending &= ~(1u << i);
      if (ValueAt(line, e - head, keys.keys[i], &values[i], open, close)) found |= 1u << i;
    }
  }
  return found;
}

namespace {

// The first of the bytes a or b in [p, end), or end: eight bytes at a time (BytesEqual), the
// last few one by one (all one by one on a big-endian machine).
const char* FindEither(const char* p, const char* end, char a, char b) {
  while (std::endian::native == std::endian::little && end - p >= 8) {
    const uint64_t w = TextWord(p);
    const uint64_t hits = BytesEqual(w, a) | BytesEqual(w, b);
    if (hits != 0) return p + std::countr_zero(hits) / 8;
    p += 8;
  }
  while (p < end && *p != a && *p != b) ++p;
  return p;
}

}  // namespace

bool FindLayoutFields(std::string_view line, const FieldKeySet& keys, const FieldLayout& layout,
                      std::string_view* values, uint32_t* found, char open, char close) {
  if (!layout.valid || !keys.valid || layout.count <= 0) return false;
  // Left unset before use: clearing them would cost more than reading a short line.
  const char* field_start[FieldLayout::kMaxFields];
  uint32_t field_size[FieldLayout::kMaxFields];
  const char* base = line.data();
  const char* p = base;
  const char* end = base + line.size();
  for (int f = 0; f < layout.count; ++f) {
    if (f > 0) {
      if (p == end || *p != ' ') return false;
      ++p;
    }
    std::string_view name = layout.names[f];
    if (static_cast<size_t>(end - p) <= name.size()) return false;
    if (std::endian::native == std::endian::little && name.size() <= FieldLayout::kPackedName &&
        end - p >= static_cast<ptrdiff_t>(FieldLayout::kPackedName)) {
      uint64_t low, high;
      std::memcpy(&low, p, 8);
      std::memcpy(&high, p + 8, 8);
      if (((low & layout.packed_mask[f][0]) ^ layout.packed[f][0]) |
          ((high & layout.packed_mask[f][1]) ^ layout.packed[f][1])) {
        return false;
      }
    } else {
      for (size_t i = 0; i < name.size(); ++i) {
        if (p[i] != name[i]) return false;
      }
    }
    p += name.size();
    if (*p != open) return false;
    const char* start = ++p;
    p = FindEither(p, end, close, '=');
    if (p == end || *p == '=') return false;
    field_start[f] = start;
    field_size[f] = static_cast<uint32_t>(p - start);
    ++p;
  }
  for (; p < end; ++p) {
    if (*p != ' ' && *p != '\t') return false;
  }
  uint32_t bits = 0;
  for (int i = 0; i < layout.pairs; ++i) {
    const int k = layout.pair_key[i], f = layout.pair_field[i];
    values[k] = std::string_view(field_start[f], field_size[f]);
    bits |= 1u << k;
  }
  *found = bits;
  return true;
}

void StoreFieldText(std::string_view value, char* dest, size_t dest_size) {
  // The usual short text, copied byte by byte up to a NUL or the destination's room, as
  // StoreValue copies it.
  if (dest_size != 0 && value.size() <= 16) {
    size_t n = 0;
    const size_t most = value.size() < dest_size - 1 ? value.size() : dest_size - 1;
    for (; n < most && value[n] != '\0'; ++n) dest[n] = value[n];
    dest[n] = '\0';
    return;
  }
  StoreValue(value, kFieldText, dest, dest_size);
}

int32_t FieldInt(std::string_view value) {
  // The usual whole number, "[-]digits" with at most nine digits and nothing else: exactly the
  // value the conversion below gives, without going through a double.
  const char* p = value.data();
  const size_t size = value.size();
  const size_t first = size > 0 && p[0] == '-' ? 1 : 0;
  if (size - first >= 1 && size - first <= 9) {
    int32_t v = 0;
    size_t i = first;
    for (; i < size; ++i) {
      const unsigned digit = static_cast<unsigned char>(p[i]) - unsigned{'0'};
      if (digit > 9) break;
      v = v * 10 + static_cast<int32_t>(digit);
    }
    if (i == size) return first ? -v : v;
  }
  return TruncateToInt32(ParseDecimal(value));
}

double FieldDouble(std::string_view value) { return ParseDecimal(value); }

void IndexFieldLine(std::string_view line, FieldLine* out) {
  out->text = line;
  out->count = 0;
  const char* p = line.data();
  const char* end = p + line.size();
  while (p < end) {
    const char* eq = static_cast<const char*>(std::memchr(p, '=', static_cast<size_t>(end - p)));
    if (eq == nullptr) break;
    if (out->count == FieldLine::kMaxEquals) {
      out->count = -1;
      return;
    }
    out->equals[out->count++] = static_cast<uint32_t>(eq - line.data());
    p = eq + 1;
  }
}

bool FieldValue(const FieldLine& line, std::string_view key, std::string_view* value, char open,
                char close) {
  if (line.count < 0 || key.empty() || key.back() != '=') {
    return FieldValue(line.text, key, value, open, close);
  }
  size_t head = key.size() - 1;  // the key without its '='
  for (int i = 0; i < line.count; ++i) {
    size_t eq = line.equals[i];
    if (eq < head) continue;
    size_t at = eq - head;
    if (std::memcmp(line.text.data() + at, key.data(), head) == 0) {
      return ValueAt(line.text, at, key, value, open, close);
    }
  }
  return false;
}

bool ReadFieldText(const FieldLine& line, const char* key, char* dest, size_t dest_size,
                   char open, char close) {
  std::string_view value;
  return dest != nullptr && FieldValue(line, key, &value, open, close) &&
         StoreValue(value, kFieldText, dest, dest_size);
}

bool ReadFieldInt(const FieldLine& line, const char* key, int32_t* dest, char open, char close) {
  std::string_view value;
  return dest != nullptr && FieldValue(line, key, &value, open, close) &&
         StoreValue(value, kFieldInt, dest, 0);
}

bool ReadFieldDouble(const FieldLine& line, const char* key, double* dest, char open,
                     char close) {
  std::string_view value;
  return dest != nullptr && FieldValue(line, key, &value, open, close) &&
         StoreValue(value, kFieldDouble, dest, 0);
}

bool ReadField(std::string_view line, const char* key, int kind, void* dest, size_t dest_size,
               char open, char close) {
  if (key == nullptr || dest == nullptr) return false;
  if (kind != kFieldText && kind != kFieldInt && kind != kFieldDouble) return false;
  std::string_view value;
  if (!FieldValue(line, key, &value, open, close)) return false;
  return StoreValue(value, kind, dest, dest_size);
}

bool ReadFieldText(std::string_view line, const char* key, char* dest, size_t dest_size,
                   char open, char close) {
  return ReadField(line, key, kFieldText, dest, dest_size, open, close);
}

bool ReadFieldInt(std::string_view line, const char* key, int32_t* dest, char open, char close) {
  return ReadField(line, key, kFieldInt, dest, 0, open, close);
}

bool ReadFieldDouble(std::string_view line, const char* key, double* dest, char open,
                     char close) {
  return ReadField(line, key, kFieldDouble, dest, 0, open, close);
}
