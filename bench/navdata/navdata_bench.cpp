// BM_BuildFromNavdata: the whole build from the real 2013 cycle (nav.dat and fix.dat of the whole
// world, apt.dat of 1 351 airports, all gzip-compressed) into the five database files of a
// temporary simulator folder, without a progress display. Its counters: the records written and
// the peak resident memory of the process (kB) after the runs. The goal is under 3 s a build and
// under 200 MB at the peak. Skipped with an error when the cycle is not beside the checkout.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "builder/navdata_build.h"
#include "navdb/database_files.h"

namespace {

namespace fs = std::filesystem;

// Peak resident set of this process in kB (Linux), 0 when unknown.
long PeakResidentKb() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atol(line + 6);
  }
  std::fclose(f);
  return kb;
}

void BM_BuildFromNavdata(benchmark::State& state) {
  if (!fs::exists(fs::path(ORV_NAVDATA_CYCLE_DIR) / "nav.dat.gz")) {
    state.SkipWithError("no navigation data cycle beside the checkout");
    return;
  }
  fs::path sim = fs::temp_directory_path() / "orv_navdata_bench";
  fs::remove_all(sim);
  fs::create_directories(sim);
  std::string root = sim.string() + "/";
  SetDatabasePaths(root.c_str());
  NavdataBuildReport report;
  for (auto _ : state) {
    if (BuildNavdataDatabase(root.c_str(), ORV_NAVDATA_CYCLE_DIR, &report, nullptr, nullptr) !=
        kNavdataBuilt) {
      state.SkipWithError("build failed");
      break;
    }
  }
  const NavdataTally& t = report.tally;
  state.counters["records"] = t.airports + t.vors + t.ndbs + t.intersections;
  state.counters["peak_kB"] = static_cast<double>(PeakResidentKb());
  fs::remove_all(sim);
}
BENCHMARK(BM_BuildFromNavdata)->Unit(benchmark::kMillisecond);

}  // namespace
