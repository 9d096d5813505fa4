// Decoding the scenery files' packed idents.
#include "builder/scenery_ident.h"

void DecodePackedIdent(uint32_t value, char out[kSceneryIdentCap]) {
  uint32_t rest = value >> 5;
  if (rest == 0) {
    out[0] = '0';
    out[1] = '\0';
    return;
  }
  char digits[kSceneryIdentCap];
  size_t n = 0;
  while (rest != 0 && n < kSceneryIdentCap - 1) {
    uint32_t d = rest % 38;
    digits[n++] = static_cast<char>(d < 12 ? d + 46 : d + 53);
    rest /= 38;
  }
  for (size_t i = 0; i < n; ++i) out[i] = digits[n - 1 - i];
  out[n] = '\0';
}

void DecodeRegionOfWord(uint32_t word, char out[kSceneryIdentCap]) {
  DecodePackedIdent((word & 0x7FFu) << 5, out);
}

void DecodeAirportOfWord(uint32_t word, char out[kSceneryIdentCap]) {
  DecodePackedIdent((word >> 6) & 0x3FFFFE0u, out);
}
