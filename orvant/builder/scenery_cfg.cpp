// Reading the scenery library list.
#include "builder/scenery_cfg.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace {

// "%.3d" pads to three digits, so number 7 gives the section "Area.007".
void AreaSection(int number, char* section, size_t cap) {
  std::snprintf(section, cap, "Area.%.3d", number);
}

}  // namespace

void ReadSceneryArea(const char* cfg_path, int number, SceneryArea* out) {
  char section[16];
  AreaSection(number, section, sizeof section);
  // A missing key comes back as "NULL", which SceneryValueGiven treats as no folder.
  plat::ReadProfileString(section, "Local", "NULL", out->local, sizeof out->local, cfg_path);
  plat::ReadProfileString(section, "Remote", "NULL", out->remote, sizeof out->remote, cfg_path);
}

bool SceneryValueGiven(const char* value) {
  return value != nullptr && value[0] != '\0' && std::strcmp(value, "NULL") != 0;
}

bool SceneryAreaListed(const SceneryArea& area) {
  return SceneryValueGiven(area.local) || SceneryValueGiven(area.remote);
}

std::vector<int> AreaSections(const char* cfg_path) {
  // The names list grows until it fits (the platform cuts it at the buffer's size).
  std::vector<char> names(16384);
  for (;;) {
    uint32_t n = plat::ReadProfileString(nullptr, nullptr, "", names.data(),
                                         static_cast<uint32_t>(names.size()), cfg_path);
    // A count within two bytes of the buffer's size is taken as a cut list, so the buffer grows
    // fourfold (16384, 65536, ... 16777216) and stops at 16 MB whether or not the list fits.
    if (n + 2 < names.size() || names.size() >= (1u << 24)) break;
    names.resize(names.size() * 4);
  }
  // Ends the list even when it was cut, so the walk below stops inside the buffer.
  names.back() = '\0';
  std::vector<bool> present(kLastAreaNumber + 1, false);
  // The names are NUL-separated and end at an empty name.
  for (const char* name = names.data(); *name != '\0'; name += std::strlen(name) + 1) {
    if (std::strlen(name) != 8) continue;
    bool area = true;  // "Area." in any letter case
    for (int i = 0; i < 5; ++i) {
      // Adding 32 lowers an ASCII capital, so "AREA." and "Area." both match.
      char c = (name[i] >= 'A' && name[i] <= 'Z') ? static_cast<char>(name[i] + 32) : name[i];
      if (c != "area."[i]) area = false;
    }
    if (!area) continue;
    int number = 0;
    bool digits = true;
    for (int i = 5; i < 8; ++i) {
      if (name[i] < '0' || name[i] > '9') digits = false;
      // The number is built even past a non-digit; the digits flag then discards it, so "Area.0x1"
      // is skipped.
      number = number * 10 + (name[i] - '0');
    }
    // Marking presence drops duplicates such as "Area.001" and "AREA.001", and the scan below
    // yields ascending order.
    if (digits && number <= kLastAreaNumber) present[number] = true;
  }
  std::vector<int> numbers;
  for (int a = 0; a <= kLastAreaNumber; ++a) {
    if (present[a]) numbers.push_back(a);
  }
  return numbers;
}

std::vector<ListedArea> ListedAreas(const char* cfg_path) {
  std::vector<ListedArea> listed;
  // One ListedArea is reused for every section; push_back stores its contents in the vector.
  ListedArea area;
  for (int a : AreaSections(cfg_path)) {
    area.number = a;
    ReadSceneryArea(cfg_path, a, &area.keys);
    if (SceneryAreaListed(area.keys)) listed.push_back(area);
  }
  return listed;
}

int CountListedAreas(const char* cfg_path) {
  return static_cast<int>(ListedAreas(cfg_path).size());
}

bool IsDiscArea(const char* remote) {
  return remote != nullptr && std::strstr(remote, kDiscMarker) != nullptr;
}
