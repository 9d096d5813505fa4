// The database build over the scenery library list.
#include "builder/scenery_scan.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "builder/build_progress.h"
#include "builder/cabinet_walk.h"
#include "builder/database_output.h"
#include "builder/navdata_build.h"
#include "builder/record_text.h"
#include "builder/scenery_cfg.h"
#include "builder/scenery_file.h"
#include "builder/scenery_output.h"
#include "navdb/database_files.h"
#include "platform/platform.h"
#include "core/settings.h"

namespace {

bool IsAbsolute(const char* path) {
  return path[0] == '\\' || path[0] == '/' ||
         (((path[0] | 0x20) >= 'a' && (path[0] | 0x20) <= 'z') && path[1] == ':');
}

// "<area folder>\Scenery\" for a Local value: relative to root unless absolute; trailing
// separators of the value dropped so that exactly one backslash joins the parts.
std::string SceneryFolderOf(const char* root, const char* local) {
  std::string folder = IsAbsolute(local) ? std::string() : std::string(root);
  std::string value(local);
  while (!value.empty() && (value.back() == '\\' || value.back() == '/')) value.pop_back();
  folder += value;
  folder += "\\Scenery\\";
  return folder;
}

struct Listing {
  std::vector<std::string> names;
};

bool CollectFile(void* ctx, const char* name, bool is_folder) {
  if (!is_folder) static_cast<Listing*>(ctx)->names.emplace_back(name);
  return true;
}

void BuildLocalArea(const char* root, const char* local, SceneryOutput* out,
                    std::vector<uint8_t>* buffer) {
  std::string folder = SceneryFolderOf(root, local);
  if (folder.size() + 6 >= plat::kMaxPath) return;
  Listing listing;
  plat::ListFolder((folder + "*.BGL").c_str(), CollectFile, &listing);
  for (const std::string& name : listing.names) {
    std::string path = folder + name;
    if (path.size() >= plat::kMaxPath) continue;
    ReadSceneryFileByFormat(path.c_str(), false, out, buffer);
  }
}

// False when the area's cabinet was not read whole. A disc area without CDPATH has no disc set
// up and is not counted as unread.
bool BuildDiscArea(const char* root, const char* remote, SceneryOutput* out) {
  char cd_path[plat::kMaxPath];
  if (!ReadSettingText("ORLEX", "CDPATH", cd_path, sizeof cd_path)) return true;
  // The value holds the marker, so it is at least as long as the part skipped.
  std::string cabinet = std::string(cd_path) + (remote + kDiscMarkerLength);
  if (cabinet.size() >= plat::kMaxPath) return false;
  return WalkSceneryCabinet(cabinet.c_str(), root, out);
}

}  // namespace

bool BuildDatabase(const char* root, BuildReport* report) {
  BuildReport ignored;
  BuildReport& r = report != nullptr ? *report : ignored;
  r = BuildReport{};
  if (root == nullptr) return false;
  // A navigation data folder in the settings takes the place of the scenery.
  char navdata[plat::kMaxPath];
  if (NavdataFolderChosen(navdata, sizeof navdata)) return BuildDatabaseFromNavdata(root, navdata);
  if (CurrentDatabasePaths().files[0][0] == '\0' && !SetDatabasePaths(root)) return false;
  const DatabasePaths& paths = CurrentDatabasePaths();
  plat::CreateFolder(paths.data_folder);

  DatabaseOutput files;
  SceneryOutput out;
  if (!OpenDatabaseOutput(paths, &files, &out)) return false;

  std::string cfg = std::string(root) + kSceneryLibraryName;
  const std::vector<ListedArea> areas = ListedAreas(cfg.c_str());
  const int total = static_cast<int>(areas.size());

  int progress = 0;
  std::vector<uint8_t> buffer;
  for (const ListedArea& listed : areas) {
    const SceneryArea& area = listed.keys;
    const int a = listed.number;
    if (SceneryValueGiven(area.local)) {
      ShowBuildProgress(progress, total);
      BuildLocalArea(root, area.local, &out, &buffer);
      progress += 100;
    } else if (SceneryValueGiven(area.remote)) {
      ShowBuildProgress(progress, total);
      if (IsDiscArea(area.remote) && !BuildDiscArea(root, area.remote, &out) &&
          r.unread_area == kNoUnreadArea) {
        r.unread_area = a;
      }
      progress += 100;
    }
  }

  bool ok = CommitDatabaseOutput(&files, paths, &out);
  if (ok) ForgetDatabaseSource();
  return ok;
}
