// Completion lookup: the shortest existing completion of a typed ident, by range searches over
// the ordered ident map.
//
// The key of text + e (e an extension of j characters) is (P * 38^j + E) * 32 modulo 2^32, where
// P is the packed value of the text and E the base-38 number of the extension. Extensions from
// the ident alphabet have every digit in 2..37, and the odometer order over
// "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ" (last character fastest) is the ascending order of E.
// So for each length j the first extension the map holds is the smallest valid E whose key is
// in the map: one lower-bound search from the key of the smallest candidate, and a new search
// past any key whose extension has a digit outside the alphabet (such keys belong to idents with
// other characters, or to long idents whose key wrapped).
#include "navdb/completion.h"

#include <cstring>

#include "navdb/ident_map.h"

namespace {

GlobalIndex g_result[kCompletionCapacity];  // see completion.h for its thread

constexpr int kMaxIdentLength = 5;
constexpr uint32_t kFirstDigit = 2;   // '0'
constexpr uint32_t kLastDigit = 37;   // 'Z'

const GlobalIndex* Result(PackedKey found, int32_t* count, PackedKey* key) {
  IdentList list = IdentMapFind(found);
  int32_t n = list.count < kCompletionCapacity ? list.count : kCompletionCapacity;
  if (n > 0) std::memcpy(g_result, list.items, sizeof(GlobalIndex) * static_cast<size_t>(n));
  *count = n;
  if (key) *key = found;
  return n > 0 ? g_result : nullptr;
}

// The smallest extension number >= e of j digits with every digit in 2..37 (e itself when it
// qualifies); false when none of j digits is left.
bool NextValidExtension(uint32_t e, int j, uint32_t* out) {
  uint32_t digits[kMaxIdentLength];
  for (int i = 0; i < j; ++i) {  // digits[0] least significant
    digits[i] = e % 38;
    e /= 38;
  }
  if (e != 0) return false;  // beyond j digits
  for (int i = j - 1; i >= 0; --i) {
    if (digits[i] < kFirstDigit) {
      // The most significant digit below the alphabet goes up to '0', all after it to '0'.
      for (int k = i; k >= 0; --k) digits[k] = kFirstDigit;
      break;
    }
  }
  uint32_t v = 0;
  for (int i = j - 1; i >= 0; --i) v = v * 38 + digits[i];
  *out = v;
  return true;
}

// The map key with the smallest offset (key - origin, modulo 2^32) not below from_offset.
bool FirstKeyFrom(PackedKey origin, uint32_t from_offset, PackedKey* key) {
  PackedKey from = origin + from_offset;
  if (from >= origin) {
    // Offsets grow from `from` up to the top of the key space, then on from key 0 to origin.
    if (IdentMapLowerBound(from, key)) return true;
    return IdentMapLowerBound(0, key) && *key < origin;
  }
  // The range wrapped past the top: the offsets from from_offset on are the keys from..origin.
  return IdentMapLowerBound(from, key) && *key < origin;
}

// The first key in odometer order among the extensions of j characters of a text with packed
// value p (before the shift); false when the map holds none.
bool FirstExtension(uint32_t p, int j, PackedKey* found) {
  uint32_t scale = 1;
  uint32_t e_max = 0;  // "ZZ..Z"
  for (int i = 0; i < j; ++i) {
    scale *= 38;
    e_max = e_max * 38 + kLastDigit;
  }
  PackedKey origin = (p * scale) << 5;  // key of the all-zero-digit extension, wrapping as keys do
  uint32_t e = 0;
  NextValidExtension(0, j, &e);  // "00..0"
  for (;;) {
    PackedKey key = 0;
    if (!FirstKeyFrom(origin, e << 5, &key)) return false;
    uint32_t offset = key - origin;  // a multiple of 32, as every key and the origin are
    if (offset > (e_max << 5)) return false;
    uint32_t ext = offset >> 5;
    uint32_t valid = 0;
    if (!NextValidExtension(ext, j, &valid)) return false;
    if (valid == ext) {
      *found = key;
      return true;
    }
    e = valid;  // past a key whose extension has a digit outside the alphabet
  }
}

}  // namespace

const GlobalIndex* CompleteIdent(const char* text, int32_t* count, PackedKey* key) {
  int32_t dummy = 0;
  if (!count) count = &dummy;
  *count = 0;
  if (!text) return nullptr;
  PackedKey exact = PackedIdent(text);
  if (IdentMapFind(exact).count > 0) return Result(exact, count, key);
  size_t len = std::strlen(text);
  if (len >= static_cast<size_t>(kMaxIdentLength)) return nullptr;
  // The value before the shift (the shift drops its top 5 bits).
  uint32_t p = 0;
  for (size_t i = 0; i < len; ++i) p = p * 38u + IdentDigit(static_cast<unsigned char>(text[i]));
  for (int j = 1; j + static_cast<int>(len) <= kMaxIdentLength; ++j) {
    PackedKey found = 0;
    if (FirstExtension(p, j, &found)) return Result(found, count, key);
  }
  return nullptr;
}
