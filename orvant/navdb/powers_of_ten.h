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

// 10^0 … 10^22: the powers of ten a double holds exactly (the divisors of the plain decimals).
inline constexpr double kExactPowersOfTenF64[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
