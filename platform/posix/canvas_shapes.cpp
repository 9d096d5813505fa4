// Lines, polygons, ellipses, arcs and rectangle fills on the posix canvas, with GDI's pixel
// conventions: a line covers the pixels from its start up to but not including its end point,
// one pen-width square per step of the longer axis (so a one-pixel horizontal line covers
// exactly one row); a fill covers the pixels whose centres lie inside the shape, a rectangle
// including its left and top edges and excluding its right and bottom ones; an ellipse's box
// includes its left/top and excludes its right/bottom pixel.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "posix/canvas_state.h"

namespace plat {

namespace {

// Coordinates are limited to this far off the surface before they reach cairo (whose fixed-point
// numbers overflow near 8 million) and before any product of two of them is formed.
constexpr int64_t kFar = 1 << 20;

int64_t ClampFar(int64_t v) { return std::clamp<int64_t>(v, -kFar, kFar); }

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
  int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Cuts a segment to the square [-kFar, kFar]^2 (Liang-Barsky). False when nothing is left.
bool ClipToFar(int64_t* x0, int64_t* y0, int64_t* x1, int64_t* y1) {
  if (std::llabs(*x0) <= kFar && std::llabs(*y0) <= kFar && std::llabs(*x1) <= kFar &&
      std::llabs(*y1) <= kFar) {
    return true;
  }
  double ax = double(*x0), ay = double(*y0), dx = double(*x1 - *x0), dy = double(*y1 - *y0);
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax + kFar, kFar - ax, ay + kFar, kFar - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  *x0 = std::llround(ax + t0 * dx);
  *y0 = std::llround(ay + t0 * dy);
  *x1 = std::llround(ax + t1 * dx);
  *y1 = std::llround(ay + t1 * dy);
  return true;
}

// Adds to the path one pen square for each pixel of the line from (x0, y0) to (x1, y1), end
// excluded. Only the steps that can touch the surface are visited, so a line of any length
// costs at most one step per pixel of the surface's side.
void AddLinePixels(cairo_t* cr, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int pen,
                   int width, int height) {
  if (!ClipToFar(&x0, &y0, &x1, &y1)) return;
  const int64_t dx = x1 - x0, dy = y1 - y0;
  if (dx == 0 && dy == 0) return;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const int64_t steps = x_major ? std::llabs(dx) : std::llabs(dy);
  const int64_t major0 = x_major ? x0 : y0, minor0 = x_major ? y0 : x0;
  const int64_t dminor = x_major ? dy : dx;
  const int64_t sign = (x_major ? dx : dy) > 0 ? 1 : -1;
  const int64_t major_limit = x_major ? width : height, minor_limit = x_major ? height : width;
  const int64_t margin = pen;
  int64_t lo, hi;  // steps whose major coordinate lies within the surface plus a margin
  if (sign > 0) {
    lo = std::max<int64_t>(0, -margin - major0);
    hi = std::min<int64_t>(steps - 1, major_limit + margin - major0);
  } else {
    lo = std::max<int64_t>(0, major0 - (major_limit + margin));
    hi = std::min<int64_t>(steps - 1, major0 + margin);
  }
  const int64_t half = pen / 2;
  for (int64_t i = lo; i <= hi; ++i) {
    int64_t m = major0 + i * sign;
    int64_t n = minor0 + FloorDiv(2 * i * dminor + steps, 2 * steps);  // nearest pixel
    if (n < -margin || n > minor_limit + margin) continue;
    int64_t px = x_major ? m : n, py = x_major ? n : m;
    cairo_rectangle(cr, double(px - half), double(py - half), pen, pen);
  }
}

void StrokeLine(Canvas* c, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  cairo_new_path(c->cr);
  AddLinePixels(c->cr, x0, y0, x1, y1, c->pen.width, c->surface->width, c->surface->height);
  SetSourceColour(c->cr, c->pen.rgb);
  cairo_set_fill_rule(c->cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(c->cr);
}

// A GDI bounding box as a centre and radii in cairo's pixel-edge coordinates; false when empty.
struct Oval {
  double cx, cy, rx, ry;
};
bool OvalFromBox(int left, int top, int right, int bottom, Oval* o) {
  int64_t l = ClampFar(left), t = ClampFar(top), r = ClampFar(right), b = ClampFar(bottom);
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  if (r - l < 1 || b - t < 1) return false;
  *o = Oval{(l + r) / 2.0, (t + b) / 2.0, (r - l) / 2.0, (b - t) / 2.0};
  return true;
}

void AddOvalPath(cairo_t* cr, const Oval& o, double inset, double a1, double a2, bool full) {
  cairo_save(cr);
  cairo_translate(cr, o.cx, o.cy);
  cairo_scale(cr, std::max(o.rx - inset, 0.01), std::max(o.ry - inset, 0.01));
  if (full) cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
  else cairo_arc_negative(cr, 0.0, 0.0, 1.0, a1, a2);
  cairo_restore(cr);
}

// Outlines an oval (or part of it) with the current pen, the pen lying inside the box.
void StrokeOval(Canvas* c, const Oval& o, double a1, double a2, bool full) {
  const double w = c->pen.width;
  cairo_new_path(c->cr);
  SetSourceColour(c->cr, c->pen.rgb);
  if (full && (o.rx <= w || o.ry <= w)) {  // too small for a ring: a solid dot in the pen colour
    AddOvalPath(c->cr, o, 0.0, 0.0, 0.0, true);
    cairo_fill(c->cr);
    return;
  }
  AddOvalPath(c->cr, o, w / 2.0, a1, a2, full);
  cairo_set_line_width(c->cr, w);
  cairo_set_line_cap(c->cr, CAIRO_LINE_CAP_BUTT);
  cairo_stroke(c->cr);
}

}  // namespace

void LineTo(Canvas* c, int x, int y) {
  if (c == nullptr) return;
  StrokeLine(c, c->cur_x, c->cur_y, x, y);
  c->cur_x = x;
  c->cur_y = y;
}

void Polygon(Canvas* c, const Point* pts, int n) {
  if (c == nullptr || pts == nullptr || n < 2) return;
  // The interior: pixels whose centres lie inside the outline through the vertices' pixel
  // centres, alternate (even-odd) filling as GDI's default polygon mode.
  cairo_new_path(c->cr);
  for (int i = 0; i < n; ++i) {
    double x = double(ClampFar(pts[i].x)) + 0.5, y = double(ClampFar(pts[i].y)) + 0.5;
    if (i == 0) cairo_move_to(c->cr, x, y);
    else cairo_line_to(c->cr, x, y);
  }
  cairo_close_path(c->cr);
  cairo_set_fill_rule(c->cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetSourceColour(c->cr, c->brush.rgb);
  cairo_fill(c->cr);
  // The outline with the pen, every edge including its closing one.
  cairo_new_path(c->cr);
  for (int i = 0; i < n; ++i) {
    const Point& a = pts[i];
    const Point& b = pts[(i + 1) % n];
    AddLinePixels(c->cr, a.x, a.y, b.x, b.y, c->pen.width, c->surface->width,
                  c->surface->height);
  }
  cairo_set_fill_rule(c->cr, CAIRO_FILL_RULE_WINDING);
  SetSourceColour(c->cr, c->pen.rgb);
  cairo_fill(c->cr);
}

void Ellipse(Canvas* c, int left, int top, int right, int bottom) {
  if (c == nullptr) return;
  Oval o;
  if (!OvalFromBox(left, top, right, bottom, &o)) return;
  cairo_new_path(c->cr);
  AddOvalPath(c->cr, o, 0.0, 0.0, 0.0, true);
  SetSourceColour(c->cr, c->brush.rgb);
  cairo_fill(c->cr);
  StrokeOval(c, o, 0.0, 0.0, true);
}

void Arc(Canvas* c, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  if (c == nullptr) return;
  Oval o;
  if (!OvalFromBox(left, top, right, bottom, &o)) return;
  // Angles of the two rays on the unit circle the oval is stretched from; the arc runs
  // counter-clockwise on the screen (decreasing angle with y pointing down).
  double a1 = std::atan2((ClampFar(y1) - o.cy) / o.ry, (ClampFar(x1) - o.cx) / o.rx);
  double a2 = std::atan2((ClampFar(y2) - o.cy) / o.ry, (ClampFar(x2) - o.cx) / o.rx);
  if (a2 == a1) a2 = a1 - 2.0 * M_PI;  // equal rays: the whole oval, as GDI draws it
  StrokeOval(c, o, a1, a2, false);
}

void FillRect(Canvas* c, int left, int top, int right, int bottom, Brush* b) {
  if (c == nullptr || b == nullptr || right <= left || bottom <= top) return;
  const int64_t l = std::max<int64_t>(left, -1), t = std::max<int64_t>(top, -1);
  const int64_t r = std::min<int64_t>(right, int64_t(c->surface->width) + 1);
  const int64_t bo = std::min<int64_t>(bottom, int64_t(c->surface->height) + 1);
  if (r <= l || bo <= t) return;
  cairo_new_path(c->cr);
  cairo_rectangle(c->cr, double(l), double(t), double(r - l), double(bo - t));
  SetSourceColour(c->cr, b->rgb);
  cairo_fill(c->cr);
}

}  // namespace plat
