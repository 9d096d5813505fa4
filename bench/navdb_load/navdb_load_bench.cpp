// Loading the navigation database from its files, on the world-scale set of tools/worldgen
// (25 000 airports, 4 000 VORs, 6 000 NDBs, 120 000 intersections, 10 000 supplementals, seed
// 20240611) written once into a temporary folder.
//
// BM_SplitLinesFloor reads the same five files, as the load reads them, and only splits them into
// lines: the floor that any loader pays. BM_LoadDatabase is the whole load (records, runway geometry, sorting, user
// table, indexes, variation grid); its counter floor_ratio is its time over the floor's,
// measured in the same run, by the clock (floor_ratio) and by the processor time the process
// used (cpu_floor_ratio: steadier on a shared machine, where other work stretches the clock's
// figures). Memory: peak_rss_MB is the process's peak resident size, db_MB the
// bytes of the loaded records with their runway and COM arrays. BM_MemoryAfterLoad loads once
// and reports what the load keeps beside its floor, the size of the database files (files_MB):
// heap_MB, the C heap in use after the load less before it (records, runway and COM arrays,
// indexes), and rss_MB, the resident size after the load less before it; heap_ratio and
// rss_ratio are those over the files.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "navdb/database.h"
#include "navdb/database_files.h"
#include "navdb/database_loader.h"
#include "navdb/index_build.h"
#include "navdb/user_waypoints.h"
#include "navdb/text_lines.h"
#include "platform/platform.h"
#include "world_data.h"

namespace {

// The floor reads into one buffer that stays resident from run to run, so the loads are measured
// the same way: the C heap keeps what a load frees (no trimming, no separate mappings for large
// blocks) and the next load finds it resident. Otherwise whether a load pays the kernel for
// fresh pages depends on where the allocator happened to put the last block, which changes with
// every change of the order of allocations.
const bool g_heap_kept = [] {
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  return true;
}();

// The simulator root of the generated world, with its trailing separator.
const std::string& WorldRoot() {
  static const std::string root = [] {
    std::string folder = (std::filesystem::temp_directory_path() / "navdb_load_bench").string();
    std::string error;
    if (!WriteWorld(folder, 20240611, 1.0, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::abort();
    }
    return folder + "/";
  }();
  return root;
}

size_t SplitAllFiles() {
  SetDatabasePaths(WorldRoot().c_str());
  size_t lines = 0;
  FileBytes bytes;  // read as the load reads them: one buffer, not cleared first
  for (int k = 0; k < kDatabaseFileCount; ++k) {
    if (!ReadWholeFile(CurrentDatabasePaths().files[k], &bytes)) std::abort();
    LineCursor cursor = LinesOf(bytes.data.get(), bytes.size);
    std::string_view line;
    while (NextLine(&cursor, &line)) {
      benchmark::DoNotOptimize(line.data());
      ++lines;
    }
  }
  return lines;
}

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

double SecondsOf(void (*fn)(), double* cpu_seconds) {
  auto start = std::chrono::steady_clock::now();
  const double cpu_start = CpuSeconds();
  fn();
  *cpu_seconds += CpuSeconds() - cpu_start;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

double DatabaseMb() {
  double bytes = g_nav_db.ndb_count * sizeof(NdbRecord) + g_nav_db.vor_count * sizeof(VorRecord) +
                 g_nav_db.airport_count * sizeof(AirportRecord) +
                 (g_nav_db.intersection_count + g_nav_db.sup_count + kUserSlots) *
                     sizeof(PointRecord);
  for (int32_t i = 0; i < g_nav_db.airport_count; ++i) {
    bytes += g_nav_db.airports[i].runway_count * sizeof(RunwayRecord) +
             g_nav_db.airports[i].com_count * sizeof(ComRecord);
  }
  return bytes / (1024.0 * 1024.0);
}

void BM_SplitLinesFloor(benchmark::State& state) {
  WorldRoot();
  size_t lines = 0;
  for (auto _ : state) lines = SplitAllFiles();
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_SplitLinesFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LoadDatabase(benchmark::State& state) {
  const std::string& root = WorldRoot();
  double total = 0, total_cpu = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    const double cpu_start = CpuSeconds();
    if (!LoadDatabase(root.c_str())) state.SkipWithError("LoadDatabase failed");
    total_cpu += CpuSeconds() - cpu_start;
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++runs;
    state.PauseTiming();
    if (state.iterations() == 0 || runs == 1) {
      state.counters["records"] = g_nav_db.ndb_count + g_nav_db.vor_count +
                                  g_nav_db.airport_count + g_nav_db.intersection_count +
                                  g_nav_db.sup_count;
      state.counters["db_MB"] = DatabaseMb();
    }
    UnloadDatabase();
    state.ResumeTiming();
  }
  // The floor, measured now in the same process, five times.
  double floor = 0, floor_cpu = 0;
  for (int i = 0; i < 5; ++i) floor += SecondsOf([] { SplitAllFiles(); }, &floor_cpu);
  floor /= 5;
  floor_cpu /= 5;
  state.counters["floor_ratio"] = runs ? (total / runs) / floor : 0;
  state.counters["cpu_floor_ratio"] = runs && floor_cpu > 0 ? (total_cpu / runs) / floor_cpu : 0;
  state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The load taken apart: the processor time of each file's records (read from bytes already in
// memory) and of the index build, in milliseconds per load, so that a change shows where it
// gains. The files are read once, before the timed loads; the indexes are built as the load
// builds them (the arrays just sorted).
void BM_LoadPhases(benchmark::State& state) {
  SetDatabasePaths(WorldRoot().c_str());
  std::vector<FileBytes> files(kDatabaseFileCount);
  for (int k = 0; k < kDatabaseFileCount; ++k) {
    if (!ReadWholeFile(CurrentDatabasePaths().files[k], &files[k])) std::abort();
  }
  static const char* const kNames[kWaypointKindCount] = {"ndb_ms", "vor_ms", "airport_ms",
                                                         "intersection_ms", "supplemental_ms"};
  double records_cpu[kWaypointKindCount] = {}, index_cpu = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    RecordPlaces places;
    for (int k = 0; k < kWaypointKindCount; ++k) {
      const double start = CpuSeconds();
      if (LoadRecordsFromBytes(static_cast<WaypointKind>(k), files[k].data.get(), files[k].size,
                               &places) < 0) {
        state.SkipWithError("records not loaded");
      }
      records_cpu[k] += CpuSeconds() - start;
    }
    LoadUserWaypoints();
    const double start = CpuSeconds();
    if (!BuildIndexes(kArraysSorted, &places)) state.SkipWithError("indexes not built");
    index_cpu += CpuSeconds() - start;
    ++runs;
    state.PauseTiming();
    UnloadDatabase();
    state.ResumeTiming();
  }
  if (runs == 0) return;
  for (int k = 0; k < kWaypointKindCount; ++k) state.counters[kNames[k]] = records_cpu[k] * 1e3 / runs;
  state.counters["index_ms"] = index_cpu * 1e3 / runs;
}
BENCHMARK(BM_LoadPhases)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The resident size now (not the peak), from the kernel's account of the process.
double ResidentMb() {
  double kb = 0;
  if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
      if (std::sscanf(line, "VmRSS: %lf", &kb) == 1) break;
    }
    std::fclose(f);
  }
  return kb / 1024.0;
}

double HeapInUseMb() {
  struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double DatabaseFilesMb() {
  SetDatabasePaths(WorldRoot().c_str());
  double bytes = 0;
  for (int k = 0; k < kDatabaseFileCount; ++k) {
    if (std::FILE* f = plat::OpenFile(CurrentDatabasePaths().files[k], "rb")) {
      std::fseek(f, 0, SEEK_END);
      bytes += static_cast<double>(std::ftell(f));
      std::fclose(f);
    }
  }
  return bytes / (1024.0 * 1024.0);
}

void BM_MemoryAfterLoad(benchmark::State& state) {
  const std::string& root = WorldRoot();
  for (auto _ : state) {
    state.PauseTiming();
    UnloadDatabase();
    malloc_trim(0);
    const double heap_before = HeapInUseMb(), rss_before = ResidentMb();
    state.ResumeTiming();
    if (!LoadDatabase(root.c_str())) state.SkipWithError("LoadDatabase failed");
    state.PauseTiming();
    const double files = DatabaseFilesMb();
    const double heap = HeapInUseMb() - heap_before, rss = ResidentMb() - rss_before;
    state.counters["files_MB"] = files;
    state.counters["heap_MB"] = heap;
    state.counters["rss_MB"] = rss;
    state.counters["heap_ratio"] = files > 0 ? heap / files : 0;
    state.counters["rss_ratio"] = files > 0 ? rss / files : 0;
    UnloadDatabase();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MemoryAfterLoad)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
