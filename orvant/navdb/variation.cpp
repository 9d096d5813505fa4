/*
 * Holds the world magnetic variation grid in one file-scope array and answers point lookups from
 * it. LoadVariationGrid reads up to kVariationReadBytes of the file and passes the bytes it got to
 * SetVariationGrid. SetVariationGrid zeroes the grid before anything else, so a failed open or a
 * short read leaves it all zero. VariationAt turns a position into grid column and row indices,
 * wrapping out-of-range indices, and combines three corner values of the cell in tenth steps.
 */
#include "navdb/variation.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/platform.h"

namespace {

// Degrees per unit of a stored value: a full circle over the 16-bit range.
constexpr double kDegreesPerUnit = 360.0 / 65536.0;

float g_grid[kVariationColumns][kVariationRows];  // worker thread only

int WrapColumn(double c) {
  if (c < 0) return kVariationColumns - 1;
  if (c > kVariationColumns - 1) return 0;
  return static_cast<int>(c);
}

int WrapRow(double r) {
  if (r < 0) return kVariationRows - 1;
  if (r > kVariationRows - 1) return 0;
  return static_cast<int>(r);
}

}  // namespace

bool SetVariationGrid(const uint8_t* data, size_t size) {
  // Zeroing comes first, so a rejected buffer also clears any grid from an earlier load.
  std::memset(g_grid, 0, sizeof g_grid);
  if (data == nullptr || size < kVariationGridBytes) return false;
  const uint8_t* p = data + kVariationHeaderBytes;
  for (int i = 0; i < kVariationColumns; ++i) {
    for (int j = 0; j < kVariationRows; ++j, p += 2) {
      // Low byte first, then the value is read as signed: bytes 0x00 0x10 give 4096, which is 4096
      // × 360/65536 = 22.5 degrees.
      int16_t v = static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
      g_grid[i][j] = static_cast<float>(v * kDegreesPerUnit);
    }
  }
  return true;
}

bool LoadVariationGrid(const char* root) {
  char path[plat::kMaxPath + 64];
  // A null root gives the bare relative path; snprintf cuts an over-long path short instead of
  // overrunning.
  std::snprintf(path, sizeof path, "%sScenery\\Base\\Scenery\\magdec.bgl", root ? root : "");
  std::vector<uint8_t> bytes(kVariationReadBytes);
  size_t got = 0;
  // When the open fails, got stays 0 and SetVariationGrid answers false with an all-zero grid.
  if (FILE* f = plat::OpenFile(path, "rb")) {
    got = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  return SetVariationGrid(bytes.data(), got);
}

float VariationGridValue(int column, int row) {
  if (column < 0 || column >= kVariationColumns || row < 0 || row >= kVariationRows) return 0;
  return g_grid[column][row];
}

double VariationAt(double lon, double lat) {
  if (!std::isfinite(lon) || !std::isfinite(lat)) return 0.0;
  if (lat > 74.0 || lat < -60.0) return 0.0;
  double x = lon < 0 ? lon + 360.0 : lon;
  double y = lat + 90.0;
  double fx = std::floor(x), fy = std::floor(y);
  // Example: lon -75.3 gives x 284.7, so columns 284 and 285; a ceiling of 360 wraps to column 0.
  int i0 = WrapColumn(fx), i1 = WrapColumn(std::ceil(x));
  int j0 = WrapRow(fy), j1 = WrapRow(std::ceil(y));
  double a = g_grid[i0][j0];
  double c = g_grid[i1][j0];
  double d = g_grid[i1][j1];
  // Position inside the cell in whole tenths, 0..9.
  int tx = static_cast<int>(10.0 * (x - fx));
  int ty = static_cast<int>(10.0 * (y - fy));
  return a + 0.1 * ty * (d - c) + 0.1 * tx * (d - a);
}
