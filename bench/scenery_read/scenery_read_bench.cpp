// Reading every scenery file of the world-scale world: the time a database build spends in the
// readers, without the disk. Goal: well under a second for the whole world.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bgl_encode.h"
#include "builder/scenery_reader.h"
#include "world_generators.h"

namespace {

const std::vector<std::vector<uint8_t>>& WorldFiles() {
  static const std::vector<std::vector<uint8_t>> files = [] {
    std::vector<std::vector<uint8_t>> out;
    for (const SceneryFileDesc& f : BenchWorld().files) out.push_back(EncodeSceneryFile(f));
    return out;
  }();
  return files;
}

void BM_ReadWorldScenery(benchmark::State& state) {
  const auto& files = WorldFiles();
  size_t bytes = 0;
  for (const auto& f : files) bytes += f.size();
  for (auto _ : state) {
    std::string text[kDatabaseFileCount];
    SceneryOutput out{};
    for (int i = 0; i < kDatabaseFileCount; ++i) out.files[i] = StringSink(&text[i]);
    for (const auto& f : files) ReadSceneryFile(f.data(), f.size(), &out);
    benchmark::DoNotOptimize(out.counts);
    state.counters["airports"] = out.counts[kAirportFile];
    state.counters["intersections"] = out.counts[kIntersectionFile];
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ReadWorldScenery)->Unit(benchmark::kMillisecond);

}  // namespace
