// The database build from a navigation data folder.
#include "builder/navdata_build.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "builder/build_progress.h"
#include "builder/database_output.h"
#include "builder/record_text.h"
#include "builder/scenery_output.h"
#include "core/settings.h"
#include "navdb/database_files.h"
#include "navdb/variation.h"
#include "platform/platform.h"

namespace {

// The stem at index k chooses the file that the loop in BuildNavdataDatabase hands to the reader
// for kind k, so the order here has to follow the kind numbering.
constexpr const char* kKindStems[kNavdataFileKinds] = {"apt", "nav", "fix"};

// Only the text is lower-cased, so the prefix must be given in lower case; a text shorter than the
// prefix stops at its terminating zero, which never equals a prefix letter.
bool StartsWithNoCase(const char* text, const char* prefix) {
  for (; *prefix != '\0'; ++text, ++prefix) {
    char a = *text, b = *prefix;
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

// The size check keeps the start pointer inside the string before comparing its last n bytes.
bool EndsWithNoCase(const std::string& text, const char* suffix) {
  size_t n = std::strlen(suffix);
  return text.size() >= n && StartsWithNoCase(text.c_str() + text.size() - n, suffix);
}

// For example, "earth_nav.dat" and "NAV.DAT.GZ" both match the "nav" kind; the stem is only a
// prefix, so any longer name with that start matches too.
bool NameOfKind(const std::string& name, int kind) {
  const char* rest = name.c_str();
  if (StartsWithNoCase(rest, "earth_")) rest += 6;
  return StartsWithNoCase(rest, kKindStems[kind]) &&
         (EndsWithNoCase(name, ".dat") || EndsWithNoCase(name, ".dat.gz"));
}

struct Listing {
  std::vector<std::string> names;
};

// Folder entries are dropped; every other name is kept in listing order.
bool CollectFile(void* ctx, const char* name, bool is_folder) {
  if (!is_folder) static_cast<Listing*>(ctx)->names.emplace_back(name);
  return true;
}

// A backslash is added only when the folder does not already end in a separator; an empty folder
// gives the bare name.
std::string JoinFolder(const char* folder, const std::string& name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  return path + name;
}

struct Progress {
  NavdataProgressFn fn;
  void* ctx;
  uint64_t done;   // bytes of the files before this one
  uint64_t total;  // bytes of all files
  // The percent last passed to fn, so a repeated value is not reported twice.
  int last;
};

// The percent runs over all files together: with 40 MB of earlier files done, 10 MB of this one
// read and 200 MB in all, it reports 25; it stays at 99 until the build returns.
void ReportProgress(void* ctx, uint64_t read, uint64_t) {
  Progress* p = static_cast<Progress*>(ctx);
  if (p->fn == nullptr || p->total == 0) return;
  uint64_t at = p->done + read;
  int percent = static_cast<int>(at * 100 / p->total);
  if (percent > 99) percent = 99;
  if (percent != p->last) {
    p->last = percent;
    p->fn(p->ctx, percent);
  }
}

// The cycle of the navaids, else of the intersections, else of the airports.
const char* CycleOf(const NavdataBuildReport& r) {
  // Only a file of a known version counts, so a cycle from a file that was not read is never used.
  for (int k : {kNavdataNavaids, kNavdataFixes, kNavdataAirports}) {
    if (r.files[k].version_known && r.files[k].cycle[0] != '\0') return r.files[k].cycle;
  }
  return "";
}

}  // namespace

NavdataBuildResult BuildNavdataDatabase(const char* root, const char* folder,
                                        NavdataBuildReport* report, NavdataProgressFn progress,
                                        void* progress_ctx) {
  // With no report given, the results go into a local copy; either way the report is reset before
  // any early return.
  NavdataBuildReport ignored;
  NavdataBuildReport& r = report != nullptr ? *report : ignored;
  r = NavdataBuildReport{};
  if (folder == nullptr || folder[0] == '\0') return kNavdataFolderMissing;
  plat::FileStamp stamp = plat::StatFile(folder);
  if (!stamp.exists || !stamp.is_folder) return kNavdataFolderMissing;
  Listing listing;
  if (!plat::ListFolder(JoinFolder(folder, "*").c_str(), CollectFile, &listing))
    return kNavdataFolderMissing;

  // The file of each kind, and the bytes to read.
  std::string paths_in[kNavdataFileKinds];
  // Of several matching names, the smallest by byte order wins; total adds the stated size of each
  // chosen file.
  uint64_t total = 0;
  for (int k = 0; k < kNavdataFileKinds; ++k) {
    const std::string* best = nullptr;
    for (const std::string& name : listing.names) {
      if (NameOfKind(name, k) && (best == nullptr || name < *best)) best = &name;
    }
    if (best == nullptr) continue;
    r.files[k].found = true;
    std::snprintf(r.names[k], sizeof r.names[k], "%s", best->c_str());
    paths_in[k] = JoinFolder(folder, *best);
    total += plat::StatFile(paths_in[k].c_str()).size;
  }

  // The root is checked only after the listing, so the report already names the files found when
  // this fails.
  if (root == nullptr || root[0] == '\0') return kNavdataWriteFailed;
  // Paths are taken from root only when none are set yet.
  if (CurrentDatabasePaths().files[0][0] == '\0' && !SetDatabasePaths(root))
    return kNavdataWriteFailed;
  const DatabasePaths& paths = CurrentDatabasePaths();
  plat::CreateFolder(paths.data_folder);
  r.variation_from_grid = LoadVariationGrid(root);

  DatabaseOutput files;
  SceneryOutput out;
  if (!OpenDatabaseOutput(paths, &files, &out)) return kNavdataWriteFailed;
  Progress prog{progress, progress_ctx, 0, total, -1};
  // Zero is reported once here, and last is set to match so ReportProgress does not send it again.
  if (progress != nullptr) progress(progress_ctx, 0);
  prog.last = 0;
  NavdataRead read{&out, &r.tally, r.variation_from_grid, ReportProgress, &prog};
  bool any = false;
  for (int k = 0; k < kNavdataFileKinds; ++k) {
    if (!r.files[k].found) continue;
    NavdataLines* lines = OpenNavdataLines(paths_in[k].c_str());
    // A file that cannot be opened is left with readable false and adds nothing.
    if (lines == nullptr) continue;
    r.files[k].readable = true;
    switch (k) {
      case kNavdataAirports: ReadAirportData(lines, read, &r.files[k]); break;
      case kNavdataNavaids: ReadNavaidData(lines, read, &r.files[k]); break;
      default: ReadFixData(lines, read, &r.files[k]); break;
    }
    // done moves on by the whole file size after each file, so the percent is right even when rows
    // stop before the file's end.
    prog.done += NavdataFileSize(lines);
    CloseNavdataLines(lines);
    ReportProgress(&prog, 0, 0);
    if (r.files[k].version_known) any = true;
  }
  // Output is kept only if at least one kind had a readable file of a known version; otherwise it
  // is abandoned.
  if (!any) {
    AbandonDatabaseOutput(&files);
    return kNavdataNoFiles;
  }
  if (!CommitDatabaseOutput(&files, paths, &out)) return kNavdataWriteFailed;
  WriteDatabaseSource(kSourceNavdata, CycleOf(r));
  return kNavdataBuilt;
}

bool NavdataFolderSetting(char* out, size_t cap) {
  // False both when the setting is missing and when it is an empty string.
  return ReadSettingText(kNavdataSection, kNavdataKey, out, cap) != 0 && out[0] != '\0';
}

bool NavdataFolderChosen(char* out, size_t cap) {
  // The default of 1 means a missing key chooses the folder.
  int32_t use = 1;
  if (ReadSetting(kNavdataSection, kNavdataUseKey, &use) && use == 0) return false;
  return NavdataFolderSetting(out, cap);
}

void ChooseNavdataFolder(bool use) { WriteSetting(kNavdataSection, kNavdataUseKey, use ? 1 : 0); }

namespace {

void ShowProgressLine(void*, int percent) { ShowBuildProgress(percent, 1); }

}  // namespace

bool BuildDatabaseFromNavdata(const char* root, const char* folder) {
  return BuildNavdataDatabase(root, folder, nullptr, ShowProgressLine, nullptr) == kNavdataBuilt;
}
