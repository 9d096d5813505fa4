// printf-style appending and name cleaning for the scenery readers.
#include "builder/scenery_text.h"

#include <cstdarg>
#include <cstdio>

void Appendf(std::string* out, const char* fmt, ...) {
  char buf[512];
  va_list args;
  va_start(args, fmt);
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  if (n >= 0 && static_cast<size_t>(n) < sizeof buf) {
    out->append(buf, static_cast<size_t>(n));
  } else if (n > 0) {
    size_t at = out->size();
    out->resize(at + static_cast<size_t>(n) + 1);
    std::vsnprintf(out->data() + at, static_cast<size_t>(n) + 1, fmt, again);
    out->resize(at + static_cast<size_t>(n));
  }
  va_end(again);
}

std::string SceneryName(ByteView bytes) {
  std::string name;
  for (size_t i = 0; i < bytes.size && name.size() < kMaxSceneryName; ++i) {
    unsigned char c = bytes.data[i];
    if (c == 0) break;
    if (c < 0x20 || c == 0x7F || c == ']' || c == '}') c = ' ';
    name.push_back(static_cast<char>(c));
  }
  return name;
}
