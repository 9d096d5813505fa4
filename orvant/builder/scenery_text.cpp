// Name cleaning for the scenery readers.
#include "builder/scenery_text.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr uint64_t kEachByte = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;

// Whether any of the eight bytes of v is below limit (limit at most 128).
constexpr bool AnyByteBelow(uint64_t v, uint64_t limit) {
  return ((v - kEachByte * limit) & ~v & kHighBits) != 0;
}

// Whether any of the eight bytes of v equals c.
constexpr bool AnyByteIs(uint64_t v, uint8_t c) { return AnyByteBelow(v ^ (kEachByte * c), 1); }

// Whether the eight bytes go into a value unchanged: none ends the name (NUL), none is a
// control character, DEL or a closing bracket.
// "]" (0x5D) and "}" (0x7D) differ only in the bit 0x20: one test finds both.
constexpr bool PlainBytes(uint64_t v) {
  static_assert((']' | 0x20) == '}');
  return !AnyByteBelow(v, 0x20) && !AnyByteIs(v | kEachByte * 0x20, '}') && !AnyByteIs(v, 0x7F);
}

static_assert(PlainBytes(0x4142434445464748ull) && !PlainBytes(0x4142434445464700ull) &&
              !PlainBytes(0x41424344455D4748ull) && !PlainBytes(0x7F42434445464748ull) &&
              !PlainBytes(0x414243447D464748ull) && !PlainBytes(0x414243441F464748ull) &&
              PlainBytes(0xFFE0C3A980204748ull));

}  // namespace

void AppendSceneryName(RecordText* out, ByteView bytes) {
  size_t n = bytes.size < kMaxSceneryName ? bytes.size : kMaxSceneryName;
  char* name = RecordRoom(out, n);
  size_t i = 0;
  // Eight bytes at a time while none of them needs a look of its own.
  for (; i + 8 <= n; i += 8) {
    uint64_t v;
    std::memcpy(&v, bytes.data + i, 8);
    if (!PlainBytes(v)) break;
    std::memcpy(name + i, &v, 8);
  }
  for (; i < n; ++i) {
    unsigned char c = bytes.data[i];
    if (c == 0) break;
    if (c < 0x20 || c == 0x7F || c == ']' || c == '}') c = ' ';
    name[i] = static_cast<char>(c);
  }
  out->size += i;
}
