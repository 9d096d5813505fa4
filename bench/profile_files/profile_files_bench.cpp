// Power-up reading of users.dat (all 250 slots occupied) and of a full joystick configuration,
// each file read once into a table; and the joystick save, built whole and put in place with
// one replacement. Files in a fresh temporary folder, removed at the end.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "config_file.h"
#include "navdb/database.h"
#include "navdb/database_files.h"
#include "navdb/user_waypoints.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path path = fs::temp_directory_path() / ("profile_files_bench_" + std::to_string(::getpid()));
  Folder() { fs::create_directories(path / "QXD_ORVANT"); }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};
Folder& TheFolder() {
  static Folder folder;
  return folder;
}

void BM_LoadFullUsersFile(benchmark::State& state) {
  const fs::path root = TheFolder().path;
  {
    std::ofstream f(root / "QXD_ORVANT" / "users.dat", std::ios::binary);
    f << "[User Points]\r\n";
    for (int k = 0; k < kUserSlots; ++k) {
      char line[160];
      std::snprintf(line, sizeof line, "Point.%d=Lat=[%f] Lon=[%f] ICAO_ID=[U%03d] USRTYPE=[4]\r\n",
                    k, 40.0 + k * 0.01, -70.0 - k * 0.01, k);
      f << line;
    }
  }
  SetDatabasePaths((root.string() + "/").c_str());
  for (auto _ : state) {
    LoadUserWaypoints();
    benchmark::DoNotOptimize(UserTotal());
  }
  if (UserTotal() != kUserSlots) state.SkipWithError("not every slot loaded");
}
BENCHMARK(BM_LoadFullUsersFile)->Unit(benchmark::kMillisecond);

void BM_LoadFullJoystickFile(benchmark::State& state) {
  const std::string file = (TheFolder().path / "PadIO_BENCH.cfg").string();
  padio::PadTables saved;
  for (int n = 1; n <= padio::kChannelCount; ++n) saved.channels[n].sensitivity = 1.25;
  if (!padio::SaveConfig(saved, file.c_str())) state.SkipWithError("not saved");
  padio::PadTables t;
  for (auto _ : state) benchmark::DoNotOptimize(padio::LoadConfig(&t, file.c_str()));
}
BENCHMARK(BM_LoadFullJoystickFile)->Unit(benchmark::kMillisecond);

void BM_SaveJoystickFile(benchmark::State& state) {
  const std::string file = (TheFolder().path / "PadIO_SAVE.cfg").string();
  padio::PadTables t;
  for (auto _ : state) benchmark::DoNotOptimize(padio::SaveConfig(t, file.c_str()));
}
BENCHMARK(BM_SaveJoystickFile)->Unit(benchmark::kMillisecond);

}  // namespace
