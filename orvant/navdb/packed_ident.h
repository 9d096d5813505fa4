// The packed ident: the 32-bit key of an ident text in the ident map (and the form the scenery
// files store idents in).
//
// Each character becomes a base-38 digit — "0".."9" are 2..11, "A".."Z" are 12..37; in general a
// character code c gives c + 7 - 53 when c <= 64, else c - 53 — accumulated most significant
// first (value = value * 38 + digit), and the result shifted left by 5 bits, all in 32-bit
// unsigned arithmetic that wraps. Idents of up to five letters and digits never share a key;
// longer texts, or texts with other characters, may collide with another ident's key (a lookup
// then finds that ident's records, as the device does).
#pragma once

#include <cstddef>
#include <cstdint>

using PackedKey = uint32_t;

// Digit of one character (wraps like the key arithmetic for characters outside the alphabet).
inline uint32_t IdentDigit(unsigned char c) {
  // '0'..'9' (48..57) -> 2..11, 'A'..'Z' (65..90) -> 12..37; other codes follow the same two
  // formulas with 32-bit wrap-around.
  return c <= 64 ? static_cast<uint32_t>(c) + 7u - 53u : static_cast<uint32_t>(c) - 53u;
}
// The same for a text field that may lack its terminator: at most max_len characters are read.
inline PackedKey PackedIdentN(const char* text, size_t max_len) {
  uint32_t value = 0;
  if (!text) return 0;
  for (size_t i = 0; i < max_len && text[i] != '\0'; ++i) {
    value = value * 38u + IdentDigit(static_cast<unsigned char>(text[i]));
  }
  return value << 5;
}
// Key of a NUL-terminated text (the empty text gives 0). Any thread; pure.
inline PackedKey PackedIdent(const char* text) { return PackedIdentN(text, SIZE_MAX); }
