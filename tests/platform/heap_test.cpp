// The private heap: zero-filled and unfilled blocks, growth, and destroying it with blocks still
// in it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/platform.h"

namespace {

bool AllZero(const void* p, size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (size_t i = 0; i < n; ++i)
    if (b[i] != 0) return false;
  return true;
}

TEST(HeapTest, BlocksAreZeroFilledAndGrowWithZeros) {
  plat::Heap* h = plat::CreateHeap(4096);
  ASSERT_NE(h, nullptr);
  // Far beyond the initial size: the heap grows.
  std::vector<void*> blocks;
  for (int i = 0; i < 64; ++i) {
    void* p = plat::HeapAllocZero(h, 10000);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(AllZero(p, 10000));
    std::memset(p, 0xAB, 10000);
    blocks.push_back(p);
  }
  plat::HeapFree(h, blocks[3]);
  void* again = plat::HeapAllocZero(h, 10000);  // may reuse the dirty memory of the freed one
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(AllZero(again, 10000));

  auto* grown = static_cast<unsigned char*>(plat::HeapReallocZero(h, blocks[0], 50000));
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(grown[0], 0xAB);
  EXPECT_EQ(grown[9999], 0xAB);
  EXPECT_TRUE(AllZero(grown + 10000, 40000));
  void* fresh = plat::HeapReallocZero(h, nullptr, 16);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(AllZero(fresh, 16));

  // A block asked for unfilled is as usable, and is released with the heap like the others.
  auto* unfilled = static_cast<unsigned char*>(plat::HeapAllocUnfilled(h, 30000));
  ASSERT_NE(unfilled, nullptr);
  std::memset(unfilled, 0x5A, 30000);
  EXPECT_EQ(unfilled[29999], 0x5A);
  EXPECT_EQ(plat::HeapAllocUnfilled(nullptr, 16), nullptr);

  plat::HeapFree(h, nullptr);
  // Everything still allocated goes with the heap (the sanitizer build checks for leaks).
  plat::DestroyHeap(h);
  plat::DestroyHeap(nullptr);
}

}  // namespace
