// Little-endian reads from a byte buffer that never leave it.
//
// Every read names its offset and width and is checked against the bytes present; offsets and
// sizes that come from a file are taken as they are (any 32-bit value) and compared without
// overflow, so a file that declares more than it holds reads as "not there" instead of past its
// end. Pure functions; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// A run of bytes that the reader does not own.
struct ByteView {
  const uint8_t* data;
  size_t size;
};

// True when [offset, offset + count) lies inside the view (offset and count as read from a file).
inline bool InView(ByteView v, uint64_t offset, uint64_t count) {
  return offset <= v.size && count <= v.size - offset;
}

// The bytes [offset, offset + count): false (and *out empty) when they are not all present.
bool SubView(ByteView v, uint64_t offset, uint64_t count, ByteView* out);
// The bytes from offset on, at most count of them: false when offset lies past the end.
bool ClippedView(ByteView v, uint64_t offset, uint64_t count, ByteView* out);

// Values at an offset; 0 when the value does not lie wholly inside the view. Callers that need
// to tell a missing value from a zero check InView first (usually once for a whole record).
// Inline: the record readers take a dozen of them per record.
inline uint8_t U8At(ByteView v, uint64_t offset) {
  return InView(v, offset, 1) ? v.data[offset] : 0;
}

inline uint16_t U16At(ByteView v, uint64_t offset) {
  if (!InView(v, offset, 2)) return 0;
  const uint8_t* p = v.data + offset;
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t U32At(ByteView v, uint64_t offset) {
  if (!InView(v, offset, 4)) return 0;
  const uint8_t* p = v.data + offset;
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

inline float F32At(ByteView v, uint64_t offset) {
  uint32_t bits = U32At(v, offset);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}
