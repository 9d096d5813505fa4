// The course deviation indicator of NAV 1 and the self-test page (overlays.h).
#include <cmath>

#include "display/overlay_inputs.h"
#include "display/overlays.h"
#include "display/render_state.h"
#include "platform/platform.h"

namespace {

// Window style: five cells each side of the centre of an 11-cell window.
constexpr int kWindowHalfCells = 5;
// The needle is clamped a quarter cell inside each end of this width.
constexpr int kWindowCells = 11;
// Wide style: ten cells each side of column 11, dots every other column.
constexpr int kWideHalfCells = 10;
constexpr int kWideCentreColumn = 11;
constexpr int kWideColumns = 23;
// The ten dot columns leave out the centre column 11, five on each side.
constexpr int kDotColumns[10] = {1, 3, 5, 7, 9, 13, 15, 17, 19, 21};
constexpr char kFlagText[] = "F  L   A  G";

// Truncates toward zero after clamping; a NaN fails the first test and gives lo.
int Clamp(double v, int lo, int hi) {
  if (!(v >= lo)) return lo;
  if (v > hi) return hi;
  return static_cast<int>(v);
}

// The reading can move a needle: valid, with a finite deviation and a positive full scale.
bool Usable(const DeviationReading& d) {
  return d.valid != 0 && std::isfinite(d.deviation) && std::isfinite(d.full_scale) &&
         d.full_scale > 0;
}

void WindowStyle(const RenderState& r, int x0, int y0, const DeviationReading& d) {
  if (!Usable(d)) return;  // the page text shows its flag
  const int cw = r.cw;
  // The centre of cell 5, moved five cells per full scale against the deviation's sign. For
  // example, with x0 0, cw 10, deviation 0.5 and full scale 1: 0 + 50 + 5 - 25 = 30.
  const double n = x0 + kWindowHalfCells * cw + cw / 2 + kWindowHalfCells * cw * (-d.deviation) / d.full_scale;
  const int x = Clamp(n, x0 + cw / 4, x0 + kWindowCells * cw - cw / 4);
  // The needle is one row high and two pixels narrower than half a cell.
  plat::FillRect(r.canvas, x - cw / 4 + 1, y0, x + cw / 4 - 1, y0 + r.rh, r.text_brush);
}

// The dots are drawn even when the reading is not usable; only the triangle and the needle depend
// on it.
void WideStyle(const RenderState& r, int x0, int y0, const DeviationReading& d) {
  plat::Canvas* c = r.canvas;
  const int cw = r.cw, rh = r.rh;
  const int yc = y0 + rh;
  const int dot = cw - 2;
  plat::SelectPen(c, r.wide_text_pen);
  plat::SelectBrush(c, r.text_brush);
  // Each dot column gets a horizontal line across its cell and a vertical tick at the row boundary
  // yc, then a filled circle cw - 2 pixels across.
  for (int col : kDotColumns) {
    const int xc = x0 + col * cw + cw / 2;
    plat::MoveTo(c, x0 + col * cw, yc);
    plat::LineTo(c, x0 + (col + 1) * cw, yc);
    plat::MoveTo(c, xc, yc - dot / 2);
    plat::LineTo(c, xc, yc + dot / 2);
    plat::Ellipse(c, xc - dot / 2, yc - dot / 2, xc - dot / 2 + dot, yc - dot / 2 + dot);
  }
  plat::SelectPen(c, r.text_pen);
  plat::SelectBrush(c, r.text_brush);
  // An unusable reading shows the flag text in inverse from the middle of column 6. The text
  // colours are then put back, and neither triangle nor needle is drawn.
  if (!Usable(d)) {
    plat::SetTextColour(c, r.background_colour);
    plat::SetBackColour(c, r.text_colour);
    plat::SetBackTransparent(c, false);
    plat::DrawText(c, x0 + 6 * cw + cw / 2, y0 + rh / 2, kFlagText, sizeof kFlagText - 1);
    plat::SetTextColour(c, r.text_colour);
    plat::SetBackColour(c, r.background_colour);
    return;
  }
  const int xc = x0 + kWideCentreColumn * cw + cw / 2;
  plat::Point tri[3];
  // For To, the triangle points up, its apex a quarter row below y0; otherwise it points down, its
  // apex a quarter row above the second row's bottom.
  if (d.to_from == kDeviationTo) {
    tri[0] = {xc - cw, y0 + rh + rh / 4};
    tri[1] = {xc + cw, y0 + rh + rh / 4};
    tri[2] = {xc, y0 + rh / 4};
  } else {
    tri[0] = {xc - cw, y0 + rh - rh / 4};
    tri[1] = {xc + cw, y0 + rh - rh / 4};
    tri[2] = {xc, y0 + 2 * rh - rh / 4};
  }
  plat::Polygon(c, tri, 3);
  // Ten cells per full scale from the centre of column 11, with the sign reversed as in the window
  // style.
  const double n = xc + kWideHalfCells * cw * (-d.deviation) / d.full_scale;
  const int x = Clamp(n, x0 + cw / 4, x0 + kWideColumns * cw - cw / 4);
  // This needle is half a cell wide and two rows high.
  plat::FillRect(c, x - cw / 4, y0, x + cw / 4, y0 + 2 * rh, r.text_brush);
}

}  // namespace

// Draws nothing without a canvas; any non-zero wide picks the wide style.
void DrawDeviationReading(const DeviationReading& d, int x0, int y0, int wide) {
  const RenderState& r = Render();
  if (r.canvas == nullptr) return;
  if (wide != 0) {
    WideStyle(r, x0, y0, d);
  } else {
    WindowStyle(r, x0, y0, d);
  }
}

void DrawDeviation(int x0, int y0, int wide) { DrawDeviationReading(CurrentDeviation(), x0, y0, wide); }
