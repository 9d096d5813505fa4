// orvant-navdata --from DIR --to SIMFOLDER
//
// Builds the navigator's database files into SIMFOLDER's database folder from the navigation data
// files in DIR (apt.dat, nav.dat, fix.dat, each plain or gzip-compressed), as the navigator does
// when its settings name a navigation data folder. Shows a progress bar on the standard error
// while it reads, then a summary on the standard output: records per kind, lines skipped per
// reason, the files read with their versions and cycles. The variation grid is read from
// SIMFOLDER's scenery when it is there.
//
// Exit status: 0 built; 2 wrong arguments; 3 DIR missing or not a folder; 4 no readable file of a
// known version in DIR; 5 SIMFOLDER missing or the database files cannot be written (the old
// files are kept).
#include <cstdio>
#include <cstring>
#include <string>

#include "builder/navdata_build.h"
#include "platform/platform.h"

namespace {

enum ExitCode : int {
  kExitBuilt = 0,
  kExitUsage = 2,
  kExitNoFolder = 3,
  kExitNoData = 4,
  kExitCannotWrite = 5,
};

constexpr int kBarWidth = 40;

void ShowBar(void*, int percent) {
  char bar[kBarWidth + 1];
  int filled = percent * kBarWidth / 100;
  for (int i = 0; i < kBarWidth; ++i) bar[i] = i < filled ? '#' : '.';
  bar[kBarWidth] = '\0';
  std::fprintf(stderr, "\r[%s] %3d%%", bar, percent);
  std::fflush(stderr);
}

void Usage() {
  std::fprintf(stderr,
               "usage: orvant-navdata --from DIR --to SIMFOLDER\n"
               "  DIR        folder holding apt.dat, nav.dat and fix.dat (each may be .gz)\n"
               "  SIMFOLDER  the simulator's folder; the database goes to its QXD_ORVANT folder\n");
}

const char* const kKindNames[kNavdataFileKinds] = {"airports", "navaids", "intersections"};

void PrintSummary(const NavdataBuildReport& r) {
  for (int k = 0; k < kNavdataFileKinds; ++k) {
    const NavdataFileReport& f = r.files[k];
    if (!f.found) {
      std::printf("%-14s no file\n", kKindNames[k]);
    } else if (!f.readable) {
      std::printf("%-14s %s: cannot be read\n", kKindNames[k], r.names[k]);
    } else if (!f.version_known) {
      std::printf("%-14s %s: unknown version %d, not read\n", kKindNames[k], r.names[k],
                  f.version);
    } else {
      std::printf("%-14s %s: version %d, cycle %s, %u lines%s\n", kKindNames[k], r.names[k],
                  f.version, f.cycle[0] ? f.cycle : "-", f.lines,
                  f.damaged ? ", DAMAGED: read up to the damage" : "");
    }
  }
  const NavdataTally& t = r.tally;
  std::printf("records: %u airports (%u runways, %u frequencies), %u VORs, %u NDBs, "
              "%u intersections\n",
              t.airports, t.runways, t.coms, t.vors, t.ndbs, t.intersections);
  std::printf("skipped lines:");
  bool any = false;
  for (int s = 0; s < kSkipReasonCount; ++s) {
    if (t.skipped[s] == 0) continue;
    std::printf("%s %u %s", any ? "," : "", t.skipped[s], NavdataSkipName(s));
    any = true;
  }
  std::printf("%s\n", any ? "" : " none");
  std::printf("variation: %s\n", r.variation_from_grid ? "from the simulator's variation grid"
                                                       : "from the navaid files (no grid found)");
}

}  // namespace

int main(int argc, char** argv) {
  const char* from = nullptr;
  const char* to = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--from") == 0 && i + 1 < argc) {
      from = argv[++i];
    } else if (std::strcmp(argv[i], "--to") == 0 && i + 1 < argc) {
      to = argv[++i];
    } else {
      Usage();
      return kExitUsage;
    }
  }
  if (from == nullptr || to == nullptr) {
    Usage();
    return kExitUsage;
  }
  plat::FileStamp sim = plat::StatFile(to);
  if (!sim.exists || !sim.is_folder) {
    std::fprintf(stderr, "orvant-navdata: %s is not a folder\n", to);
    return kExitCannotWrite;
  }
  std::string root(to);
  if (root.back() != '\\' && root.back() != '/') root += '\\';

  NavdataBuildReport report;
  NavdataBuildResult result = BuildNavdataDatabase(root.c_str(), from, &report, ShowBar, nullptr);
  if (result == kNavdataBuilt) ShowBar(nullptr, 100);
  std::fprintf(stderr, "\n");
  switch (result) {
    case kNavdataFolderMissing:
      std::fprintf(stderr, "orvant-navdata: %s is missing or not a readable folder\n", from);
      return kExitNoFolder;
    case kNavdataNoFiles:
      PrintSummary(report);
      std::fprintf(stderr, "orvant-navdata: no readable apt, nav or fix file of a known version "
                           "in %s; nothing written\n", from);
      return kExitNoData;
    case kNavdataWriteFailed:
      std::fprintf(stderr, "orvant-navdata: the database files in %s cannot be written; the "
                           "old files are kept\n", to);
      return kExitCannotWrite;
    case kNavdataBuilt:
      break;
  }
  PrintSummary(report);
  return kExitBuilt;
}
