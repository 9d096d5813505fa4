// The completion lookup done literally: every extension of the typed text, one map search each,
// shortest first and within one length in odometer order over "0-9A-Z". The reference that the
// range-search lookup must agree with, and the baseline of its benchmark.
#pragma once

#include <cstdint>
#include <cstring>

#include "navdb/ident_map.h"
#include "navdb/packed_ident.h"

namespace odometer {

constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The key found, or false. No allocation per candidate.
inline bool Complete(const char* text, PackedKey* found) {
  PackedKey exact = PackedIdent(text);
  if (IdentMapFind(exact).count > 0) {
    *found = exact;
    return true;
  }
  size_t len = std::strlen(text);
  if (len >= 5) return false;
  char buf[8];
  std::memcpy(buf, text, len);
  for (size_t total = len + 1; total <= 5; ++total) {
    size_t j = total - len;
    int digit[5] = {0, 0, 0, 0, 0};
    for (;;) {
      for (size_t i = 0; i < j; ++i) buf[len + i] = kAlphabet[digit[i]];
      buf[total] = '\0';
      PackedKey key = PackedIdent(buf);
      if (IdentMapFind(key).count > 0) {
        *found = key;
        return true;
      }
      // Odometer step: the last character fastest.
      size_t i = j;
      while (i > 0 && ++digit[i - 1] == 36) digit[--i] = 0;
      if (i == 0) break;
    }
  }
  return false;
}

}  // namespace odometer
