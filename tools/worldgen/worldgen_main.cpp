// worldgen FOLDER [SEED [SCALE]] — writes a synthetic world's navigation database into
// FOLDER/QXD_ORVANT (see world_data.h). Defaults: seed 1, scale 1.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "world_data.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER [SEED [SCALE]]\n", argv[0]);
    return 2;
  }
  // strtoull ignores trailing text and gives 0 for a non-number, so a bad SEED silently becomes
  // seed 0.
  uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  double scale = argc > 3 ? std::strtod(argv[3], nullptr) : 1.0;
  // The test is written negated so that a NaN scale, which fails every comparison, is rejected as
  // well.
  if (!(scale > 0 && scale <= 100)) {
    std::fprintf(stderr, "scale must be above 0 and at most 100\n");
    return 2;
  }
  std::string error;
  if (!WriteWorld(argv[1], seed, scale, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // Recomputed from the same scale, so the printed counts are the ones WriteWorld wrote.
  WorldCounts c = WorldCountsFor(scale);
  std::printf("%d airports, %d VORs, %d NDBs, %d intersections, %d supplementals\n", c.airports,
              c.vors, c.ndbs, c.intersections, c.supplementals);
  return 0;
}
