// Ident lookup, completion lookup and nearest search on a world-scale database (~165 000
// records) generated in memory with a fixed seed.
//
// The completion lookup's worst cases are a first character that no ident extends ("X": every
// extension up to five characters is absent) and one that many extend ("A"); each is measured
// beside the literal odometer that tries every extension.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "navdb/completion.h"
#include "navdb/database.h"
#include "navdb/find.h"
#include "navdb/nearest.h"
#include "odometer_reference.h"
#include "synthetic_db.h"

namespace {

void EnsureWorld() {
  static bool built = synthetic::Build(20240611);
  if (!built) std::abort();
}

void BM_FindByIdentExact(benchmark::State& state) {
  EnsureWorld();
  std::vector<std::string> idents;
  for (int i = 0; i < 1024; ++i) {
    idents.push_back(g_nav_db.intersections[(i * 7919) % g_nav_db.intersection_count].ident);
  }
  size_t i = 0;
  for (auto _ : state) {
    int32_t count = 0;
    benchmark::DoNotOptimize(FindByIdent(kIntersection, idents[i++ & 1023].c_str(), &count));
  }
}
BENCHMARK(BM_FindByIdentExact);

// A typed text with no exact ident: the scan from the first record in ident order.
void BM_FindByIdentPrefix(benchmark::State& state, WaypointKind kind, const char* text) {
  EnsureWorld();
  for (auto _ : state) {
    int32_t count = 0;
    benchmark::DoNotOptimize(FindByIdent(kind, text, &count));
  }
}
BENCHMARK_CAPTURE(BM_FindByIdentPrefix, int_early, kIntersection, "B");
BENCHMARK_CAPTURE(BM_FindByIdentPrefix, int_late, kIntersection, "W");
BENCHMARK_CAPTURE(BM_FindByIdentPrefix, int_none, kIntersection, "XQ");

void BM_CompleteIdent(benchmark::State& state, const char* text) {
  EnsureWorld();
  for (auto _ : state) {
    int32_t count = 0;
    benchmark::DoNotOptimize(CompleteIdent(text, &count, nullptr));
  }
}
BENCHMARK_CAPTURE(BM_CompleteIdent, none_extends_X, "X");
BENCHMARK_CAPTURE(BM_CompleteIdent, many_extend_A, "A");
BENCHMARK_CAPTURE(BM_CompleteIdent, none_extends_X9, "X9");
BENCHMARK_CAPTURE(BM_CompleteIdent, deep_QZQ, "QZQ");

void BM_CompleteOdometer(benchmark::State& state, const char* text) {
  EnsureWorld();
  for (auto _ : state) {
    PackedKey key = 0;
    benchmark::DoNotOptimize(odometer::Complete(text, &key));
  }
}
BENCHMARK_CAPTURE(BM_CompleteOdometer, none_extends_X, "X")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompleteOdometer, many_extend_A, "A");
BENCHMARK_CAPTURE(BM_CompleteOdometer, none_extends_X9, "X9")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CompleteOdometer, deep_QZQ, "QZQ")->Unit(benchmark::kMicrosecond);

void BM_RefreshNearest(benchmark::State& state, double lat, double lon) {
  EnsureWorld();
  for (auto _ : state) {
    ResetNearestThrottle();
    RefreshNearest(lat, lon, 0.0);
    benchmark::DoNotOptimize(g_nav_db.nearest_airport.count);
  }
  state.counters["airports"] = g_nav_db.nearest_airport.count;
}
BENCHMARK_CAPTURE(BM_RefreshNearest, dense_central_europe, 50.0, 10.0);
BENCHMARK_CAPTURE(BM_RefreshNearest, empty_south_pacific, -75.0, -120.0);

}  // namespace
