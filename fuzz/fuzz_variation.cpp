// The variation file: the first three bytes give the file's length (up to a little beyond the
// 130468 bytes that are read), the rest is repeated to fill it, so that short inputs reach every
// length including the exact end of the grid. Then the lookup at positions taken from the input
// and at the edges.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "navdb/variation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  size_t length = (data[0] | (data[1] << 8) | (data[2] << 16)) % (kVariationReadBytes + 64);
  const uint8_t* pattern = data + 3;
  size_t pattern_size = size - 3;
  std::vector<uint8_t> file(length);
  for (size_t i = 0; i < length; ++i) file[i] = pattern[i % pattern_size];
  bool whole = SetVariationGrid(file.data(), file.size());
  if (whole != (length >= kVariationGridBytes)) std::abort();
  double probes[][2] = {{0, 0}, {-0.5, 10}, {359.5, -60}, {179.99, 74}, {-180, 73.99},
                        {1e300, 0}, {-1e300, 0}, {NAN, 0}, {0, NAN}, {5, 74.0001}};
  for (auto& p : probes) {
    double v = VariationAt(p[0], p[1]);
    if (!std::isfinite(v) || std::fabs(v) > 2000) std::abort();
  }
  if (pattern_size >= 16) {
    double lon, lat;
    std::memcpy(&lon, pattern, 8);
    std::memcpy(&lat, pattern + 8, 8);
    double v = VariationAt(lon, lat);
    if (!std::isfinite(v) || std::fabs(v) > 2000) std::abort();
  }
  return 0;
}
