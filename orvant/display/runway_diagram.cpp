// The runway diagram of the APT page (overlays.h).
#include <cmath>
#include <cstring>

#include "display/label_layout.h"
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

constexpr int kEndReach = 1;  // a runway end kept clear: its pixel and one around it
constexpr int kEndGap = 1;

// The sides of a runway end, the one pointing away from the runway first: the label then
// stands beyond the end, clear of the runway's own line where it can.
void SidesAwayFrom(int dx, int dy, LabelSide* sides) {
  struct Dir {
    LabelSide side;
    double x, y;
  } const kDirs[kSideCount] = {
      {kSideRight, 1, 0},          {kSideLeft, -1, 0},           {kSideBelow, 0, 1},
      {kSideAbove, 0, -1},         {kSideBelowRight, 0.7071, 0.7071}, {kSideBelowLeft, -0.7071, 0.7071},
      {kSideAboveRight, 0.7071, -0.7071}, {kSideAboveLeft, -0.7071, -0.7071},
  };
  double score[kSideCount];
  for (int i = 0; i < kSideCount; ++i) {
    sides[i] = kDirs[i].side;
    score[i] = kDirs[i].x * dx + kDirs[i].y * dy;
  }
  // Insertion sort, best first; equal scores keep the order above.
  for (int i = 1; i < kSideCount; ++i) {
    for (int j = i; j > 0 && score[j] > score[j - 1]; --j) {
      const double s = score[j];
      score[j] = score[j - 1];
      score[j - 1] = s;
      const LabelSide t = sides[j];
      sides[j] = sides[j - 1];
      sides[j - 1] = t;
    }
  }
}

void KeepEndClear(LabelLayout* layout, int x, int y) {
  AddLabelObstacle(layout, PixelRect{x - kEndReach, y - kEndReach, x + kEndReach + 1, y + kEndReach + 1});
}

// A label beside its runway end on the first free side; left out when no side is free.
void Label(const RenderState& r, LabelLayout* layout, int x, int y, int other_x, int other_y,
           const char* label) {
  const int len = static_cast<int>(strnlen(label, 4));
  if (len == 0) return;
  LabelSide sides[kSideCount];
  SidesAwayFrom(x - other_x, y - other_y, sides);
  PixelRect at{};
  if (!PlaceLabel(layout, x, y, kEndReach, kEndGap, len * r.sw, r.sh, sides, kSideCount, kLabelRunway,
                  label, &at)) {
    return;
  }
  plat::DrawText(r.canvas, at.left, at.top, label, len);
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
  // Every runway end is kept clear before any label is placed; the runways' lines are kept clear
  // where a side off them is free.
  LabelLayout* layout = RunwayLabelLayout();
  ResetLabelLayout(layout, PixelRect{x0, y0, x0 + w, y0 + h});
  for (int i = 0; i < count; ++i) {
    const RunwayRecord& rw = runways[i];
    if (!EndsFinite(rw)) continue;
    KeepEndClear(layout, b.X(rw.x1), b.Y(rw.y1));
    KeepEndClear(layout, b.X(rw.x2), b.Y(rw.y2));
    AddLabelLine(layout, PixelLine{b.X(rw.x1), b.Y(rw.y1), b.X(rw.x2), b.Y(rw.y2)});
  }
  for (int i = count - 1; i >= 0; --i) {
    const RunwayRecord& rw = runways[i];
    if (!EndsFinite(rw)) continue;
    const int ax = b.X(rw.x1), ay = b.Y(rw.y1), ex = b.X(rw.x2), ey = b.Y(rw.y2);
    char label[4];
    std::memcpy(label, rw.primary_label, sizeof label);
    label[3] = 0;
    Label(r, layout, ax, ay, ex, ey, label);
    std::memcpy(label, rw.secondary_label, sizeof label);
    label[3] = 0;
    Label(r, layout, ex, ey, ax, ay, label);
  }
  plat::SelectFont(c, r.main_font);
}

void DrawAptRunwayDiagram(int x0, int w, int y0, int h) {
  static RunwayDiagramView view;  // simulator's thread
  CopyRunwayDiagram(&view);
  DrawRunwayDiagram(x0, w, y0, h, view.runways, view.count, view.extent);
}
