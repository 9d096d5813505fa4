// Memory surfaces on posix: a PlatformSurface with a zero-filled (black) pixel buffer.
#include "posix/surface.h"

#include <cairo.h>

#include <cstdlib>

#include "platform/platform.h"

namespace plat {

namespace {
// Larger pictures than this are refused: no panel element comes near it, and it keeps
// height * stride far from overflowing.
constexpr int kMaxSurfaceSide = 16384;
}  // namespace

PlatformSurface* SurfaceFromDC(void* dc) {
  auto* s = static_cast<PlatformSurface*>(dc);
  if (s == nullptr || s->magic != kSurfaceMagic || s->pixels == nullptr) return nullptr;
  return s;
}

void* CreateSurface(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) {
    return nullptr;
  }
  int stride_bytes = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
  if (stride_bytes <= 0) return nullptr;
  auto* s = static_cast<PlatformSurface*>(std::calloc(1, sizeof(PlatformSurface)));
  if (s == nullptr) return nullptr;
  s->pixels = static_cast<uint32_t*>(
      std::calloc(static_cast<size_t>(height), static_cast<size_t>(stride_bytes)));
  if (s->pixels == nullptr) {
    std::free(s);
    return nullptr;
  }
  s->magic = kSurfaceMagic;
  s->width = width;
  s->height = height;
  s->stride = stride_bytes / 4;
  return s;
}

const uint32_t* SurfacePixels(void* dc, int* width, int* height, int* stride) {
  PlatformSurface* s = SurfaceFromDC(dc);
  if (s == nullptr) return nullptr;
  if (width) *width = s->width;
  if (height) *height = s->height;
  if (stride) *stride = s->stride;
  return s->pixels;
}

void DestroySurface(void* dc) {
  PlatformSurface* s = SurfaceFromDC(dc);
  if (s == nullptr) return;
  s->magic = 0;
  std::free(s->pixels);
  std::free(s);
}

}  // namespace plat

#if defined(__SANITIZE_ADDRESS__)
// Text drawn on a surface goes through the font library behind cairo's face lookup, which keeps
// its configuration in caches the leak checker cannot follow and reports at exit. The hook sits
// here because the program that makes the surfaces (the host, a test) is the one whose exit is
// checked, whichever module drew the text. Weak, so that a program with its own list replaces it.
extern "C" __attribute__((weak, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif
