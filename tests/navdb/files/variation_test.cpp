/*
 * Checks the variation lookup by building synthetic grid files byte by byte, loading them with
 * SetVariationGrid, and comparing VariationAt against interpolation recomputed from the same raw
 * values. The fixture clears the loaded grid after each test, so no test sees another's grid.
 * Other tests cover points off the grid, files that are exact, longer or short, a missing folder,
 * and an optional real data file.
 */
#include "navdb/variation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// A grid file whose value at (column i, row j) is the raw 16-bit value raw(i, j).
template <typename F>
std::vector<uint8_t> GridFile(F raw, size_t size = kVariationGridBytes) {
  // Bytes not written as cells keep 0xEE, so the header and any tail past the grid are filled
  // rather than zero.
  std::vector<uint8_t> bytes(size, 0xEE);
  for (int i = 0; i < kVariationColumns; ++i) {
    for (int j = 0; j < kVariationRows; ++j) {
      // Cells go column by column, 181 rows per column, two bytes each with the low byte first;
      // for example, column 1 row 0 starts 362 bytes after the header.
      size_t at = kVariationHeaderBytes + 2 * (181 * i + j);
      // A file cut shorter than the grid just loses the cells whose second byte would fall outside
      // it.
      if (at + 1 >= size) continue;
      uint16_t v = static_cast<uint16_t>(raw(i, j));
      bytes[at] = static_cast<uint8_t>(v & 0xFF);
      bytes[at + 1] = static_cast<uint8_t>(v >> 8);
    }
  }
  return bytes;
}

constexpr double kUnit = 360.0 / 65536.0;

class Variation : public ::testing::Test {
 protected:
  void TearDown() override { SetVariationGrid(nullptr, 0); }
};

TEST_F(Variation, CellInterpolationInWholeTenths) {
  // Value = 100 × column + row units: distinct at every grid point.
  auto file = GridFile([](int i, int j) { return 100 * (i % 300) + j; });
  ASSERT_TRUE(SetVariationGrid(file.data(), file.size()));
  // The 300-column modulus keeps raw values at most 30080, below 32768, so they stay positive when
  // read as signed; g goes through float to match the float values the grid returns.
  auto g = [](int i, int j) { return static_cast<double>(static_cast<float>((100 * (i % 300) + j) * kUnit)); };
  struct Row {
    double lon, lat;
    int i0, i1, j0, j1, tx, ty;
  };
  // Longitude gives column x and latitude plus 90 gives row y, with tx and ty their truncated
  // tenths: 10.25, 20.55 gives x 10.25 and y 110.55, so tx 2 and ty 5.
  const Row rows[] = {
      {10.25, 20.55, 10, 11, 110, 111, 2, 5},     // tenths are truncated
      {-10.25, -20.55, 349, 350, 69, 70, 7, 4},   // x 349.75, y 69.45
      {-0.5, 10.0, 359, 0, 100, 100, 5, 0},       // columns 359 and 0
      {359.5, 10.0, 359, 0, 100, 100, 5, 0},
      {20.0, 30.0, 20, 20, 120, 120, 0, 0},       // on a grid point
      {5.0, 74.0, 5, 5, 164, 164, 0, 0},          // 74 N is looked up
      {5.0, -60.0, 5, 5, 30, 30, 0, 0},           // 60 S is looked up
  };
  for (const Row& r : rows) {
    double a = g(r.i0, r.j0), c = g(r.i1, r.j0), d = g(r.i1, r.j1);
    // Uses only corners a, c and d: ty tenths of the row step d minus c plus tx tenths of the
    // diagonal d minus a.
    double expected = a + 0.1 * r.ty * (d - c) + 0.1 * r.tx * (d - a);
    EXPECT_NEAR(VariationAt(r.lon, r.lat), expected, 1e-9) << r.lon << " " << r.lat;
  }
  // On a grid point the result is the stored value itself, so a much tighter tolerance holds.
  EXPECT_NEAR(VariationAt(20.0, 30.0), g(20, 120), 1e-12);
}

TEST_F(Variation, OutsideTheGridAndNonNumbersGiveZero) {
  auto file = GridFile([](int, int) { return 1000; });
  ASSERT_TRUE(SetVariationGrid(file.data(), file.size()));
  // Just past 74 N and 60 S there is no value, and the result is zero.
  EXPECT_EQ(VariationAt(5.0, 74.5), 0.0);
  EXPECT_EQ(VariationAt(5.0, -60.5), 0.0);
  EXPECT_EQ(VariationAt(NAN, 10.0), 0.0);
  EXPECT_EQ(VariationAt(5.0, INFINITY), 0.0);
  EXPECT_NEAR(VariationAt(5.0, 10.0), 1000 * kUnit, 1e-6);
  // Longitudes outside -180..360 still land on grid columns.
  EXPECT_TRUE(std::isfinite(VariationAt(1e9, 10.0)));
  EXPECT_TRUE(std::isfinite(VariationAt(-1e9, 10.0)));
}

TEST_F(Variation, AFileEndingRightAfterTheGridIsCompleteAShorterOneGivesZero) {
  auto exact = GridFile([](int, int) { return -2000; }, kVariationGridBytes);
  EXPECT_TRUE(SetVariationGrid(exact.data(), exact.size()));
  // The last column's last row sits in the file's final two bytes, so reading it shows the
  // exact-size file was taken whole.
  EXPECT_NEAR(VariationGridValue(359, 180), -2000 * kUnit, 1e-6);
  auto with_tail = GridFile([](int, int) { return -2000; }, kVariationReadBytes);
  EXPECT_TRUE(SetVariationGrid(with_tail.data(), with_tail.size()));
  EXPECT_NEAR(VariationAt(100, 10), -2000 * kUnit, 1e-6);

  auto short_file = GridFile([](int, int) { return -2000; }, kVariationGridBytes - 1);
  // One byte short is rejected, and the grid loaded before is dropped as well, so the lookups
  // below give zero.
  EXPECT_FALSE(SetVariationGrid(short_file.data(), short_file.size()));
  EXPECT_EQ(VariationAt(100, 10), 0.0);
  EXPECT_EQ(VariationGridValue(0, 0), 0.0f);
  EXPECT_FALSE(LoadVariationGrid("\\no\\such\\simulator\\"));
  EXPECT_EQ(VariationAt(100, 10), 0.0);
}

TEST_F(Variation, RealGridFile) {
  std::ifstream in(ORV_REALDATA_DIR "/magdec/magdec.bgl", std::ios::binary);
  // Skipped when the data file is absent; the three sample points are checked to a tenth of a
  // degree.
  if (!in) GTEST_SKIP() << "real data not found at " ORV_REALDATA_DIR "/magdec/magdec.bgl";
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(bytes.size(), kVariationGridBytes);
  ASSERT_TRUE(SetVariationGrid(bytes.data(), bytes.size()));
  EXPECT_NEAR(VariationAt(-71, 42), -14.6, 0.1);
  EXPECT_NEAR(VariationAt(-122, 47), 15.5, 0.1);
  EXPECT_NEAR(VariationAt(151, -34), 12.6, 0.1);
}

}  // namespace
