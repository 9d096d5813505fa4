// The moving map's costs: one model update over the world-scale database (~165 000 records,
// generated in memory with a fixed seed) with a 30-leg route and every symbol filter on, at
// ranges 1000 and 10; and one frame of the combined map (the layout, the text column and the
// map) painted at four times the natural size (796 x 372) on the cairo canvas.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "display/map_model.h"
#include "display/overlays.h"
#include "display/render_objects.h"
#include "display/render_state.h"
#include "display/screen_buffer.h"
#include "navdb/database.h"
#include "navdb/nearest.h"
#include "pages/nav/nav5_page.h"
#include "platform/platform.h"
#include "synthetic_db.h"

namespace {

constexpr double kLat = 50.0, kLon = 10.0;  // dense central Europe

void EnsureWorld() {
  static bool built = synthetic::Build(20240611);
  if (!built) std::abort();
}

// The aircraft, the nearest stations and a 30-leg route through the intersections around it.
MapInputs Scene() {
  EnsureWorld();
  ResetNearestThrottle();
  RefreshNearest(kLat, kLon, 0.0);
  AircraftSnapshot a{};
  a.latitude_raw = kLat / kSimLatToDeg;
  a.longitude_raw = kLon / kSimLonToDeg;
  a.velocity_north = 300;
  a.heading_mag = 0;
  MapInputs in;
  GatherMapInputs(a, &in);
  for (int i = 0; i < in.candidate_count; ++i) in.candidates[i].vor_type = kVorClassHigh;
  int found = 0;
  for (int32_t i = 0; i < g_nav_db.intersection_count && found < kMapMaxRoutePoints; ++i) {
    const PointRecord& p = g_nav_db.intersections[i];
    if (std::abs(p.lat - kLat) > 6 || std::abs(p.lon - kLon) > 9) continue;
    MapRoutePoint& r = in.points[found++];
    r.lat = p.lat;
    r.lon = p.lon;
    std::memcpy(r.ident, p.ident, kIdentSize);
    r.record = &p;
  }
  in.point_count = found;
  in.leg_active = 1;
  in.active_index = found / 2;
  in.active = in.points[found / 2];
  return in;
}

void BM_MapModelUpdate(benchmark::State& state) {
  static const MapInputs in = Scene();
  MapState s;
  s.range = static_cast<double>(state.range(0));
  s.vor_filter = kVorTlh;
  s.ndb_symbols = s.airport_symbols = 1;
  static MapPicture p;
  for (auto _ : state) {
    BuildMap(s, in, true, &p);
    benchmark::DoNotOptimize(p.leg_count);
  }
  state.counters["legs"] = p.leg_count;
  state.counters["symbols"] = p.symbol_count;
}
BENCHMARK(BM_MapModelUpdate)->Arg(1000)->Arg(10);

void BM_CombinedMapFrame4x(benchmark::State& state) {
  static const MapInputs in = Scene();
  constexpr int kW = 796, kH = 372;
  void* dc = plat::CreateSurface(kW, kH);
  RenderState& r = Render();
  r = RenderState{};
  r.width = kW;
  r.height = kH;
  ComputeCellSizes(&r, kW, kH);
  EnsureFonts(&r, kW, kH);
  EnsurePensAndBrushes(&r, kDefaultTextColour, kDefaultBackgroundColour);
  r.canvas = plat::CanvasFromDC(dc);
  plat::SelectFont(r.canvas, r.main_font);
  r.origin_x = 7;
  r.origin_y = 4;
  static MapView v;
  v.state.range = 240;
  v.state.vor_filter = kVorTlh;
  v.state.ndb_symbols = v.state.airport_symbols = 1;
  v.state.right_menu = 1;
  BuildMap(v.state, in, true, &v.picture);
  FillBlank(&r.paint);
  for (int i = 0; i < kScreenCells; ++i) r.paint.cells[i].character = static_cast<uint8_t>('A' + i % 26);
  for (auto _ : state) {
    plat::FillRect(r.canvas, 0, 0, kW, kH, r.background_brush);
    PaintCombinedMapLayoutOf(v);
  }
  state.counters["legs"] = v.picture.leg_count;
  state.counters["symbols"] = v.picture.symbol_count;
  plat::ReleaseCanvas(r.canvas);
  r.canvas = nullptr;
  ReleaseDrawingObjects(&r);
  plat::DestroySurface(dc);
}
BENCHMARK(BM_CombinedMapFrame4x);

}  // namespace
