// A stable radix sort of 64-bit words by some of their bits: the sort key of each word sits in
// its high bits and whatever must follow it (an entry number, a record index) below them, so
// one pass moves both. Used by the load's ident sort and the ident map's build.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "navdb/unfilled_vector.h"

// One digit of the sort: bits first_bit .. first_bit + bits - 1 of a word (bits at most 16).
struct WordDigit {
  int first_bit;
  int bits;
};

// Sorts words by the given digits, least significant first (digits[0] is the lowest), keeping
// the order of words whose digits agree. The counts of all digits are taken in one pass over
// the words; a digit in which all words agree is passed over. Throws std::bad_alloc when
// memory for the work runs out, the words then holding their values in some order.
template <size_t N>
void SortWordsByDigits(UnfilledVector<uint64_t>* words, const WordDigit (&digits)[N]) {
  const size_t n = words->size();
  if (n < 2) return;
  size_t offsets[N + 1] = {};
  for (size_t d = 0; d < N; ++d) offsets[d + 1] = offsets[d] + (size_t{1} << digits[d].bits);
  std::vector<uint32_t> counts(offsets[N], 0);
  auto digit = [&digits](uint64_t word, size_t d) {
    return static_cast<size_t>(word >> digits[d].first_bit) & ((size_t{1} << digits[d].bits) - 1);
  };
  for (const uint64_t word : *words) {
    for (size_t d = 0; d < N; ++d) ++counts[offsets[d] + digit(word, d)];
  }
  UnfilledVector<uint64_t> spare(n);
  for (size_t d = 0; d < N; ++d) {
    uint32_t* c = &counts[offsets[d]];
    const size_t buckets = size_t{1} << digits[d].bits;
    if (std::find(c, c + buckets, static_cast<uint32_t>(n)) != c + buckets) continue;
    uint32_t sum = 0;
    for (size_t b = 0; b < buckets; ++b) {
      const uint32_t k = c[b];
      c[b] = sum;
      sum += k;
    }
    for (const uint64_t word : *words) spare[c[digit(word, d)]++] = word;
    words->swap(spare);
  }
}
