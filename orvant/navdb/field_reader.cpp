#include "navdb/field_reader.h"

#include <charconv>
#include <cmath>
#include <cstring>

double ParseDecimal(std::string_view text) {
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
  auto result = std::from_chars(first, last, value, std::chars_format::general);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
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
  size_t end = line.find(close, start);
  if (end == std::string_view::npos) end = line.size();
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
