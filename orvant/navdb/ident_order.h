// The order of the record arrays: idents compared byte by byte without regard to letter case,
// a shorter ident before its extensions.
#pragma once

#include <cstdint>

#include "navdb/records.h"

// The ident's characters with a..z made upper case, packed most significant first into 64 bits
// (six bytes, NUL-padded after the ident's end). Comparing two keys orders their idents as the
// arrays are ordered. Pure; any thread.
inline uint64_t FoldedIdentKey(const char* ident) {
  uint64_t key = 0;
  for (int i = 0; i < kIdentSize; ++i) {
    unsigned c = static_cast<unsigned char>(ident[i]);
    if (c == 0) break;
    if (c - 'a' < 26u) c -= 32;
    key |= static_cast<uint64_t>(c) << (56 - 8 * i);
  }
  return key;
}
