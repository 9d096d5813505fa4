// Decoding the scenery files' packed idents.
#include "builder/scenery_ident.h"

#include <cstring>

size_t DecodePackedIdent(uint32_t value, char out[kSceneryIdentCap]) {
  uint32_t rest = value >> 5;
  if (rest == 0) {
    out[0] = '0';
    out[1] = '\0';
    return 1;
  }
  // The digits from the last one backwards, then moved to the front at once.
  char digits[kSceneryIdentCap];
  char* first = digits + kSceneryIdentCap - 1;
  *first = '\0';
  while (rest != 0 && first > digits) {
    uint32_t d = rest % 38;
    *--first = static_cast<char>(d < 12 ? d + 46 : d + 53);
    rest /= 38;
  }
  size_t n = static_cast<size_t>(digits + kSceneryIdentCap - 1 - first);
  std::memcpy(out, first, n + 1);
  return n;
}

size_t DecodeRegionOfWord(uint32_t word, char out[kSceneryIdentCap]) {
  return DecodePackedIdent((word & 0x7FFu) << 5, out);
}

size_t DecodeAirportOfWord(uint32_t word, char out[kSceneryIdentCap]) {
  return DecodePackedIdent((word >> 6) & 0x3FFFFE0u, out);
}
