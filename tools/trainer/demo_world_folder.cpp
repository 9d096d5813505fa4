/*
 * Resolves the folder the trainer runs in. A given simulator folder must already be a directory
 * and comes back absolute and normalized. The default folder gets the demonstration world written
 * into it unless it already holds scenery.cfg, which is the only sign of an earlier write.
 */
#include "demo_world_folder.h"

#include <filesystem>
#include <system_error>

#include "world_files.h"
#include "world_generators.h"

namespace trainer {

std::string PrepareSimFolder(const std::string& sim, const std::string& default_world,
                             std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!sim.empty()) {
    fs::path p = fs::absolute(sim, ec);
    if (ec || !fs::is_directory(p, ec)) {
      *error = "no simulator folder " + sim;
      return {};
    }
    return p.lexically_normal().string();
  }
  fs::path p = fs::absolute(default_world, ec);
  if (ec) {
    *error = "cannot name the folder " + default_world;
    return {};
  }
  if (!fs::exists(p / "scenery.cfg", ec)) {
    std::string why;
    if (!WriteSceneryWorld(DemoWorld((p / "CD").string()), p.string(), &why)) {
      *error = "cannot write the demonstration world: " + why;
      return {};
    }
  }
  return p.lexically_normal().string();
}

}  // namespace trainer
