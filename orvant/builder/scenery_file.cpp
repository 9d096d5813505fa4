// Reading one scenery file by its format.
#include "builder/scenery_file.h"

#include <cstdio>

#include "builder/old_scenery_reader.h"
#include "builder/scenery_reader.h"
#include "platform/platform.h"

namespace {

// The first read of a file: small files (nearly all scenery files) come in whole with it, and a
// large file of another format costs no more than this.
constexpr size_t kFirstRead = 64 * 1024;

int FormatOf(const uint8_t* bytes, bool old_too) {
  uint16_t first = static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
  if (first == kSceneryFileMagic) return kSceneryCurrent;
  if (old_too && (first == 3 || first == 4)) return kSceneryOld;
  return kSceneryOther;
}

// Reads the open file into buffer as far as its format says (see the header); answers the
// format and the bytes read. buffer only grows: its bytes past the file's are left as they were,
// so that reading does not first clear the room. The first read asks for kFirstRead bytes, and a
// file that gives fewer has been read whole without asking its size; a larger one is then
// measured and read to its end. A file that shrinks meanwhile is read as far as it goes.
int ReadByFormat(FILE* f, bool old_too, std::vector<uint8_t>* buffer, size_t* size) {
  *size = 0;
  if (buffer->size() < kFirstRead) buffer->resize(kFirstRead);
  size_t got = std::fread(buffer->data(), 1, kFirstRead, f);
  if (got < 2) return kSceneryOther;
  int format = FormatOf(buffer->data(), old_too);
  if (format == kSceneryOther) return format;
  if (got == kFirstRead) {
    if (std::fseek(f, 0, SEEK_END) != 0) return kSceneryOther;
    long end = std::ftell(f);
    if (end < 0 || std::fseek(f, static_cast<long>(got), SEEK_SET) != 0) return kSceneryOther;
    size_t whole = static_cast<size_t>(end);
    if (whole > got) {
      if (buffer->size() < whole) buffer->resize(whole);
      got += std::fread(buffer->data() + got, 1, whole - got, f);
    }
  }
  *size = got;
  return format;
}

}  // namespace

int ReadSceneryFileByFormat(const char* path, bool old_too, SceneryOutput* out,
                            std::vector<uint8_t>* buffer) {
  FILE* f = plat::OpenFile(path, "rb");
  if (f == nullptr) return kSceneryOther;
  std::setvbuf(f, nullptr, _IONBF, 0);  // read straight into buffer, in as few pieces as can be
  size_t size = 0;
  int format = ReadByFormat(f, old_too, buffer, &size);
  std::fclose(f);
  if (format == kSceneryCurrent) ReadSceneryFile(buffer->data(), size, out);
  if (format == kSceneryOld) ReadOldSceneryFile(buffer->data(), size, out);
  return format;
}
