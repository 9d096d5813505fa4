// The radix sort of words by digits, against std::stable_sort on the same bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "navdb/word_sort.h"

namespace {

// The bits of all digits of a word, as one number compared by std::stable_sort.
uint64_t DigitBits(uint64_t word, const std::vector<WordDigit>& digits) {
  uint64_t mask = 0;
  for (const WordDigit& d : digits) mask |= ((uint64_t{1} << d.bits) - 1) << d.first_bit;
  return word & mask;
}

TEST(WordSort, OrdersAsAStableSortOfTheDigitsBits) {
  struct Case {
    const char* what;
    std::vector<WordDigit> digits;
    uint64_t key_mask;  // the bits the generated keys may use
    size_t count;
  };
  const Case cases[] = {
      {"idents: three digits above an index", {{24, 13}, {37, 13}, {50, 14}}, ~uint64_t{0} << 24,
       5000},
      {"few keys, many equal", {{24, 13}, {37, 13}, {50, 14}}, uint64_t{7} << 60, 3000},
      {"a middle digit in which all agree", {{24, 13}, {37, 13}, {50, 14}},
       (~uint64_t{0} << 50) | (uint64_t{0x1FFF} << 24), 4000},
      {"packed keys above an entry", {{37, 14}, {51, 13}}, ~uint64_t{0} << 37, 6000},
      {"one word", {{24, 13}}, ~uint64_t{0} << 24, 1},
      {"none", {{24, 13}}, ~uint64_t{0} << 24, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    uint64_t state = 0x9E3779B97F4A7C15ull;
    UnfilledVector<uint64_t> words(c.count);
    for (size_t i = 0; i < c.count; ++i) {
      state = state * 6364136223846793005ull + 1442695040888963407ull;
      words[i] = (state & c.key_mask) | i;  // the index below: shows whether equal keys kept order
    }
    std::vector<uint64_t> expected(words.begin(), words.end());
    std::stable_sort(expected.begin(), expected.end(), [&](uint64_t a, uint64_t b) {
      return DigitBits(a, c.digits) < DigitBits(b, c.digits);
    });
    const std::vector<WordDigit>& d = c.digits;
    if (d.size() == 3) {
      const WordDigit three[3] = {d[0], d[1], d[2]};
      SortWordsByDigits(&words, three);
    } else if (d.size() == 2) {
      const WordDigit two[2] = {d[0], d[1]};
      SortWordsByDigits(&words, two);
    } else {
      const WordDigit one[1] = {d[0]};
      SortWordsByDigits(&words, one);
    }
    EXPECT_TRUE(std::equal(words.begin(), words.end(), expected.begin(), expected.end()));
  }
}

}  // namespace
