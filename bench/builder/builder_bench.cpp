// The database build on the scenery writer's world-scale benchmark world (25 000 airports,
// 4 000 VORs, 6 000 NDBs, 120 000 intersections and markers, 10 000 supplemental waypoints in
// 2 500 scenery files over 50 areas), written once into a temporary folder.
//
// BM_ReadWriteFloor reads every scenery file the build reads, whole, and writes as many bytes
// into five files as the build writes: the floor any build pays. BM_BuildDatabase is the whole
// build (library list, listings, the 513 test, the record readers, the database lines, the
// trailers, the progress line) with the progress pause set to 0: the build's own work; its
// counter floor_ratio is its time over the floor's, measured in the same run, and cpu_floor_ratio
// the same by the processor time the process used (steadier on a shared machine).
// BM_BuildDatabaseWithPause is the same build as shipped, pausing a millisecond per area after
// each progress step so that the screen gets painted (50 areas here).
//
// Both build benchmarks check that the five files are byte for byte those of the printf-formatted
// build (sizes and FNV-1a hashes recorded from it) and fail with an error otherwise.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "builder/build_progress.h"
#include "builder/scenery_scan.h"
#include "display/screen_buffer.h"
#include "navdb/database_files.h"
#include "world_files.h"
#include "world_generators.h"

namespace {

namespace fs = std::filesystem;

const std::string& WorldRoot() {
  static const std::string root = [] {
    fs::path folder = fs::temp_directory_path() / "orv_builder_bench";
    std::error_code ec;
    fs::remove_all(folder, ec);
    std::string error;
    if (!WriteSceneryWorld(BenchWorld(), folder.string(), &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::abort();
    }
    CreateScreenLock();
    return folder.string() + "/";
  }();
  return root;
}

// The scenery files of the world's areas (every *.BGL below a "Scenery" folder).
std::vector<fs::path> SceneryFiles() {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(WorldRoot())) {
    std::string ext = e.path().extension().string();
    if (e.is_regular_file() && (ext == ".BGL" || ext == ".bgl") &&
        e.path().parent_path().filename() == "Scenery") {
      files.push_back(e.path());
    }
  }
  return files;
}

uintmax_t OutputBytes() {
  uintmax_t total = 0;
  for (const char* name : kDatabaseFileNames) {
    total += fs::file_size(fs::path(WorldRoot()) / kDatabaseFolderName / name);
  }
  return total;
}

double g_floor_seconds = 0;
double g_floor_cpu_seconds = 0;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

void BM_ReadWriteFloor(benchmark::State& state) {
  SetDatabasePaths(WorldRoot().c_str());
  SetProgressPause(0);
  BuildDatabase(WorldRoot().c_str());  // once, for the size of its output
  SetProgressPause(kProgressPauseMs);
  std::vector<fs::path> files = SceneryFiles();
  const uintmax_t out_bytes = OutputBytes();
  std::vector<char> buffer;
  std::vector<char> line(64 * 1024, 'x');
  double total = 0, total_cpu = 0;
  int runs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    const double cpu_start = CpuSeconds();
    uintmax_t read = 0;
    for (const fs::path& p : files) {
      std::FILE* f = std::fopen(p.c_str(), "rb");
      if (f == nullptr) continue;
      std::fseek(f, 0, SEEK_END);
      long size = std::ftell(f);
      std::fseek(f, 0, SEEK_SET);
      buffer.resize(static_cast<size_t>(size));
      read += std::fread(buffer.data(), 1, buffer.size(), f);
      std::fclose(f);
    }
    uintmax_t left = out_bytes;
    for (int k = 0; k < kDatabaseFileCount; ++k) {
      std::string path = WorldRoot() + "floor" + std::to_string(k) + ".txt";
      std::FILE* f = std::fopen(path.c_str(), "wb");
      uintmax_t share = k + 1 == kDatabaseFileCount ? left : out_bytes / kDatabaseFileCount;
      left -= share;
      while (share > 0) {
        size_t n = share < line.size() ? static_cast<size_t>(share) : line.size();
        std::fwrite(line.data(), 1, n, f);
        share -= n;
      }
      std::fclose(f);
    }
    benchmark::DoNotOptimize(read);
    total_cpu += CpuSeconds() - cpu_start;
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++runs;
  }
  g_floor_seconds = runs ? total / runs : 0;
  g_floor_cpu_seconds = runs ? total_cpu / runs : 0;
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["out_MB"] = static_cast<double>(out_bytes) / 1e6;
}
BENCHMARK(BM_ReadWriteFloor)->Unit(benchmark::kMillisecond);

// The world's five files as the printf-formatted build wrote them.
struct RecordedFile {
  const char* name;
  uintmax_t size;
  uint64_t fnv;
};
constexpr RecordedFile kRecorded[] = {
    {"QXD_NDB.DAT", 685428, 0x9e8b0951fc10332dull},
    {"QXD_VOR.DAT", 601911, 0x434a6b47fb7c7c30ull},
    {"QXD_APT.DAT", 17209749, 0x007a4a6f6f5dd616ull},
    {"QXD_WPT.DAT", 12712728, 0xccd69336492d6d61ull},
    {"QXD_SUP.DAT", 931428, 0xe2746ca270e595b8ull},
};

// The first file that differs from the recorded build, or nullptr.
const char* DifferentFile() {
  std::vector<char> bytes;
  for (const RecordedFile& f : kRecorded) {
    std::ifstream in(fs::path(WorldRoot()) / kDatabaseFolderName / f.name, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : bytes) {
      h ^= static_cast<unsigned char>(c);
      h *= 0x100000001b3ull;
    }
    if (bytes.size() != f.size || h != f.fnv) return f.name;
  }
  return nullptr;
}

void RunBuild(benchmark::State& state, uint32_t pause_ms) {
  SetDatabasePaths(WorldRoot().c_str());
  uint32_t shipped_pause = ProgressPause();
  SetProgressPause(pause_ms);
  double total = 0, total_cpu = 0;
  int runs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    const double cpu_start = CpuSeconds();
    if (!BuildDatabase(WorldRoot().c_str())) state.SkipWithError("build failed");
    total_cpu += CpuSeconds() - cpu_start;
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++runs;
  }
  SetProgressPause(shipped_pause);
  if (const char* differs = DifferentFile()) {
    static std::string message;
    message = std::string(differs) + " differs from the printf-formatted build";
    state.SkipWithError(message.c_str());
  }
  state.counters["floor_ratio"] =
      runs && g_floor_seconds > 0 ? (total / runs) / g_floor_seconds : 0;
  state.counters["cpu_floor_ratio"] =
      runs && g_floor_cpu_seconds > 0 ? (total_cpu / runs) / g_floor_cpu_seconds : 0;
  state.SetLabel("progress pause " + std::to_string(pause_ms) + " ms per area");
}

void BM_BuildDatabase(benchmark::State& state) { RunBuild(state, 0); }
BENCHMARK(BM_BuildDatabase)->Unit(benchmark::kMillisecond);

void BM_BuildDatabaseWithPause(benchmark::State& state) { RunBuild(state, kProgressPauseMs); }
BENCHMARK(BM_BuildDatabaseWithPause)->Unit(benchmark::kMillisecond);

}  // namespace
