// The map window in nautical miles and the clipping of lines to it.
//
// Lines are held in the slope/intercept form Y = slope * X + intercept; a vertical line (equal X)
// gets a very large slope so that the same formulas serve it. Points are compared on thousandths
// of a nautical mile (values times 1000, truncated), so a point within 0.001 NM of an edge counts
// as on it. Pure functions, any thread.
#pragma once

#include <cstdint>

// The slope given to a vertical line.
constexpr double kVerticalSlope = 129639999.8664856;

struct MapLine {
  double slope, intercept;
};

// The window: X from left to right, Y from bottom to top, and its four edges in the order top,
// bottom, left, right.
struct MapWindow {
  double left, right, bottom, top;
  MapLine edges[4];
};

// The window for range r: X within -r/2..r/2; Y within -0.3 r..r, or -r/2..r/2 when north up.
MapWindow MakeMapWindow(double range, bool north_up);

// The line through two points (the vertical form when their X are equal).
MapLine LineThrough(double x1, double y1, double x2, double y2);

// Whether (x, y) lies in the window, limits included (thousandths of a NM).
bool InMapWindow(const MapWindow& w, double x, double y);

// Clips the segment (x1, y1)-(x2, y2) to the window in place. infinite: the segment stands for
// the whole line (the OBS course): the crossings need not lie between its ends. False when
// nothing of it lies in the window (the segment is then to be dropped). The part kept runs in the
// segment's own direction.
bool ClipToWindow(const MapWindow& w, const MapLine& line, bool infinite, double* x1, double* y1,
                  double* x2, double* y2);
