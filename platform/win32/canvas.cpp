// The drawing canvas on Windows: GDI on the device context the simulator (or a memory surface)
// gives. Fonts, pens and brushes are GDI objects; their handles are the opaque pointers the
// core holds. Simulator's thread only.
#include "platform/platform.h"

#include <windows.h>

#include <new>
#include <vector>

// windows.h maps these names to their ANSI variants; the platform's own functions keep theirs.
#undef DrawText
#undef GetTextMetrics

namespace plat {

// The wrapper records the device context's state on creation and puts it back on release, so
// that the objects the core selected are no longer selected when it deletes them.
struct Canvas {
  HDC dc;
  int saved;  // SaveDC's level, 0 when saving failed
};

namespace {
HDC Dc(Canvas* c) { return c ? c->dc : nullptr; }
}  // namespace

Canvas* CanvasFromDC(void* dc) {
  if (dc == nullptr) return nullptr;
  auto* c = new (std::nothrow) Canvas{static_cast<HDC>(dc), 0};
  if (c == nullptr) return nullptr;
  c->saved = ::SaveDC(c->dc);
  return c;
}

void ReleaseCanvas(Canvas* c) {
  if (c == nullptr) return;
  if (c->saved != 0) ::RestoreDC(c->dc, c->saved);
  delete c;
}

Font* CreateFixedFont(int height, int width, int weight) {
  HFONT f = ::CreateFontA(height, width, 0, 0, weight, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH,
                          "Lucida Console");
  return reinterpret_cast<Font*>(f);
}
void DeleteFont(Font* f) {
  if (f) ::DeleteObject(reinterpret_cast<HFONT>(f));
}

Pen* CreatePen(int width, uint32_t rgb) {
  return reinterpret_cast<Pen*>(::CreatePen(PS_SOLID, width, rgb & 0xFFFFFF));
}
void DeletePen(Pen* p) {
  if (p) ::DeleteObject(reinterpret_cast<HPEN>(p));
}

Brush* CreateBrush(uint32_t rgb) {
  return reinterpret_cast<Brush*>(::CreateSolidBrush(rgb & 0xFFFFFF));
}
void DeleteBrush(Brush* b) {
  if (b) ::DeleteObject(reinterpret_cast<HBRUSH>(b));  // stock objects ignore deletion
}
Brush* StockBlackBrush() { return reinterpret_cast<Brush*>(::GetStockObject(BLACK_BRUSH)); }

void SelectFont(Canvas* c, Font* f) {
  if (c && f) ::SelectObject(c->dc, reinterpret_cast<HFONT>(f));
}
void SelectPen(Canvas* c, Pen* p) {
  if (c && p) ::SelectObject(c->dc, reinterpret_cast<HPEN>(p));
}
void SelectBrush(Canvas* c, Brush* b) {
  if (c && b) ::SelectObject(c->dc, reinterpret_cast<HBRUSH>(b));
}
void SetTextColour(Canvas* c, uint32_t rgb) {
  if (c) ::SetTextColor(c->dc, rgb & 0xFFFFFF);
}
void SetBackColour(Canvas* c, uint32_t rgb) {
  if (c) ::SetBkColor(c->dc, rgb & 0xFFFFFF);
}
void SetBackTransparent(Canvas* c, bool transparent) {
  if (c) ::SetBkMode(c->dc, transparent ? TRANSPARENT : OPAQUE);
}

TextMetrics GetTextMetrics(Canvas* c) {
  TEXTMETRICA tm{};
  if (c == nullptr || !::GetTextMetricsA(c->dc, &tm)) return TextMetrics{0, 0, 0};
  return TextMetrics{int(tm.tmHeight), int(tm.tmMaxCharWidth), int(tm.tmAveCharWidth)};
}

void DrawText(Canvas* c, int x, int y, const char* text, int len) {
  if (c == nullptr || text == nullptr || len <= 0) return;
  ::TextOutA(c->dc, x, y, text, len);
}

void MoveTo(Canvas* c, int x, int y) {
  if (c) ::MoveToEx(c->dc, x, y, nullptr);
}
void LineTo(Canvas* c, int x, int y) {
  if (c) ::LineTo(c->dc, x, y);
}

void Polygon(Canvas* c, const Point* pts, int n) {
  if (c == nullptr || pts == nullptr || n < 2) return;
  std::vector<POINT> p(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) p[i] = POINT{pts[i].x, pts[i].y};
  ::Polygon(c->dc, p.data(), n);
}

void Ellipse(Canvas* c, int left, int top, int right, int bottom) {
  if (c) ::Ellipse(c->dc, left, top, right, bottom);
}

void Arc(Canvas* c, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  if (c) ::Arc(c->dc, left, top, right, bottom, x1, y1, x2, y2);
}

void FillRect(Canvas* c, int left, int top, int right, int bottom, Brush* b) {
  // An inverted box draws nothing here (GDI alone would fill it mirrored), as on posix.
  if (c == nullptr || b == nullptr || right <= left || bottom <= top) return;
  RECT r{left, top, right, bottom};
  ::FillRect(Dc(c), &r, reinterpret_cast<HBRUSH>(b));
}

}  // namespace plat
