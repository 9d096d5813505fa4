// Cabinet (.CAB) walking on posix with libmspack's cabinet decompressor. Every file libmspack
// opens (the cabinet itself and each extracted target) goes through OpenFile, so the paths are
// Windows paths resolved as everywhere else in the platform.
#include <mspack.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/platform.h"

namespace plat {

namespace {

struct CabStream {
  FILE* f;
};

mspack_file* StreamOpen(mspack_system*, const char* name, int mode) {
  const char* m = nullptr;
  switch (mode) {
    case MSPACK_SYS_OPEN_READ: m = "rb"; break;
    case MSPACK_SYS_OPEN_WRITE: m = "wb"; break;
    case MSPACK_SYS_OPEN_UPDATE: m = "r+b"; break;
    case MSPACK_SYS_OPEN_APPEND: m = "ab"; break;
    default: return nullptr;
  }
  FILE* f = OpenFile(name, m);
  if (f == nullptr) return nullptr;
  auto* s = new (std::nothrow) CabStream{f};
  if (s == nullptr) std::fclose(f);
  return reinterpret_cast<mspack_file*>(s);
}

void StreamClose(mspack_file* file) {
  auto* s = reinterpret_cast<CabStream*>(file);
  if (s == nullptr) return;
  std::fclose(s->f);
  delete s;
}

int StreamRead(mspack_file* file, void* buffer, int bytes) {
  auto* s = reinterpret_cast<CabStream*>(file);
  if (s == nullptr || bytes < 0) return -1;
  size_t n = std::fread(buffer, 1, static_cast<size_t>(bytes), s->f);
  return std::ferror(s->f) ? -1 : static_cast<int>(n);
}

int StreamWrite(mspack_file* file, void* buffer, int bytes) {
  auto* s = reinterpret_cast<CabStream*>(file);
  if (s == nullptr || bytes < 0) return -1;
  size_t n = std::fwrite(buffer, 1, static_cast<size_t>(bytes), s->f);
  return n == static_cast<size_t>(bytes) ? bytes : -1;
}

int StreamSeek(mspack_file* file, off_t offset, int mode) {
  auto* s = reinterpret_cast<CabStream*>(file);
  if (s == nullptr) return -1;
  int whence = mode == MSPACK_SYS_SEEK_START ? SEEK_SET
               : mode == MSPACK_SYS_SEEK_CUR ? SEEK_CUR
               : mode == MSPACK_SYS_SEEK_END ? SEEK_END
                                              : -1;
  if (whence < 0) return -1;
  return fseeko(s->f, offset, whence) == 0 ? 0 : -1;
}

off_t StreamTell(mspack_file* file) {
  auto* s = reinterpret_cast<CabStream*>(file);
  return s == nullptr ? -1 : ftello(s->f);
}

void StreamMessage(mspack_file*, const char*, ...) {}  // the decompressor's warnings are dropped
void* SysAlloc(mspack_system*, size_t bytes) { return std::malloc(bytes); }
void SysFree(void* p) { std::free(p); }
void SysCopy(void* src, void* dest, size_t bytes) { std::memmove(dest, src, bytes); }

mspack_system PlatformFiles() {
  mspack_system s{};
  s.open = StreamOpen;
  s.close = StreamClose;
  s.read = StreamRead;
  s.write = StreamWrite;
  s.seek = StreamSeek;
  s.tell = StreamTell;
  s.message = StreamMessage;
  s.alloc = SysAlloc;
  s.free = SysFree;
  s.copy = SysCopy;
  s.null_ptr = nullptr;
  return s;
}

}  // namespace

bool IterateCabinet(const char* cab_path, CabEntryFn on_entry, CabDoneFn on_done, void* ctx) {
  if (cab_path == nullptr || on_entry == nullptr) return false;
  mspack_system files = PlatformFiles();
  mscab_decompressor* cabd = mspack_create_cab_decompressor(&files);
  if (cabd == nullptr) return false;
  mscabd_cabinet* cab = cabd->open(cabd, cab_path);
  if (cab == nullptr) {
    mspack_destroy_cab_decompressor(cabd);
    return false;
  }
  bool ok = true;
  for (mscabd_file* file = cab->files; file != nullptr; file = file->next) {
    char target[kMaxPath] = {};
    const CabAction action = on_entry(ctx, file->filename, file->length, target);
    target[kMaxPath - 1] = '\0';
    if (action == kCabStop) break;
    if (action != kCabExtract) continue;
    if (target[0] == '\0') {  // asked to extract but given nowhere to put it
      ok = false;
      break;
    }
    const int err = cabd->extract(cabd, file, target);
    if (err != MSPACK_ERR_OK) {
      // A damaged or truncated cabinet: no half-written file is left behind (a target that
      // could not even be opened was never touched).
      if (err != MSPACK_ERR_OPEN) DeleteFile(target);
      ok = false;
      break;
    }
    if (on_done) on_done(ctx, target);
  }
  cabd->close(cabd, cab);
  mspack_destroy_cab_decompressor(cabd);
  return ok;
}

}  // namespace plat
