// Reading the scenery library list.
#include "builder/scenery_cfg.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace {

void AreaSection(int number, char* section, size_t cap) {
  std::snprintf(section, cap, "Area.%.3d", number);
}

}  // namespace

void ReadSceneryArea(const char* cfg_path, int number, SceneryArea* out) {
  char section[16];
  AreaSection(number, section, sizeof section);
  plat::ReadProfileString(section, "Local", "NULL", out->local, sizeof out->local, cfg_path);
  plat::ReadProfileString(section, "Remote", "NULL", out->remote, sizeof out->remote, cfg_path);
}

bool SceneryValueGiven(const char* value) {
  return value != nullptr && value[0] != '\0' && std::strcmp(value, "NULL") != 0;
}

bool SceneryAreaListed(const SceneryArea& area) {
  return SceneryValueGiven(area.local) || SceneryValueGiven(area.remote);
}

int CountListedAreas(const char* cfg_path) {
  int total = 0;
  SceneryArea area;
  for (int a = 0; a <= kLastAreaNumber; ++a) {
    ReadSceneryArea(cfg_path, a, &area);
    if (SceneryAreaListed(area)) ++total;
  }
  return total;
}

bool IsDiscArea(const char* remote) {
  return remote != nullptr && std::strstr(remote, kDiscMarker) != nullptr;
}
