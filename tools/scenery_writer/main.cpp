// scenery_writer DESCRIPTION OUTDIR   — writes the files a text description lists
// scenery_writer --demo-world DIR     — the demonstration world (Moscow region, one disc area)
// scenery_writer --bench-world DIR    — the world-scale benchmark world
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "description.h"
#include "world_files.h"
#include "world_generators.h"

// The demo disc lies in "CD" under the output folder; CDPATH names it absolutely.
static std::string DemoCdPath(const std::string& folder) {
  return (std::filesystem::absolute(folder) / "CD").string();
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: scenery_writer DESCRIPTION OUTDIR\n"
                 "       scenery_writer --demo-world DIR\n"
                 "       scenery_writer --bench-world DIR\n");
    return 2;
  }
  std::string first = argv[1], folder = argv[2], error;
  SceneryWorld world;
  if (first == "--demo-world") {
    world = DemoWorld(DemoCdPath(folder));
  } else if (first == "--bench-world") {
    world = BenchWorld();
  } else {
    std::ifstream in(first, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "scenery_writer: cannot read %s\n", first.c_str());
      return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!ParseDescription(text.str(), &world, &error)) {
      std::fprintf(stderr, "scenery_writer: %s: %s\n", first.c_str(), error.c_str());
      return 1;
    }
  }
  if (!WriteSceneryWorld(world, folder, &error)) {
    std::fprintf(stderr, "scenery_writer: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
