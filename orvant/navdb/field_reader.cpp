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

bool FieldValue(std::string_view line, std::string_view key, std::string_view* value, char open,
                char close) {
  if (key.empty()) return false;
  size_t at = line.find(key);
  if (at == std::string_view::npos) return false;
  size_t start = at + key.size();
  if (start >= line.size() || line[start] != open) return false;
  ++start;
  size_t end = line.find(close, start);
  if (end == std::string_view::npos) end = line.size();
  *value = line.substr(start, end - start);
  return true;
}

bool ReadField(std::string_view line, const char* key, int kind, void* dest, size_t dest_size,
               char open, char close) {
  if (key == nullptr || dest == nullptr) return false;
  std::string_view value;
  if (!FieldValue(line, key, &value, open, close)) return false;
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
