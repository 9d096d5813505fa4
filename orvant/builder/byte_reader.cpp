// Bounds-checked little-endian reads.
#include "builder/byte_reader.h"

#include <cstring>

bool SubView(ByteView v, uint64_t offset, uint64_t count, ByteView* out) {
  if (!InView(v, offset, count)) {
    *out = ByteView{nullptr, 0};
    return false;
  }
  *out = ByteView{v.data + offset, static_cast<size_t>(count)};
  return true;
}

bool ClippedView(ByteView v, uint64_t offset, uint64_t count, ByteView* out) {
  if (offset > v.size) {
    *out = ByteView{nullptr, 0};
    return false;
  }
  uint64_t left = v.size - offset;
  *out = ByteView{v.data + offset, static_cast<size_t>(count < left ? count : left)};
  return true;
}

uint8_t U8At(ByteView v, uint64_t offset) { return InView(v, offset, 1) ? v.data[offset] : 0; }

uint16_t U16At(ByteView v, uint64_t offset) {
  if (!InView(v, offset, 2)) return 0;
  const uint8_t* p = v.data + offset;
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t U32At(ByteView v, uint64_t offset) {
  if (!InView(v, offset, 4)) return 0;
  const uint8_t* p = v.data + offset;
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

float F32At(ByteView v, uint64_t offset) {
  uint32_t bits = U32At(v, offset);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}
