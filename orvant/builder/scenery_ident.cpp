// Decoding the scenery files' packed idents.
#include "builder/scenery_ident.h"

#include <cstring>

namespace {

constexpr uint32_t kBase = 38;

constexpr char IdentChar(uint32_t digit) {
  return static_cast<char>(digit < 12 ? digit + 46 : digit + 53);
}

// The two characters of every pair of base-38 digits, the higher one first.
struct DigitPairs {
  char text[2 * kBase * kBase];
  constexpr DigitPairs() : text() {
    for (uint32_t pair = 0; pair < kBase * kBase; ++pair) {
      text[2 * pair] = IdentChar(pair / kBase);
      text[2 * pair + 1] = IdentChar(pair % kBase);
    }
  }
};
constexpr DigitPairs kDigitPairs;

}  // namespace

size_t DecodePackedIdent(uint32_t value, char out[kSceneryIdentCap]) {
  uint32_t rest = value >> 5;  // 27 bits: at most six digits
  if (rest == 0) {
    std::memcpy(out, "0\0\0\0\0\0\0", kSceneryIdentCap);
    return 1;
  }
  // The digits from the last one backwards, two at a time, into the end of a buffer from which
  // the whole room of out is then copied in one piece.
  char digits[2 * kSceneryIdentCap] = {};
  char* end = digits + kSceneryIdentCap - 1;
  *end = '\0';
  char* first = end;
  while (rest >= kBase * kBase) {
    first -= 2;
    std::memcpy(first, kDigitPairs.text + 2 * (rest % (kBase * kBase)), 2);
    rest /= kBase * kBase;
  }
  if (rest >= kBase) {
    first -= 2;
    std::memcpy(first, kDigitPairs.text + 2 * rest, 2);
  } else {
    *--first = IdentChar(rest);
  }
  std::memcpy(out, first, kSceneryIdentCap);
  return static_cast<size_t>(end - first);
}

size_t DecodeRegionOfWord(uint32_t word, char out[kSceneryIdentCap]) {
  return DecodePackedIdent((word & 0x7FFu) << 5, out);
}

size_t DecodeAirportOfWord(uint32_t word, char out[kSceneryIdentCap]) {
  return DecodePackedIdent((word >> 6) & 0x3FFFFE0u, out);
}
