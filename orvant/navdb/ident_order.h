// The order of the record arrays: idents compared byte by byte without regard to letter case,
// a shorter ident before its extensions.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "navdb/records.h"

// The ident's characters with a..z made upper case, packed most significant first into 64 bits
// (six bytes, NUL-padded after the ident's end). Comparing two keys orders their idents as the
// arrays are ordered. Pure; any thread.
inline uint64_t FoldedIdentKey(const char* ident) {
  if constexpr (std::endian::native == std::endian::little) {
    // All six bytes in one word, the first lowest: the bytes from the first NUL on cleared, each
    // of a..z lowered by 0x20, then turned round so that the first byte is the highest.
    // Read as four bytes and two (not copied into the word through memory, which would stall
    // the load of the whole word behind two smaller stores).
    uint32_t first4;
    uint16_t last2;
    std::memcpy(&first4, ident, 4);
    std::memcpy(&last2, ident + 4, 2);
    uint64_t w = first4 | (uint64_t{last2} << 32);
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    const uint64_t nul = (w - kOnes) & ~w & kHighs;  // its lowest bit is at the first NUL
    w &= (nul & (~nul + 1)) - 1;
    const uint64_t low = w & 0x7F7F7F7F7F7F7F7Full;
    const uint64_t from_a = low + kOnes * (0x80 - 'a');        // high bit: at least 'a'
    const uint64_t beyond_z = low + kOnes * (0x80 - 'z' - 1);  // high bit: beyond 'z'
    w -= ((from_a & ~beyond_z & ~w & kHighs) >> 2);            // 0x20 for each of a..z
    return __builtin_bswap64(w);
  }
  uint64_t key = 0;
  for (int i = 0; i < kIdentSize; ++i) {
    unsigned c = static_cast<unsigned char>(ident[i]);
    if (c == 0) break;
    if (c - 'a' < 26u) c -= 32;
    key |= static_cast<uint64_t>(c) << (56 - 8 * i);
  }
  return key;
}
