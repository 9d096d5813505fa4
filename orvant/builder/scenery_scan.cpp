// The database build over the scenery library list.
#include "builder/scenery_scan.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "builder/build_progress.h"
#include "builder/cabinet_walk.h"
#include "builder/navdata_build.h"
#include "builder/record_text.h"
#include "builder/scenery_cfg.h"
#include "builder/scenery_file.h"
#include "builder/scenery_output.h"
#include "navdb/database_files.h"
#include "platform/platform.h"
#include "core/settings.h"

namespace {

constexpr const char* kNewSuffix = ".NEW";  // the files being written until they are complete

// Opening order of the five files: NDB, intersection, supplemental, VOR, airport.
constexpr DatabaseFile kOpenOrder[kDatabaseFileCount] = {
    kNdbFile, kIntersectionFile, kSupplementalFile, kVorFile, kAirportFile};

struct BuildFiles {
  FileText text[kDatabaseFileCount];
  char temp[kDatabaseFileCount][plat::kMaxPath + 8] = {};
};

void CloseAll(BuildFiles* b) {
  for (FileText& t : b->text) {
    if (t.file != nullptr) std::fclose(t.file);
    t.file = nullptr;
  }
}

void DeleteTemps(const BuildFiles& b) {
  for (const char* t : b.temp) {
    if (t[0] != '\0') plat::DeleteFile(t);
  }
}

bool OpenAll(const DatabasePaths& paths, BuildFiles* b) {
  for (DatabaseFile k : kOpenOrder) {
    if (paths.files[k][0] == '\0') return false;
    std::snprintf(b->temp[k], sizeof b->temp[k], "%s%s", paths.files[k], kNewSuffix);
    FileText& t = b->text[k];
    t.file = plat::OpenFile(b->temp[k], "wb");
    if (t.file == nullptr) return false;
    // The text is handed over in pieces of a megabyte or more: no second buffer in between.
    std::setvbuf(t.file, nullptr, _IONBF, 0);
    t.pending.reserve(kFileTextChunk + 64 * 1024);
  }
  return true;
}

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

// Each file's record-count trailer ("%.8X" CR LF) after its last record; then closed.
bool FinishFiles(BuildFiles* b, const SceneryOutput& out) {
  bool ok = true;
  for (DatabaseFile k : {kNdbFile, kIntersectionFile, kSupplementalFile, kVorFile, kAirportFile}) {
    FileText& t = b->text[k];
    char trailer[10];
    FormatHex8(out.counts[k], trailer);
    trailer[8] = '\r';
    trailer[9] = '\n';
    t.pending.append(trailer, sizeof trailer);
    if (!FlushFileText(&t) || std::ferror(t.file)) ok = false;
    if (std::fclose(t.file) != 0) ok = false;
    t.file = nullptr;
  }
  return ok;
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

  BuildFiles files;
  if (!OpenAll(paths, &files)) {
    CloseAll(&files);
    DeleteTemps(files);
    return false;
  }

  std::string cfg = std::string(root) + kSceneryLibraryName;
  const std::vector<ListedArea> areas = ListedAreas(cfg.c_str());
  const int total = static_cast<int>(areas.size());

  SceneryOutput out{};
  for (int k = 0; k < kDatabaseFileCount; ++k) out.files[k] = FileSink(&files.text[k]);
  out.crlf = true;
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

  if (!FinishFiles(&files, out)) {
    DeleteTemps(files);
    return false;
  }
  bool ok = true;
  for (int k = 0; k < kDatabaseFileCount; ++k) {
    if (!plat::RenameFile(files.temp[k], paths.files[k])) ok = false;
  }
  if (!ok) DeleteTemps(files);
  if (ok) ForgetDatabaseSource();
  return ok;
}
