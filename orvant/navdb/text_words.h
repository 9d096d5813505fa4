// Text read eight bytes at a time: a word of a line's bytes, and the bytes of a word that equal
// a given byte. Shared by the record readers, the number readers and the field search. Pure.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Eight bytes of text from p as one word, the first byte lowest (on any byte order).
[[gnu::always_inline]] inline uint64_t TextWord(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  return w;
}

// A high bit in each byte of w that equals c. The lowest one marked is exact (a borrow can mark
// a byte only above a byte that equals c), which is all a search for the first such byte reads.
[[gnu::always_inline]] inline uint64_t BytesEqual(uint64_t w, char c) {
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  const uint64_t x = w ^ (kOnes * static_cast<unsigned char>(c));
  return (x - kOnes) & ~x & kHighs;
}
