/*
 * Keeps two module-wide label layouts, one for map pictures and one for the runway diagram. Each
 * is emptied by ResetLabelLayout, then gathers obstacles, lines and placed labels until the next
 * reset. PlaceLabel builds candidate rectangles with LabelRectOnSide and takes the first that Free
 * accepts and, in its first pass, ClearOfLines accepts too. Each label taken then blocks later
 * ones. Fixed capacities bound all three lists, and additions past them are dropped without
 * notice.
 */
#include "display/label_layout.h"

#include <cstdio>

namespace {

LabelLayout g_map_labels;     // simulator's thread
LabelLayout g_runway_labels;  // simulator's thread

// Right and bottom are exclusive in both rectangles, so comparing them with <= keeps a label whose
// last pixel is the box's last pixel.
bool Inside(const PixelRect& box, const PixelRect& r) {
  return r.left >= box.left && r.top >= box.top && r.right <= box.right && r.bottom <= box.bottom;
}

// A candidate must stay clear of placed labels as well as obstacles, so labels never overlap each
// other.
bool Free(const LabelLayout& l, const PixelRect& r) {
  if (!Inside(l.box, r)) return false;
  for (int i = 0; i < l.obstacle_count; ++i)
    if (RectsMeet(r, l.obstacles[i])) return false;
  for (int i = 0; i < l.label_count; ++i)
    if (RectsMeet(r, l.labels[i].rect)) return false;
  return true;
}

bool ClearOfLines(const LabelLayout& l, const PixelRect& r) {
  for (int i = 0; i < l.line_count; ++i)
    if (LineMeetsRect(l.lines[i], r)) return false;
  return true;
}

}  // namespace

bool RectsMeet(const PixelRect& a, const PixelRect& b) {
  // The inequalities are strict: rectangles that only touch, one's right equal to the other's
  // left, do not meet.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void ResetLabelLayout(LabelLayout* layout, const PixelRect& box) {
  layout->box = box;
  layout->obstacle_count = 0;
  layout->label_count = 0;
  layout->line_count = 0;
}

void AddLabelLine(LabelLayout* layout, const PixelLine& line) {
  if (layout->line_count >= kLayoutLineCapacity) return;
  layout->lines[layout->line_count++] = line;
}

// The line's part inside the rectangle's pixels (parametric clip), empty or not.
bool LineMeetsRect(const PixelLine& line, const PixelRect& r) {
  // Clips the line's parameter range against each edge; the far edges are right - 1 and bottom - 1
  // because they are exclusive. For example, a line from (0,5) to (10,5) against {3,0,6,10} leaves
  // t0 0.3 and t1 0.5, so it meets.
  double t0 = 0, t1 = 1;
  const double x = line.x1, y = line.y1, dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x - r.left, (r.right - 1) - x, y - r.top, (r.bottom - 1) - y};
  for (int i = 0; i < 4; ++i) {
    // A line parallel to this pair of edges meets the rectangle only if it lies between them; a
    // zero-length line tests just its point.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  return t0 <= t1;
}

void AddLabelObstacle(LabelLayout* layout, const PixelRect& r) {
  if (layout->obstacle_count >= kLayoutObstacleCapacity) return;
  layout->obstacles[layout->obstacle_count++] = r;
}

PixelRect LabelRectOnSide(int x, int y, int reach, int gap, int w, int h, LabelSide side) {
  // d is the gap from the point to the label's near edge. For example, with x 100, reach 4, gap 2
  // and w 30, the right side spans 107 to 137 and the left side 64 to 94, leaving six clear pixels
  // on each side.
  const int d = reach + gap;
  int left = x - w / 2, top = y - h / 2;  // centred on the point, moved out below
  switch (side) {
    case kSideRight: left = x + d + 1; break;
    case kSideLeft: left = x - d - w; break;
    case kSideBelow: top = y + d + 1; break;
    case kSideAbove: top = y - d - h; break;
    case kSideBelowRight: left = x + d + 1; top = y + d + 1; break;
    case kSideBelowLeft: left = x - d - w; top = y + d + 1; break;
    case kSideAboveRight: left = x + d + 1; top = y - d - h; break;
    case kSideAboveLeft: left = x - d - w; top = y - d - h; break;
    // Any other side value leaves the label centred on the point.
    default: break;
  }
  return PixelRect{left, top, left + w, top + h};
}

bool PlaceLabel(LabelLayout* layout, int x, int y, int reach, int gap, int w, int h,
                const LabelSide* sides, int side_count, int32_t owner, const char* text,
                PixelRect* out) {
  // A zero or negative size, or a full label list, fails without touching *out.
  if (w <= 0 || h <= 0 || layout->label_count >= kLayoutLabelCapacity) return false;
  // Pass 0 takes only sides clear of every line; pass 1 retries the same sides in the same order
  // and accepts crossings.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < side_count; ++i) {
      const PixelRect r = LabelRectOnSide(x, y, reach, gap, w, h, sides[i]);
      if (!Free(*layout, r) || (pass == 0 && !ClearOfLines(*layout, r))) continue;
      PlacedLabel& l = layout->labels[layout->label_count++];
      l.rect = r;
      l.owner = owner;
      // Text is cut to fit the buffer with its terminator, and a null text is stored as empty.
      std::snprintf(l.text, sizeof l.text, "%s", text != nullptr ? text : "");
      *out = r;
      return true;
    }
  }
  return false;
}

// Each name returns the same module-wide object: the pointer forms fill it during a picture, and
// the const forms read it afterwards.
const LabelLayout& LastMapLabels() { return g_map_labels; }
const LabelLayout& LastRunwayLabels() { return g_runway_labels; }
LabelLayout* MapLabelLayout() { return &g_map_labels; }
LabelLayout* RunwayLabelLayout() { return &g_runway_labels; }
