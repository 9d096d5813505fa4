// Packed idents: base-38 digits, most significant first, shifted left by 5 bits.
#include "navdb/packed_ident.h"

uint32_t IdentDigit(unsigned char c) {
  // '0'..'9' (48..57) -> 2..11, 'A'..'Z' (65..90) -> 12..37; other codes follow the same two
  // formulas with 32-bit wrap-around.
  return c <= 64 ? static_cast<uint32_t>(c) + 7u - 53u : static_cast<uint32_t>(c) - 53u;
}

PackedKey PackedIdentN(const char* text, size_t max_len) {
  uint32_t value = 0;
  if (!text) return 0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  for (size_t i = 0; i < max_len && p[i]; ++i) value = value * 38u + IdentDigit(p[i]);
  return value << 5;
}

PackedKey PackedIdent(const char* text) { return PackedIdentN(text, SIZE_MAX); }
