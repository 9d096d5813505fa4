// Bitmap decoding: a 4-bit fixture, the other depths built in memory, top-down rows, and
// truncated or absurd headers refused without reading beyond the bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/bmp_decode.h"
#include "platform/platform.h"

namespace {

std::vector<uint8_t> ReadFixture(const char* name) {
  std::ifstream f(std::string(PLATFORM_TEST_FIXTURES) + "/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

void Put32(std::vector<uint8_t>* v, size_t at, uint32_t x) {
  for (int i = 0; i < 4; ++i) (*v)[at + i] = static_cast<uint8_t>(x >> (8 * i));
}

// A .bmp file of the given depth with the given raw rows (stride-padded) and no colour table.
std::vector<uint8_t> MakeBmp(int width, int height, int bpp, const std::vector<uint8_t>& rows) {
  std::vector<uint8_t> v(54, 0);
  v[0] = 'B';
  v[1] = 'M';
  Put32(&v, 2, static_cast<uint32_t>(54 + rows.size()));
  Put32(&v, 10, 54);
  Put32(&v, 14, 40);
  Put32(&v, 18, static_cast<uint32_t>(width));
  Put32(&v, 22, static_cast<uint32_t>(height));
  v[26] = 1;
  v[28] = static_cast<uint8_t>(bpp);
  v.insert(v.end(), rows.begin(), rows.end());
  return v;
}

constexpr uint32_t kTiny[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080};

TEST(BmpDecodeTest, FourBitFixtureComesOutTopRowFirst) {
  std::vector<uint8_t> bytes = ReadFixture("tiny_4bit.bmp");
  ASSERT_FALSE(bytes.empty());
  plat::Bitmap b{};
  ASSERT_TRUE(plat::DecodeBmpFile(bytes.data(), bytes.size(), &b));
  ASSERT_EQ(b.width, 3);
  ASSERT_EQ(b.height, 2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(b.pixels[i], kTiny[i]) << i;
  plat::FreeBitmap(&b);
  EXPECT_EQ(b.pixels, nullptr);

  // Every cut of the file is refused, none read past the end.
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
    EXPECT_FALSE(plat::DecodeBmpFile(cut.data(), cut.size(), &b)) << n;
  }
}

TEST(BmpDecodeTest, TrueColourDepthsAndTopDownRows) {
  // 2 x 2, 24 bits: rows padded to 8 bytes; stored bottom-up.
  std::vector<uint8_t> rows24 = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
  std::vector<uint8_t> bmp = MakeBmp(2, 2, 24, rows24);
  plat::Bitmap b{};
  ASSERT_TRUE(plat::DecodeBmpFile(bmp.data(), bmp.size(), &b));
  EXPECT_EQ(b.pixels[0], 0x090807u);  // top row = second stored row: B7 G8 R9
  EXPECT_EQ(b.pixels[1], 0x0C0B0Au);
  EXPECT_EQ(b.pixels[2], 0x030201u);
  plat::FreeBitmap(&b);

  // 32 bits, top-down (negative height): stored order is display order; the fourth byte ignored.
  std::vector<uint8_t> rows32 = {1, 2, 3, 0xFF, 4, 5, 6, 0xFF};
  bmp = MakeBmp(1, 2, 32, rows32);
  Put32(&bmp, 22, static_cast<uint32_t>(-2));
  ASSERT_TRUE(plat::DecodeBmpFile(bmp.data(), bmp.size(), &b));
  EXPECT_EQ(b.pixels[0], 0x030201u);
  EXPECT_EQ(b.pixels[1], 0x060504u);
  plat::FreeBitmap(&b);
}

TEST(BmpDecodeTest, BadHeadersAreRefused) {
  std::vector<uint8_t> good = MakeBmp(2, 2, 24, std::vector<uint8_t>(16, 0));
  plat::Bitmap b{};
  ASSERT_TRUE(plat::DecodeBmpFile(good.data(), good.size(), &b));
  plat::FreeBitmap(&b);
  struct Case {
    const char* name;
    size_t at;
    uint32_t value;
  } cases[] = {
      {"pixel offset beyond the file", 10, 0xFFFFFFF0u},
      {"header size beyond the file", 14, 0x7FFFFFFFu},
      {"huge width", 18, 0x7FFFFFFFu},
      {"zero width", 18, 0},
      {"most negative height", 22, 0x80000000u},
      {"rows beyond the file", 22, 3},
      {"16 bits", 28, 16},
      {"run-length compressed", 30, 1},
      {"colour table beyond the file", 46, 200},  // with 8 bits per pixel, below
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = good;
    Put32(&bad, c.at, c.value);
    if (c.at == 46) bad[28] = 8;  // 200 colours of 4 bytes announced, 16 bytes present
    EXPECT_FALSE(plat::DecodeBmpFile(bad.data(), bad.size(), &b)) << c.name;
  }
}

TEST(BmpDecodeTest, ModuleBitmapResourceDecodes) {
  std::string path = PLATFORM_TEST_MODULE;
#if defined(_WIN32)
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
#endif
  plat::Module* m = plat::LoadModule(path.c_str());
  ASSERT_NE(m, nullptr) << path;
  plat::Bitmap b{};
  ASSERT_TRUE(plat::LoadModuleBitmap(m, 101, &b));
  ASSERT_EQ(b.width, 3);
  ASSERT_EQ(b.height, 2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(b.pixels[i], kTiny[i]) << i;
  plat::FreeBitmap(&b);
  EXPECT_FALSE(plat::LoadModuleBitmap(m, 102, &b));
  plat::UnloadModule(m);
  EXPECT_EQ(plat::LoadModule("no_such_module.gau"), nullptr);
}

}  // namespace
