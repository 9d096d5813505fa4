#include "navdb/text_lines.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"

LineCursor LinesOf(const char* data, size_t size) {
  if (data == nullptr) size = 0;
  return LineCursor{data, data + size};
}

bool NextLine(LineCursor* cursor, std::string_view* line) {
  if (cursor->pos == nullptr || cursor->pos >= cursor->end) return false;
  const char* start = cursor->pos;
  size_t left = static_cast<size_t>(cursor->end - start);
  const char* lf = static_cast<const char*>(std::memchr(start, '\n', left));
  const char* stop = lf ? lf : cursor->end;
  cursor->pos = lf ? lf + 1 : cursor->end;
  if (lf && stop > start && stop[-1] == '\r') --stop;
  *line = std::string_view(start, static_cast<size_t>(stop - start));
  return true;
}

size_t CountLines(const char* data, size_t size) {
  if (data == nullptr || size == 0) return 0;
  size_t lines = 0;
  const char* p = data;
  const char* end = data + size;
  while (p < end) {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    ++lines;
    if (!lf) break;
    p = lf + 1;
  }
  return lines;
}

uint32_t ParseRecordCount(const char* data, size_t size) {
  if (data == nullptr || size < 9) return 0;
  const char* p = data + size - 9;
  uint32_t value = 0;
  for (int i = 0; i < 8; ++i) {
    char c = p[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else break;
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return value;
}

bool ReadWholeFile(const char* path, std::vector<char>* out) {
  out->clear();
  FILE* f = plat::OpenFile(path, "rb");
  if (f == nullptr) return false;
  // Read straight into a buffer of the file's size, then on to the end in case it grew.
  size_t have = 0;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    long size = std::ftell(f);
    if (size > 0) out->resize(static_cast<size_t>(size));
    std::fseek(f, 0, SEEK_SET);
  }
  bool ok = true;
  for (;;) {
    if (have == out->size()) out->resize(have + (1 << 16));
    size_t got = std::fread(out->data() + have, 1, out->size() - have, f);
    have += got;
    if (got == 0) {
      ok = !std::ferror(f);
      break;
    }
  }
  std::fclose(f);
  out->resize(ok ? have : 0);
  return ok;
}
