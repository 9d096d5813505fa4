// Name cleaning for the scenery readers.
#include "builder/scenery_text.h"

void AppendSceneryName(RecordText* out, ByteView bytes) {
  size_t n = bytes.size < kMaxSceneryName ? bytes.size : kMaxSceneryName;
  char* name = RecordRoom(out, n);
  size_t i = 0;
  for (; i < n; ++i) {
    unsigned char c = bytes.data[i];
    if (c == 0) break;
    if (c < 0x20 || c == 0x7F || c == ']' || c == '}') c = ' ';
    name[i] = static_cast<char>(c);
  }
  out->size += i;
}
