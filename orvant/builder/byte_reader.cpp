// Bounds-checked little-endian reads.
#include "builder/byte_reader.h"

// InView checks offset against size before subtracting, so huge file values cannot overflow. For
// example, size 10, offset 8, count 4 fails, because 4 > 10 - 8.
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
  // This cannot underflow because offset <= size was checked. With size 10, offset 8 and count 4,
  // the view is 2 bytes; an offset equal to size gives an empty view and true.
  uint64_t left = v.size - offset;
  *out = ByteView{v.data + offset, static_cast<size_t>(count < left ? count : left)};
  return true;
}
