// The map, deviation and runway diagram geometry (no text: fonts differ between the canvases)
// drawn at four times size into a PPM file, so that the posix (cairo) and the Windows (GDI)
// canvases can be compared; and the comparison itself.
//   map_geometry_picture draw OUT.ppm
//   map_geometry_picture compare A.ppm B.ppm    (exit 0 when within the tolerance)
// A pixel matches when the other picture has the same colour within one pixel of it (the
// canvases may place an arc's outline a pixel apart); at most 1% of the drawn pixels of either
// picture may be without a match.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "display/map_model.h"
#include "display/overlay_inputs.h"
#include "display/overlays.h"
#include "display/render_objects.h"
#include "display/render_state.h"
#include "display/screen_buffer.h"
#include "platform/platform.h"

namespace {

constexpr int kW = 796, kH = 372;

struct Image {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

MapSegment Segment(double x1, double y1, double x2, double y2, int arrow, int mark) {
  MapSegment s{};
  s.x1 = x1;
  s.y1 = y1;
  s.x2 = x2;
  s.y2 = y2;
  s.arrow = arrow;
  s.end_mark = mark;
  return s;
}

void DrawScene() {
  RenderState& r = Render();
  const int ox = 7, oy = 4;
  r.origin_x = ox;
  r.origin_y = oy;
  MapView v;
  v.picture.range = 20;
  v.picture.orientation = kMapTrackUp;
  v.picture.leg_count = 4;
  v.picture.legs[0] = Segment(-6, -4, -2, 3, 0, 1);
  v.picture.legs[1] = Segment(-2, 3, 1, 12, 1, 2);
  v.picture.legs[2] = Segment(1, 12, 7, 9, 0, 3);
  v.picture.legs[3] = Segment(7, 9, 20, -20, 0, 0);
  v.picture.symbol_count = 3;
  v.picture.symbols[0] = MapSymbol{3, 2, "", kSymbolVor};
  v.picture.symbols[1] = MapSymbol{-4, 7, "", kSymbolNdb};
  v.picture.symbols[2] = MapSymbol{4, -3, "", kSymbolAirport};
  DrawMapView(v, ox + 8 * r.cw, 15 * r.cw, oy, 4 * r.rh, 1);
  DeviationReading d;
  d.valid = 1;
  d.deviation = -1.2;
  d.full_scale = 5;
  DrawDeviationReading(d, ox, oy + 4 * r.rh, 1);
  RunwayRecord rw[2] = {};
  rw[0].x1 = -0.7;
  rw[0].y1 = -0.2;
  rw[0].x2 = 0.7;
  rw[0].y2 = 0.3;
  rw[1].x1 = -0.1;
  rw[1].y1 = 0.8;
  rw[1].x2 = 0.2;
  rw[1].y2 = -0.8;
  DrawRunwayDiagram(ox, 7 * r.cw, oy, 4 * r.rh, rw, 2, 2.0);
}

int Draw(const char* out) {
  void* dc = plat::CreateSurface(kW, kH);
  if (dc == nullptr) return 2;
  RenderState& r = Render();
  r.width = kW;
  r.height = kH;
  ComputeCellSizes(&r, kW, kH);
  EnsureFonts(&r, kW, kH);
  EnsurePensAndBrushes(&r, kDefaultTextColour, kDefaultBackgroundColour);
  r.canvas = plat::CanvasFromDC(dc);
  plat::FillRect(r.canvas, 0, 0, kW, kH, r.background_brush);
  DrawScene();
  plat::ReleaseCanvas(r.canvas);
  r.canvas = nullptr;
  int w = 0, h = 0, stride = 0;
  const uint32_t* px = plat::SurfacePixels(dc, &w, &h, &stride);
  FILE* f = px != nullptr ? std::fopen(out, "wb") : nullptr;
  if (f == nullptr) return 2;
  std::fprintf(f, "P6\n%d %d\n255\n", w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t p = px[static_cast<size_t>(y) * stride + x];
      const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                    static_cast<unsigned char>(p >> 8), static_cast<unsigned char>(p)};
      std::fwrite(rgb, 1, 3, f);
    }
  std::fclose(f);
  ReleaseDrawingObjects(&r);
  plat::DestroySurface(dc);
  return 0;
}

bool Read(const char* path, Image* im) {
  FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return false;
  int maxval = 0;
  if (std::fscanf(f, "P6 %d %d %d", &im->w, &im->h, &maxval) != 3 || im->w <= 0 || im->h <= 0 ||
      im->w > 4096 || im->h > 4096) {
    std::fclose(f);
    return false;
  }
  std::fgetc(f);
  im->px.assign(static_cast<size_t>(im->w) * im->h, 0);
  for (uint32_t& p : im->px) {
    unsigned char rgb[3];
    if (std::fread(rgb, 1, 3, f) != 3) break;
    p = (uint32_t{rgb[0]} << 16) | (uint32_t{rgb[1]} << 8) | rgb[2];
  }
  std::fclose(f);
  return true;
}

// Drawn pixels of a without a pixel of the same colour within one pixel in b.
int Unmatched(const Image& a, const Image& b, uint32_t background, int* drawn) {
  int n = 0;
  *drawn = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      const uint32_t p = a.At(x, y);
      if (p == background) continue;
      ++*drawn;
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx) {
          const int u = x + dx, v = y + dy;
          found = u >= 0 && v >= 0 && u < b.w && v < b.h && b.At(u, v) == p;
        }
      if (!found) ++n;
    }
  return n;
}

int Compare(const char* pa, const char* pb) {
  Image a, b;
  if (!Read(pa, &a) || !Read(pb, &b) || a.w != b.w || a.h != b.h) {
    std::printf("cannot read two pictures of one size\n");
    return 1;
  }
  const uint32_t background = a.At(0, 0);
  int drawn_a = 0, drawn_b = 0;
  const int ua = Unmatched(a, b, background, &drawn_a);
  const int ub = Unmatched(b, a, background, &drawn_b);
  std::printf("drawn %d / %d pixels, unmatched %d / %d\n", drawn_a, drawn_b, ua, ub);
  const bool ok = drawn_a > 0 && ua * 100 <= drawn_a && ub * 100 <= drawn_b;
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "draw") == 0) return Draw(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "compare") == 0) return Compare(argv[2], argv[3]);
  std::printf("usage: map_geometry_picture draw OUT.ppm | compare A.ppm B.ppm\n");
  return 2;
}
