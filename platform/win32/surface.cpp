// Memory surfaces on Windows: a memory device context with a 32-bit top-down DIB section
// selected into it, whose pixels can be read back directly.
#include "platform/platform.h"

#include <windows.h>

namespace plat {

namespace {
constexpr int kMaxSurfaceSide = 16384;

bool Section(HDC dc, DIBSECTION* ds) {
  HGDIOBJ bmp = ::GetCurrentObject(dc, OBJ_BITMAP);
  return bmp != nullptr && ::GetObjectA(bmp, sizeof *ds, ds) == sizeof *ds &&
         ds->dsBm.bmBits != nullptr && ds->dsBm.bmBitsPixel == 32;
}
}  // namespace

void* CreateSurface(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) {
    return nullptr;
  }
  HDC dc = ::CreateCompatibleDC(nullptr);
  if (dc == nullptr) return nullptr;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;  // negative: top row first
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bmp = ::CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bmp == nullptr) {
    ::DeleteDC(dc);
    return nullptr;
  }
  ::SelectObject(dc, bmp);
  return dc;
}

const uint32_t* SurfacePixels(void* dc, int* width, int* height, int* stride) {
  if (dc == nullptr) return nullptr;
  ::GdiFlush();  // GDI may still hold drawing calls in its batch
  DIBSECTION ds{};
  if (!Section(static_cast<HDC>(dc), &ds)) return nullptr;
  auto* px = static_cast<uint32_t*>(ds.dsBm.bmBits);
  const int w = ds.dsBm.bmWidth, h = ds.dsBm.bmHeight < 0 ? -ds.dsBm.bmHeight : ds.dsBm.bmHeight;
  const int s = ds.dsBm.bmWidthBytes / 4;
  // GDI leaves the fourth byte of each pixel undefined; the pixels promised are 0x00RRGGBB.
  for (int i = 0; i < h * s; ++i) px[i] &= 0x00FFFFFFu;
  if (width) *width = w;
  if (height) *height = h;
  if (stride) *stride = s;
  return px;
}

void DestroySurface(void* dc) {
  if (dc == nullptr) return;
  HGDIOBJ bmp = ::GetCurrentObject(static_cast<HDC>(dc), OBJ_BITMAP);
  ::DeleteDC(static_cast<HDC>(dc));  // deselects the section, which can then go
  if (bmp) ::DeleteObject(bmp);
}

}  // namespace plat
