// Plain and gzip-compressed navigation data files, line by line.
#include "builder/navdata_lines.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace {

constexpr size_t kInputChunk = 64 * 1024;
constexpr size_t kOutputChunk = 256 * 1024;
constexpr int kGzipOrZlibWindow = 15 + 32;  // zlib's automatic gzip/zlib header detection

}  // namespace

struct NavdataLines {
  FILE* file = nullptr;
  bool compressed = false;
  bool inflating = false;  // a compressed member has begun and not yet ended
  bool at_end = false;     // no more bytes will come
  bool damaged = false;
  bool swallow_lf = false;  // the last line ended at a CR: an LF right after it belongs to it
  z_stream zs{};
  std::unique_ptr<unsigned char[]> in{new unsigned char[kInputChunk]};
  std::unique_ptr<char[]> out{new char[kOutputChunk]};
  size_t out_pos = 0, out_end = 0;
  std::string line;     // the line being gathered across refills
  bool skipping = false;  // the current line is too long: passed over to its end
  uint32_t long_lines = 0;
  uint64_t bytes_read = 0, file_size = 0;
};

namespace {

// Raw bytes from the file into the input buffer; 0 at its end or on an error.
size_t ReadRaw(NavdataLines* r, unsigned char* to, size_t cap) {
  size_t n = std::fread(to, 1, cap, r->file);
  if (n < cap && std::ferror(r->file)) r->damaged = true;
  r->bytes_read += n;
  return n;
}

// Fills the output buffer with the next decoded bytes; false when none are left.
bool Refill(NavdataLines* r) {
  r->out_pos = r->out_end = 0;
  if (r->at_end) return false;
  if (!r->compressed) {
    size_t n = ReadRaw(r, reinterpret_cast<unsigned char*>(r->out.get()), kOutputChunk);
    if (n == 0) r->at_end = true;
    r->out_end = n;
    return n > 0;
  }
  while (r->out_end == 0) {
    if (r->zs.avail_in == 0) {
      size_t n = ReadRaw(r, r->in.get(), kInputChunk);
      if (n == 0) {
        // The stream stops inside a member: the file was cut short.
        if (r->inflating) r->damaged = true;
        r->at_end = true;
        return false;
      }
      r->zs.next_in = r->in.get();
      r->zs.avail_in = static_cast<uInt>(n);
    }
    if (!r->inflating) {
      // A further member of a multi-member file (or trailing zero padding, which ends the data).
      if (r->zs.next_in[0] == 0) {
        r->at_end = true;
        return false;
      }
      if (inflateReset(&r->zs) != Z_OK) {
        r->damaged = r->at_end = true;
        return false;
      }
      r->inflating = true;
    }
    r->zs.next_out = reinterpret_cast<Bytef*>(r->out.get());
    r->zs.avail_out = static_cast<uInt>(kOutputChunk);
    int rc = inflate(&r->zs, Z_NO_FLUSH);
    r->out_end = kOutputChunk - r->zs.avail_out;
    if (rc == Z_STREAM_END) {
      r->inflating = false;
    } else if (rc != Z_OK && !(rc == Z_BUF_ERROR && r->out_end > 0)) {
      r->damaged = true;
      r->at_end = true;
      return r->out_end > 0;
    }
  }
  return true;
}

}  // namespace

NavdataLines* OpenNavdataLines(const char* path) {
  if (path == nullptr || path[0] == '\0') return nullptr;
  plat::FileStamp stamp = plat::StatFile(path);
  if (!stamp.exists || stamp.is_folder) return nullptr;
  FILE* f = plat::OpenFile(path, "rb");
  if (f == nullptr) return nullptr;
  auto r = std::make_unique<NavdataLines>();
  r->file = f;
  r->file_size = stamp.size;
  unsigned char magic[2] = {0, 0};
  size_t n = std::fread(magic, 1, 2, f);
  r->compressed = n == 2 && magic[0] == 0x1F && magic[1] == 0x8B;
  if (r->compressed) {
    // The two bytes read go back in as the start of the input.
    std::memcpy(r->in.get(), magic, 2);
    r->zs.next_in = r->in.get();
    r->zs.avail_in = 2;
    r->bytes_read = 2;
    if (inflateInit2(&r->zs, kGzipOrZlibWindow) != Z_OK) {
      std::fclose(f);
      return nullptr;
    }
    r->inflating = true;
  } else {
    std::memcpy(r->out.get(), magic, n);
    r->out_end = n;
    r->bytes_read = n;
  }
  return r.release();
}

void CloseNavdataLines(NavdataLines* r) {
  if (r == nullptr) return;
  if (r->compressed) inflateEnd(&r->zs);
  if (r->file != nullptr) std::fclose(r->file);
  delete r;
}

bool NextNavdataLine(NavdataLines* r, std::string_view* line) {
  r->line.clear();
  r->skipping = false;
  for (;;) {
    if (r->out_pos == r->out_end && !Refill(r)) {
      // The end of the data: a last line without a line break counts, unless it was cut by
      // damage or is being passed over.
      if (r->damaged || r->skipping || r->line.empty()) return false;
      *line = r->line;
      return true;
    }
    const char* data = r->out.get();
    if (r->swallow_lf) {
      r->swallow_lf = false;
      if (data[r->out_pos] == '\n') {
        ++r->out_pos;
        continue;
      }
    }
    size_t from = r->out_pos;
    size_t at = from;
    while (at < r->out_end && data[at] != '\n' && data[at] != '\r') ++at;
    size_t piece = at - from;
    if (!r->skipping) {
      if (r->line.size() + piece > kNavdataLineMax) {
        r->skipping = true;
        r->line.clear();
      } else {
        r->line.append(data + from, piece);
      }
    }
    if (at == r->out_end) {
      r->out_pos = at;
      continue;
    }
    r->swallow_lf = data[at] == '\r';
    r->out_pos = at + 1;
    if (r->skipping) {
      ++r->long_lines;
      r->skipping = false;
      r->line.clear();
      continue;
    }
    *line = r->line;
    return true;
  }
}

uint32_t LongLinesSkipped(const NavdataLines* r) { return r->long_lines; }
bool NavdataDamaged(const NavdataLines* r) { return r->damaged; }
uint64_t NavdataBytesRead(const NavdataLines* r) { return r->bytes_read; }
uint64_t NavdataFileSize(const NavdataLines* r) { return r->file_size; }
