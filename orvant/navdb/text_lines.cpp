/*
 * Splits a byte buffer into lines without copying, counts them, finds the hexadecimal record-count
 * trailer at the end of a database file, and reads whole files into memory. LinesOf makes a cursor
 * that NextLine moves forward one LF at a time. Each line is a view into the caller's buffer, so
 * the buffer must outlive the views. FindRecordTrailer scans back from the end of the buffer, and
 * ParseRecordCount keeps only its count. Both ReadWholeFile overloads size their buffer from the
 * file's length, then read until fread returns nothing.
 */
#include "navdb/text_lines.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "platform/platform.h"

LineCursor LinesOf(const char* data, size_t size) {
  // With size forced to 0, pos equals end, so NextLine gives no lines even where its own null
  // check would not apply.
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
  // Only a CR directly before an LF is dropped. A CR ending an unterminated last line stays in it:
  // "AB\r\n" gives "AB", while "AB\r" at the end of the buffer gives "AB\r".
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
    // A final LF starts no extra empty line, as in NextLine. For "A\nB\n": the LF at 1 counts 1
    // and moves p to 2, the LF at 3 counts 2 and moves p to 4, the end, so the answer is 2.
    if (!lf) break;
    p = lf + 1;
  }
  return lines;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

constexpr size_t kTrailerDigits = 8;

}  // namespace

bool FindRecordTrailer(const char* data, size_t size, uint32_t* count, size_t* records_size) {
  *count = 0;
  *records_size = data == nullptr ? 0 : size;
  if (data == nullptr) return false;
  // The last line with content: its end, then its start.
  size_t end = size;
  while (end > 0 && IsBlank(data[end - 1])) --end;
  if (end == 0) return false;
  size_t start = end;
  while (start > 0 && data[start - 1] != '\n') --start;
  size_t first = start;
  while (first < end && (data[first] == ' ' || data[first] == '\t')) ++first;
  // At most eight digits are accepted, so value * 16 cannot overflow uint32_t. The last character
  // is never blank, so first < end and the line holds at least one digit.
  if (end - first > kTrailerDigits) return false;
  // Example: a buffer ending in "\r\n0000002A\r\n" gives count 42, and records_size is the offset
  // of the line's first byte.
  uint32_t value = 0;
  for (size_t i = first; i < end; ++i) {
    const int digit = HexDigit(data[i]);
    if (digit < 0) return false;
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  *count = value;
  *records_size = start;
  return true;
}

uint32_t ParseRecordCount(const char* data, size_t size) {
  uint32_t count = 0;
  size_t records_size = 0;
  // The answer is ignored, because FindRecordTrailer leaves count at 0 when there is no trailer.
  FindRecordTrailer(data, size, &count, &records_size);
  return count;
}

bool ReadWholeFile(const char* path, std::vector<char>* out) {
  out->clear();
  FILE* f = plat::OpenFile(path, "rb");
  if (f == nullptr) return false;
  // Read straight into a buffer of the file's size, then on to the end in case it grew. The room
  // for that last read is reserved with the buffer, so the file's bytes are never moved.
  size_t have = 0;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    long size = std::ftell(f);
    if (size > 0) {
      // The extra 64 KiB lets the resize after the file's last byte stay within capacity, so the
      // bytes already read are not moved.
      out->reserve(static_cast<size_t>(size) + (1 << 16));
      out->resize(static_cast<size_t>(size));
    }
    std::fseek(f, 0, SEEK_SET);
  }
  bool ok = true;
  for (;;) {
    // The buffer grows by 64 KiB whenever it is full. A read of 0 bytes ends the loop, and ferror
    // separates a read error from the end of the file.
    if (have == out->size()) out->resize(have + (1 << 16));
    size_t got = std::fread(out->data() + have, 1, out->size() - have, f);
    have += got;
    if (got == 0) {
      ok = !std::ferror(f);
      break;
    }
  }
  std::fclose(f);
  // On an error every byte read so far is dropped.
  out->resize(ok ? have : 0);
  return ok;
}

bool ReadWholeFile(const char* path, FileBytes* out) {
  out->size = 0;
  FILE* f = plat::OpenFile(path, "rb");
  if (f == nullptr) return false;
  // Room for the file's size and a little more, as above; a file that grew while it was read
  // moves to a larger buffer.
  size_t expected = 0;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    long size = std::ftell(f);
    if (size > 0) expected = static_cast<size_t>(size);
    std::fseek(f, 0, SEEK_SET);
  }
  constexpr size_t kMore = size_t{1} << 16;
  bool ok = true;
  size_t have = 0;
  for (;;) {
    // The buffer is reused from one call to the next. It is replaced at the start when it has less
    // than expected + 64 KiB, or later when full. Example: a capacity of 100000 is kept for a
    // 30000-byte file (95536 needed) but replaced for a 40000-byte one (105536).
    if (have == out->capacity || (have == 0 && out->capacity < expected + kMore)) {
      const size_t wanted = (expected > have ? expected : have) + kMore;
      std::unique_ptr<char[]> grown(new (std::nothrow) char[wanted]);
      // A failed allocation ends with false and size 0. The earlier buffer is still held.
      if (!grown) {
        ok = false;
        break;
      }
      // Bytes already read move to the larger buffer, and the move assignment frees the old one.
      if (have > 0) std::memcpy(grown.get(), out->data.get(), have);
      out->data = std::move(grown);
      out->capacity = wanted;
    }
    size_t got = std::fread(out->data.get() + have, 1, out->capacity - have, f);
    have += got;
    if (got == 0) {
      ok = !std::ferror(f);
      break;
    }
  }
  std::fclose(f);
  out->size = ok ? have : 0;
  return ok;
}
