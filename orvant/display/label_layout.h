// Where the map's and the runway diagram's labels go: each label beside its point on the first
// free side, never over a symbol, a runway end or a label already placed, and wholly inside the
// box; a label that finds no free side is left out (its symbol stays).
//
// Simulator's thread, inside a paint: one layout per picture, reset at its start. The rectangles
// of the labels placed in the last picture stay readable for checks until the next reset.
#pragma once

#include <cstdint>

// A pixel rectangle, right and bottom exclusive.
struct PixelRect {
  int left, top, right, bottom;
};

bool RectsMeet(const PixelRect& a, const PixelRect& b);

// The side of its point a label is tried on.
enum LabelSide : int32_t {
  kSideRight = 0,
  kSideLeft,
  kSideBelow,
  kSideAbove,
  kSideBelowRight,
  kSideBelowLeft,
  kSideAboveRight,
  kSideAboveLeft,
  kSideCount
};

// What a label is placed for (map pictures; the runway diagram uses kLabelRunway).
enum LabelOwner : int32_t { kLabelWaypoint = 0, kLabelSymbol, kLabelRunway };

constexpr int kLayoutObstacleCapacity = 256;
constexpr int kLayoutLabelCapacity = 128;
constexpr int kLayoutLineCapacity = 64;

struct PixelLine {
  int x1, y1, x2, y2;
};

constexpr int kLabelTextSize = 8;

struct PlacedLabel {
  PixelRect rect;
  int32_t owner;  // LabelOwner
  char text[kLabelTextSize];
};

struct LabelLayout {
  PixelRect box;
  PixelRect obstacles[kLayoutObstacleCapacity];
  int obstacle_count;
  PlacedLabel labels[kLayoutLabelCapacity];
  int label_count;
  PixelLine lines[kLayoutLineCapacity];  // avoided when a side clear of them is free
  int line_count;
};

void ResetLabelLayout(LabelLayout* layout, const PixelRect& box);
// A symbol or a runway end: no label goes over it. Past the capacity the rest are not held.
void AddLabelObstacle(LabelLayout* layout, const PixelRect& r);
// A line a label had better not cover: sides clear of every such line are tried first, then
// the sides that only cross lines.
void AddLabelLine(LabelLayout* layout, const PixelLine& line);
bool LineMeetsRect(const PixelLine& line, const PixelRect& r);
// The rectangle of a w x h label on one side of a point whose symbol reaches `reach` pixels
// around it, `gap` pixels clear of it.
PixelRect LabelRectOnSide(int x, int y, int reach, int gap, int w, int h, LabelSide side);
// Tries the sides in order; the first whose rectangle lies in the box and meets no obstacle or
// placed label is taken (written to *out). False when none is free: the label is left out.
bool PlaceLabel(LabelLayout* layout, int x, int y, int reach, int gap, int w, int h,
                const LabelSide* sides, int side_count, int32_t owner, const char* text,
                PixelRect* out);

// The map's and the runway diagram's layouts of the last picture (checks).
const LabelLayout& LastMapLabels();
const LabelLayout& LastRunwayLabels();
LabelLayout* MapLabelLayout();
LabelLayout* RunwayLabelLayout();
