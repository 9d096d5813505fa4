// ReadField on arbitrary lines and keys: the first line of the input is the key, the rest the
// line; every kind is read with both pairs of delimiters, through the plain and the indexed
// lookups, which must agree.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "navdb/field_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t cut = input.find('\n');
  if (cut == std::string_view::npos || cut > 32) return 0;
  char key[40];
  std::memcpy(key, input.data(), cut);
  key[cut] = '\0';
  std::string_view line = input.substr(cut + 1);
  FieldLine indexed;
  IndexFieldLine(line, &indexed);
  const char pairs[2][2] = {{'[', ']'}, {'{', '}'}};
  for (const auto& p : pairs) {
    char text[6] = "prev";
    int32_t i = 7;
    double d = 7;
    bool a = ReadField(line, key, kFieldText, text, sizeof text, p[0], p[1]);
    ReadField(line, key, kFieldInt, &i, 0, p[0], p[1]);
    ReadField(line, key, kFieldDouble, &d, 0, p[0], p[1]);
    if (std::strlen(text) >= sizeof text) std::abort();
    char text2[6] = "prev";
    int32_t i2 = 7;
    double d2 = 7;
    bool b = ReadFieldText(indexed, key, text2, sizeof text2, p[0], p[1]);
    ReadFieldInt(indexed, key, &i2, p[0], p[1]);
    ReadFieldDouble(indexed, key, &d2, p[0], p[1]);
    if (a != b || std::strcmp(text, text2) != 0 || i != i2 || !(d == d2 || (d != d && d2 != d2))) {
      std::abort();  // the indexed lookup must give exactly what the plain one gives
    }
  }
  return 0;
}
