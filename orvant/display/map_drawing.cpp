// The moving map drawn from the published lists (overlays.h).
#include <cmath>
#include <cstdio>
#include <cstring>

#include "display/label_layout.h"
#include "display/overlay_inputs.h"
#include "display/overlays.h"
#include "display/render_state.h"
#include "display/symbols.h"
#include "platform/platform.h"

namespace {

// Airports show their diamond only above this range (NM).
constexpr double kDiamondRange = 2.0;
constexpr double kArrowCos = 0.7071;
constexpr double kArrowStretch = 1.3;

// The map box and its point mapping.
struct MapBox {
  int x0, w, y0, h;
  int a, s, q;     // aircraft symbol height and width, symbol top offset
  double kx, ky;   // pixels per NM
  int xa, ya;      // the aircraft's reference point
};

MapBox MakeBox(int x0, int w, int y0, int h, double range, int32_t orientation) {
  MapBox b{x0, w, y0, h, 0, 0, 0, 0, 0, 0, 0};
  b.a = static_cast<int>(h * 0.103);
  b.s = static_cast<int>(w * 0.09);
  if (!(range > 0) || !std::isfinite(range)) range = kMapRangeStart;
  if (orientation == kMapNorthUp) {
    b.q = static_cast<int>(h * 0.5 - b.a * 0.5);
    b.kx = w / range;
    b.ky = h / range;
  } else {
    b.q = static_cast<int>(h * 0.654);
    b.kx = w / range;
    b.ky = h / (range * 1.3);
  }
  b.xa = x0 + w / 2;
  b.ya = y0 + b.q + b.a / 2;
  return b;
}

int Limit(double v, int lo, int hi) {
  if (!(v >= lo)) return lo;  // NaN goes to the low edge
  if (v > hi) return hi;
  return static_cast<int>(v);
}

int BoxX(const MapBox& b, double x) { return Limit(b.xa + b.kx * x, b.x0, b.x0 + b.w - 1); }
int BoxY(const MapBox& b, double y) { return Limit(b.ya - b.ky * y, b.y0, b.y0 + b.h - 1); }

struct Pt {
  int x, y;
};

Pt Map(const MapBox& b, double x, double y) { return {BoxX(b, x), BoxY(b, y)}; }

bool SegmentFinite(const MapSegment& s) {
  return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2);
}

void Line(plat::Canvas* c, Pt a, Pt b) {
  plat::MoveTo(c, a.x, a.y);
  plat::LineTo(c, b.x, b.y);
}

// Small-font text with its top-left at (x, y), kept inside the box; the label layout keeps
// other labels off it.
void BoxText(const MapBox& b, int x, int y, const char* text) {
  const RenderState& r = Render();
  const int len = static_cast<int>(strnlen(text, 8));
  if (len == 0) return;
  const int right = b.x0 + b.w - len * r.sw;
  if (x > right) x = right;
  if (x < b.x0) x = b.x0;
  const int bottom = b.y0 + b.h - r.sh;
  if (y > bottom) y = bottom;
  if (y < b.y0) y = b.y0;
  plat::DrawText(r.canvas, x, y, text, len);
  AddLabelObstacle(MapLabelLayout(), PixelRect{x, y, x + len * r.sw, y + r.sh});
}

// The combined map's idents, gathered while the legs and symbols are drawn and placed after
// all of them: plan waypoints first, then airports, VORs and NDBs.
enum LabelRank : int32_t { kRankWaypoint = 0, kRankAirport, kRankVor, kRankNdb };
struct PendingLabel {
  Pt p;
  int reach;  // how far the symbol reaches around its point
  int gap;
  char text[kIdentSize + 2];
  int32_t rank;
  bool right_first;
};
constexpr int kPendingCapacity = 2 * kMapLegCapacity + kMapSymbolCapacity + 2;
PendingLabel g_pending[kPendingCapacity];  // simulator's thread
int g_pending_count = 0;

void AddPending(Pt p, int reach, int gap, const char* text, int32_t rank, bool right_first) {
  if (g_pending_count >= kPendingCapacity || text == nullptr || text[0] == '\0') return;
  PendingLabel& l = g_pending[g_pending_count++];
  l.p = p;
  l.reach = reach;
  l.gap = gap;
  std::snprintf(l.text, sizeof l.text, "%.*s", kIdentSize, text);
  l.rank = rank;
  l.right_first = right_first;
}

void KeepClear(Pt p, int reach) {
  AddLabelObstacle(MapLabelLayout(), PixelRect{p.x - reach, p.y - reach, p.x + reach + 1, p.y + reach + 1});
}

// Each ident beside its symbol on the first free side (waypoints on the side they alternate
// to first, symbols below first); an ident with no free side is left out.
void PlacePendingLabels() {
  const RenderState& r = Render();
  static constexpr LabelSide kRightFirst[] = {kSideRight, kSideLeft, kSideBelow, kSideAbove,
                                              kSideBelowRight, kSideAboveRight, kSideBelowLeft, kSideAboveLeft};
  static constexpr LabelSide kLeftFirst[] = {kSideLeft, kSideRight, kSideBelow, kSideAbove,
                                             kSideBelowLeft, kSideAboveLeft, kSideBelowRight, kSideAboveRight};
  static constexpr LabelSide kBelowFirst[] = {kSideBelow, kSideRight, kSideLeft, kSideAbove,
                                              kSideBelowRight, kSideBelowLeft, kSideAboveRight, kSideAboveLeft};
  // Transparent: where a label has to cross a line, the line still shows through it.
  plat::SelectFont(r.canvas, r.small_font);
  plat::SetBackTransparent(r.canvas, true);
  for (int32_t rank = kRankWaypoint; rank <= kRankNdb; ++rank) {
    for (int i = 0; i < g_pending_count; ++i) {
      const PendingLabel& l = g_pending[i];
      if (l.rank != rank) continue;
      const LabelSide* sides = rank == kRankWaypoint ? (l.right_first ? kRightFirst : kLeftFirst) : kBelowFirst;
      const int len = static_cast<int>(std::strlen(l.text));
      PixelRect at{};
      if (!PlaceLabel(MapLabelLayout(), l.p.x, l.p.y, l.reach, l.gap, len * r.sw, r.sh, sides, kSideCount,
                      rank == kRankWaypoint ? kLabelWaypoint : kLabelSymbol, l.text, &at)) {
        continue;
      }
      plat::DrawText(r.canvas, at.left, at.top, l.text, len);
    }
  }
  plat::SetBackTransparent(r.canvas, false);
  plat::SelectFont(r.canvas, r.main_font);
  g_pending_count = 0;
}

// A mark centred on its point: text's left edge sw/2 left of it, top sh/2 above it.
void MarkText(const MapBox& b, Pt p, const char* text) {
  const RenderState& r = Render();
  BoxText(b, p.x - r.sw / 2, p.y - r.sh / 2, text);
}

// The arrowhead at the end of a line; none on a line shorter than a pixel.
void Arrowhead(const MapBox& b, Pt from, Pt to) {
  const RenderState& r = Render();
  const double dx = from.x - to.x, dy = from.y - to.y;
  const double len = std::sqrt(dx * dx + dy * dy);
  if (!(len >= 1.0)) return;
  const double ux = dx / len, uy = dy / len;
  const double bx = to.x + r.sw * ux, by = to.y + 0.5 * r.sh * uy;
  const Pt base{Limit(bx, b.x0, b.x0 + b.w - 1), Limit(by, b.y0, b.y0 + b.h - 1)};
  const double px1 = bx + r.sw * kArrowCos * (ux - uy);
  const double py1 = by + kArrowStretch * r.sh * kArrowCos * (ux + uy);
  const double px2 = bx + r.sw * kArrowCos * (ux + uy);
  const double py2 = by + kArrowStretch * r.sh * kArrowCos * (uy - ux);
  Line(r.canvas, base, {Limit(px1, b.x0, b.x0 + b.w - 1), Limit(py1, b.y0, b.y0 + b.h - 1)});
  Line(r.canvas, base, {Limit(px2, b.x0, b.x0 + b.w - 1), Limit(py2, b.y0, b.y0 + b.h - 1)});
  plat::MoveTo(r.canvas, to.x, to.y);
}

// Combined map: a filled square on the point; its ident goes beside it, alternately right and
// left first, once every symbol is drawn.
void IdentMark(const MapBox& b, Pt p, const char* ident, bool* right_side) {
  const RenderState& r = Render();
  const int half = r.sw / 2 - 1;
  // The square is cut at the box's edges.
  const int left = p.x - half < b.x0 ? b.x0 : p.x - half;
  const int top = p.y - half < b.y0 ? b.y0 : p.y - half;
  const int right = p.x + half + 1 > b.x0 + b.w ? b.x0 + b.w : p.x + half + 1;
  const int bottom = p.y + half + 1 > b.y0 + b.h ? b.y0 + b.h : p.y + half + 1;
  plat::FillRect(r.canvas, left, top, right, bottom, r.text_brush);
  const int reach = half > 0 ? half : 0;
  KeepClear(p, reach);
  // The gap puts a right-hand ident at point + sw, as the marks always stood.
  AddPending(p, reach, r.sw - reach - 1, ident, kRankWaypoint, *right_side);
  *right_side = !*right_side;
}

void DrawLegs(const MapBox& b, const MapView& v, bool combined) {
  const RenderState& r = Render();
  plat::Canvas* c = r.canvas;
  const MapPicture& p = v.picture;
  const int n = p.leg_count < kMapLegCapacity ? p.leg_count : kMapLegCapacity;
  bool first_mark = true, right_side = true;
  char text[16];
  for (int i = 0; i < n; ++i) {
    const MapSegment& s = p.legs[i];
    if (!SegmentFinite(s)) continue;
    const Pt a = Map(b, s.x1, s.y1), e = Map(b, s.x2, s.y2);
    const bool leg = s.kind == kSegmentLeg;
    if (!leg || s.hidden == 0) {
      Line(c, a, e);
      if (s.arrow != 0) Arrowhead(b, a, e);
      AddLabelLine(MapLabelLayout(), PixelLine{a.x, a.y, e.x, e.y});
    }
    plat::SelectFont(c, r.small_font);
    if (leg && first_mark && s.start_mark != 0) {
      if (combined) {
        IdentMark(b, a, s.start_ident, &right_side);
      } else {
        std::snprintf(text, sizeof text, "%d", s.start_mark);
        MarkText(b, a, text);
      }
    }
    if (leg) first_mark = false;
    if (leg && s.end_mark != 0) {
      if (combined) {
        IdentMark(b, e, s.end_ident, &right_side);
      } else {
        std::snprintf(text, sizeof text, "%d", s.end_mark);
        MarkText(b, e, text);
      }
    }
    if (s.kind == kSegmentDirectTo && s.end_mark != 0) {
      if (combined) {
        IdentMark(b, e, s.end_ident, &right_side);
      } else {
        MarkText(b, e, "*");
      }
    }
    plat::SelectFont(c, r.main_font);
  }
}

void DrawRunwayLines(const MapBox& b, const MapView& v) {
  const RenderState& r = Render();
  const MapPicture& p = v.picture;
  const int n = p.runway_count < kMapRunwayCapacity ? p.runway_count : kMapRunwayCapacity;
  plat::SelectFont(r.canvas, r.small_font);
  for (int i = 0; i < n; ++i) {
    const MapSegment& s = p.runways[i];
    if (!SegmentFinite(s)) continue;
    const Pt a = Map(b, s.x1, s.y1), e = Map(b, s.x2, s.y2);
    Line(r.canvas, a, e);
    if (s.hidden == 0) continue;
    char label[4];
    if (s.start_mark == 0) {
      std::memcpy(label, s.label1, sizeof label);
      label[3] = 0;
      MarkText(b, a, label);
    }
    std::memcpy(label, s.label2, sizeof label);
    label[3] = 0;
    MarkText(b, e, label);
  }
  plat::SelectFont(r.canvas, r.main_font);
}

void Circle(plat::Canvas* c, int left, int top, int right, int bottom) {
  const int mid = top + (bottom - top) / 2;
  plat::Arc(c, left, top, right, bottom, right, mid, right, mid);
}

// The pixel of a symbol's point; false when it lies beyond the box, where the symbol and its
// name are left out (moved onto the edge they would name a place they are not).
bool SymbolPixel(const MapBox& b, double x, double y, Pt* out) {
  const double px = b.xa + b.kx * x, py = b.ya - b.ky * y;
  if (!(px >= b.x0 && px < b.x0 + b.w && py >= b.y0 && py < b.y0 + b.h)) return false;
  *out = {static_cast<int>(px), static_cast<int>(py)};
  return true;
}

// Whether a shape reaching k pixels around p lies wholly in the box; a station at the window's
// edge keeps its ident but not a shape that would spill over the box.
bool ShapeFits(const MapBox& b, Pt p, int k) {
  return p.x - k >= b.x0 && p.x + k < b.x0 + b.w && p.y - k >= b.y0 && p.y + k < b.y0 + b.h;
}

void DrawSymbols(const MapBox& b, const MapView& v) {
  const RenderState& r = Render();
  plat::Canvas* c = r.canvas;
  const MapPicture& p = v.picture;
  const int n = p.symbol_count < kMapSymbolCapacity ? p.symbol_count : kMapSymbolCapacity;
  plat::SetBackTransparent(c, true);
  for (int i = 0; i < n; ++i) {
    const MapSymbol& m = p.symbols[i];
    Pt pt{0, 0};
    if (!std::isfinite(m.x) || !std::isfinite(m.y) || !SymbolPixel(b, m.x, m.y, &pt)) continue;
    plat::SelectPen(c, r.text_pen);
    plat::SelectBrush(c, r.text_brush);
    // The ident's first place is centred under the symbol (top at the point + sh/2 + 1 for an
    // NDB, + rh/2 + 1 for the others).
    if (m.kind == kSymbolNdb) {
      const int d = r.sw;
      if (ShapeFits(b, pt, d / 2 + 1)) Circle(c, pt.x - d / 2, pt.y - d / 2, pt.x - d / 2 + d, pt.y - d / 2 + d);
      KeepClear(pt, d / 2 + 1);
      AddPending(pt, r.sh / 2, 0, m.ident, kRankNdb, false);
    } else {
      if (m.kind == kSymbolVor) {
        const int d = r.cw;
        if (ShapeFits(b, pt, d / 2 + 1)) {
          Circle(c, pt.x - d / 2, pt.y - d / 2, pt.x - d / 2 + d, pt.y - d / 2 + d);
          plat::Ellipse(c, pt.x - 1, pt.y - 1, pt.x + 1, pt.y + 1);
        }
        KeepClear(pt, d / 2 + 1);
      } else {
        const int n = r.cw / 2 - 2;
        // The diamond of the screen's airport symbol, without the symbol's cell background.
        if (p.range > kDiamondRange && n >= 2 && ShapeFits(b, pt, n + 1)) DrawDiamondOutlines(pt.x, pt.y, n);
        KeepClear(pt, n > 1 ? n + 1 : 1);
      }
      AddPending(pt, r.rh / 2, 0, m.ident, m.kind == kSymbolVor ? kRankVor : kRankAirport, false);
    }
    plat::SelectFont(c, r.main_font);
    plat::SetBackTransparent(c, true);
  }
  plat::SetBackTransparent(c, false);
  plat::SelectPen(c, r.text_pen);
  plat::SelectBrush(c, r.text_brush);
}

// No label goes over the aircraft symbol.
void KeepAircraftClear(const MapBox& b, int32_t orientation) {
  const int xa = b.xa, ya = b.ya, top = b.y0 + b.q;
  if (orientation == kMapDesiredTrackUp || orientation == kMapNorthUp) {
    AddLabelObstacle(MapLabelLayout(), PixelRect{xa - b.s / 2, ya - b.s / 2, xa + b.s / 2 + 1, ya + b.s / 2 + 1});
  } else {
    AddLabelObstacle(MapLabelLayout(), PixelRect{xa - b.s / 2, top - 1, xa + b.s / 2 + 1, top + b.a + 2});
  }
}

void DrawAircraft(const MapBox& b, int32_t orientation) {
  const RenderState& r = Render();
  plat::Canvas* c = r.canvas;
  plat::SelectPen(c, r.text_pen);
  const int xa = b.xa, ya = b.ya, top = b.y0 + b.q;
  if (orientation == kMapDesiredTrackUp || orientation == kMapNorthUp) {
    DrawDiamondOutlines(xa, ya, b.s / 2);
    Line(c, {xa - 1, ya}, {xa + 2, ya});
    return;
  }
  plat::FillRect(c, xa - 2, top - 1, xa + 1, top + b.a + 2, r.background_brush);
  Line(c, {xa, top}, {xa, top + b.a});
  Line(c, {xa - 1, top}, {xa - 1, top + b.a});
  Line(c, {xa - b.s / 2, ya}, {xa + b.s / 2, ya});
  Line(c, {xa - b.s / 2, ya - 1}, {xa + b.s / 2, ya - 1});
  if (ya - 2 >= top) Line(c, {xa - b.s / 2, ya - 2}, {xa + b.s / 2, ya - 2});
  Line(c, {xa - 2, top + b.a - 1}, {xa + 2, top + b.a - 1});
  Line(c, {xa - 2, top + b.a}, {xa + 2, top + b.a});
}

}  // namespace

void DrawMapView(const MapView& v, int x0, int w, int y0, int h, int combined) {
  RenderState& r = Render();
  plat::Canvas* c = r.canvas;
  if (c == nullptr || w <= 0 || h <= 0) return;
  const MapBox b = MakeBox(x0, w, y0, h, v.picture.range, v.picture.orientation);
  plat::SelectPen(c, r.text_pen);
  plat::SelectBrush(c, r.text_brush);
  plat::SetTextColour(c, r.text_colour);
  plat::SetBackColour(c, r.background_colour);
  ResetLabelLayout(MapLabelLayout(), PixelRect{x0, y0, x0 + w, y0 + h});
  g_pending_count = 0;
  KeepAircraftClear(b, v.picture.orientation);
  if (combined != 0) {
    PixelRect text[4];
    const int n = CombinedMapTextAreas(v, text, 4);
    for (int i = 0; i < n; ++i) AddLabelObstacle(MapLabelLayout(), text[i]);
  }
  DrawLegs(b, v, combined != 0);
  DrawRunwayLines(b, v);
  DrawSymbols(b, v);
  PlacePendingLabels();
  DrawAircraft(b, v.picture.orientation);
}

void DrawMap(int x0, int w, int y0, int h, int combined) {
  static MapView view;  // simulator's thread
  CopyMapView(&view);
  DrawMapView(view, x0, w, y0, h, combined);
}
