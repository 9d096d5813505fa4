// The runway diagram of the APT page (overlays.h).
#include <cmath>
#include <cstring>

#include "display/overlay_inputs.h"
#include "display/overlays.h"
#include "display/render_state.h"
#include "platform/platform.h"

namespace {

int Clamp(double v, int lo, int hi) {
  if (!(v >= lo)) return lo;
  if (v > hi) return hi;
  return static_cast<int>(v);
}

struct DiagramBox {
  int x0, w, y0, h;
  double kx, ky;
  int X(double x) const { return Clamp(x0 + w / 2 + kx * x, x0, x0 + w - 1); }
  int Y(double y) const { return Clamp(y0 + h / 2 - ky * y, y0, y0 + h - 1); }
};

bool EndsFinite(const RunwayRecord& r) {
  return std::isfinite(r.x1) && std::isfinite(r.y1) && std::isfinite(r.x2) && std::isfinite(r.y2);
}

// A label on its point (left edge sw/2 left, top sh/2 above), drawn whole: a label at the box's
// edge is moved in so that none of it is cut off.
void Label(const RenderState& r, const DiagramBox& b, int x, int y, const char* label) {
  const int len = static_cast<int>(strnlen(label, 4));
  if (len == 0) return;
  int left = x - r.sw / 2, top = y - r.sh / 2;
  if (left > b.x0 + b.w - len * r.sw) left = b.x0 + b.w - len * r.sw;
  if (left < b.x0) left = b.x0;
  if (top > b.y0 + b.h - r.sh) top = b.y0 + b.h - r.sh;
  if (top < b.y0) top = b.y0;
  plat::DrawText(r.canvas, left, top, label, len);
}

}  // namespace

void DrawRunwayDiagram(int x0, int w, int y0, int h, const RunwayRecord* runways, int count,
                       double extent) {
  const RenderState& r = Render();
  plat::Canvas* c = r.canvas;
  if (c == nullptr || runways == nullptr || count <= 0 || w <= 0 || h <= 0) return;
  if (!std::isfinite(extent) || extent <= 0) return;
  const DiagramBox b{x0, w, y0, h, w / extent, h / extent};
  plat::SelectPen(c, r.text_pen);
  for (int i = 0; i < count; ++i) {
    const RunwayRecord& rw = runways[i];
    if (!EndsFinite(rw)) continue;
    plat::MoveTo(c, b.X(rw.x1), b.Y(rw.y1));
    plat::LineTo(c, b.X(rw.x2), b.Y(rw.y2));
  }
  plat::SelectFont(c, r.small_font);
  plat::SetTextColour(c, r.text_colour);
  plat::SetBackColour(c, r.background_colour);
  for (int i = count - 1; i >= 0; --i) {
    const RunwayRecord& rw = runways[i];
    if (!EndsFinite(rw)) continue;
    char label[4];
    std::memcpy(label, rw.primary_label, sizeof label);
    label[3] = 0;
    Label(r, b, b.X(rw.x1), b.Y(rw.y1), label);
    std::memcpy(label, rw.secondary_label, sizeof label);
    label[3] = 0;
    Label(r, b, b.X(rw.x2), b.Y(rw.y2), label);
  }
  plat::SelectFont(c, r.main_font);
}

void DrawAptRunwayDiagram(int x0, int w, int y0, int h) {
  static RunwayDiagramView view;  // simulator's thread
  CopyRunwayDiagram(&view);
  DrawRunwayDiagram(x0, w, y0, h, view.runways, view.count, view.extent);
}
