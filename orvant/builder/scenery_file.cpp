// Reading one scenery file by its format.
#include "builder/scenery_file.h"

#include <cstdio>

#include "builder/old_scenery_reader.h"
#include "builder/scenery_reader.h"
#include "platform/platform.h"

namespace {

// The rest of the open file after its first two bytes, appended to buffer (which holds them).
bool ReadRest(FILE* f, std::vector<uint8_t>* buffer) {
  if (std::fseek(f, 0, SEEK_END) != 0) return false;
  long end = std::ftell(f);
  if (end < 2 || std::fseek(f, 2, SEEK_SET) != 0) return false;
  size_t size = static_cast<size_t>(end);
  buffer->resize(size);
  size_t got = std::fread(buffer->data() + 2, 1, size - 2, f);
  buffer->resize(2 + got);  // a file that shrank meanwhile is read as far as it goes
  return true;
}

}  // namespace

int ReadSceneryFileByFormat(const char* path, bool old_too, SceneryOutput* out,
                            std::vector<uint8_t>* buffer) {
  FILE* f = plat::OpenFile(path, "rb");
  if (f == nullptr) return kSceneryOther;
  uint8_t head[2];
  int format = kSceneryOther;
  if (std::fread(head, 1, 2, f) == 2) {
    uint16_t first = static_cast<uint16_t>(head[0] | (head[1] << 8));
    if (first == kSceneryFileMagic) {
      format = kSceneryCurrent;
    } else if (old_too && (first == 3 || first == 4)) {
      format = kSceneryOld;
    }
  }
  if (format != kSceneryOther) {
    buffer->assign(head, head + 2);
    if (!ReadRest(f, buffer)) format = kSceneryOther;
  }
  std::fclose(f);
  if (format == kSceneryCurrent) ReadSceneryFile(buffer->data(), buffer->size(), out);
  if (format == kSceneryOld) ReadOldSceneryFile(buffer->data(), buffer->size(), out);
  return format;
}
