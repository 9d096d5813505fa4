// 10^0 … 10^19: every power of ten a 64-bit unsigned integer holds, for the exact decimal
// reading and writing of the database files' numbers.
#pragma once

#include <array>
#include <cstdint>

inline constexpr std::array<uint64_t, 20> kPowersOfTenU64 = [] {
  std::array<uint64_t, 20> p{};
  uint64_t v = 1;
  for (uint64_t& x : p) {
    x = v;
    v *= 10;
  }
  return p;
}();
