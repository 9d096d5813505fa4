#include "display/map_clip.h"

#include <cmath>

namespace {

// Two crossings this close (NM) are the same point: a corner met by two edges.
constexpr double kSamePoint = 0.002;

enum Edge : int { kEdgeTop = 0, kEdgeBottom = 1, kEdgeLeft = 2, kEdgeRight = 3 };

// A value in thousandths of a NM, truncated; far values are held at a bound well beyond any
// window (the largest range is 1000 NM) so that they compare as outside without overflowing.
int64_t Milli(double v) {
  constexpr double kBound = 1e12;
  double m = v * 1000.0;
  if (!(m < kBound)) m = kBound;  // also NaN: outside
  if (m < -kBound) m = -kBound;
  return static_cast<int64_t>(m);
}

bool Between(double v, double lo, double hi) {
  const int64_t m = Milli(v);
  return m >= Milli(lo) && m <= Milli(hi);
}

// The crossing of the line with an edge; false when they are parallel.
bool Crossing(const MapLine& line, const MapLine& edge, double* x, double* y) {
  if (line.slope == edge.slope) return false;
  *x = (edge.intercept - line.intercept) / (line.slope - edge.slope);
  *y = edge.intercept + edge.slope * *x;
  return std::isfinite(*x) && std::isfinite(*y);
}

bool OnSegment(double x, double y, double x1, double y1, double x2, double y2) {
  const double lx = x1 < x2 ? x1 : x2, hx = x1 < x2 ? x2 : x1;
  const double ly = y1 < y2 ? y1 : y2, hy = y1 < y2 ? y2 : y1;
  return Between(x, lx, hx) && Between(y, ly, hy);
}

}  // namespace

MapWindow MakeMapWindow(double range, bool north_up) {
  MapWindow w{};
  w.left = -range / 2;
  w.right = range / 2;
  w.bottom = north_up ? -range / 2 : -0.3 * range;
  w.top = north_up ? range / 2 : range;
  w.edges[kEdgeTop] = {0.0, w.top};
  w.edges[kEdgeBottom] = {0.0, w.bottom};
  w.edges[kEdgeLeft] = LineThrough(w.left, w.bottom, w.left, w.top);
  w.edges[kEdgeRight] = LineThrough(w.right, w.bottom, w.right, w.top);
  return w;
}

MapLine LineThrough(double x1, double y1, double x2, double y2) {
  if (x1 == x2) return {kVerticalSlope, y1 - x1 * kVerticalSlope};
  const double slope = (y2 - y1) / (x2 - x1);
  return {slope, y1 - slope * x1};
}

bool InMapWindow(const MapWindow& w, double x, double y) {
  return Between(x, w.left, w.right) && Between(y, w.bottom, w.top);
}

bool ClipToWindow(const MapWindow& w, const MapLine& line, bool infinite, double* x1, double* y1,
                  double* x2, double* y2) {
  const bool in1 = InMapWindow(w, *x1, *y1), in2 = InMapWindow(w, *x2, *y2);
  if (in1 && in2 && !infinite) return true;
  double cx[2] = {0, 0}, cy[2] = {0, 0};
  int found = 0;
  const bool one_end = !infinite && (in1 || in2);
  const int wanted = one_end ? 1 : 2;
  for (int e = kEdgeTop; e <= kEdgeRight && found < wanted; ++e) {
    double x = 0, y = 0;
    if (!Crossing(line, w.edges[e], &x, &y)) continue;
    if (!InMapWindow(w, x, y)) continue;
    if (!infinite && !OnSegment(x, y, *x1, *y1, *x2, *y2)) continue;
    // A line through a corner crosses two edges at the same point: count it once.
    if (found == 1 && std::fabs(x - cx[0]) <= kSamePoint && std::fabs(y - cy[0]) <= kSamePoint)
      continue;
    cx[found] = x;
    cy[found] = y;
    ++found;
  }
  if (found < wanted) return false;
  if (one_end) {
    if (in1) {
      *x2 = cx[0];
      *y2 = cy[0];
    } else {
      *x1 = cx[0];
      *y1 = cy[0];
    }
    return true;
  }
  // The part keeps the line's direction (the arrowhead and the marks stay at its end).
  const double dx = *x2 - *x1, dy = *y2 - *y1;
  const int first = ((cx[0] - *x1) * dx + (cy[0] - *y1) * dy) <=
                            ((cx[1] - *x1) * dx + (cy[1] - *y1) * dy)
                        ? 0
                        : 1;
  *x1 = cx[first];
  *y1 = cy[first];
  *x2 = cx[1 - first];
  *y2 = cy[1 - first];
  return true;
}
